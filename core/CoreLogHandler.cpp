/*
 * Adapts the lower library's log interface to the static Log front. It holds no state: each
 * override passes its arguments on and returns what Log returns, so settings and annotations live
 * in Log alone.
 */
#include "core/CoreLogHandler.h"

#include "core/Log.h"

namespace Framework {

// Asked anew on each call rather than cached, so CoreLog's answer follows Log's.
bool CoreLogHandler::isMasterBuild() const { return Log::isMasterBuild(); }

bool CoreLogHandler::useStackFrameCustomizers() const { return Log::useStackFrameCustomizers(); }

void CoreLogHandler::TraceCategory(std::string_view category, std::string_view message,
                                   std::span<const Base::FormatArg> args) {
    // The span is only a view of the caller's array and is forwarded without copying the
    // arguments.
    Log::TraceCategory(category, message, args);
}

void CoreLogHandler::Warning(std::string_view message) { Log::Warning(message, std::span<const Base::FormatArg>()); }

void CoreLogHandler::Error(std::string_view message, std::span<const Base::FormatArg> args) { Log::Error(message, args); }

void CoreLogHandler::ErrorCategory(std::string_view category, std::string_view message,
                                   std::span<const Base::FormatArg> args) {
    Log::ErrorCategory(category, message, args);
}

void CoreLogHandler::Exception(const std::exception& ex) { Log::Exception(ex); }

void CoreLogHandler::Exception(const std::exception& ex, std::string_view introMessage,
                               std::span<const Base::FormatArg> args) {
    Log::Exception(ex, introMessage, args);
}

std::shared_ptr<Varnok::Core::IStackFrame> CoreLogHandler::PushCustomStackFrame(const Base::StackFrame& frame) {
    // Log takes a pointer; made from a reference, it is never null here.
    return Log::PushCustomStackFrame(&frame);
}

std::shared_ptr<Varnok::Core::IStackFrame> CoreLogHandler::PushStackFrameCustomizer(std::string argName,
                                                                                    std::string argValue,
                                                                                    const Base::StackFrame& frame) {
    // Both strings arrive by value and are moved into the shared annotation, which therefore
    // doesn't depend on the caller's strings.
    return Log::PushStackFrameCustomizer(
        std::make_shared<Log::StackFrameCustomizer>(std::move(argName), std::move(argValue)), &frame);
}

std::shared_ptr<Varnok::Core::IStackFrame> CoreLogHandler::PopStackFrameCustomizer() {
    return Log::PopStackFrameCustomizer();
}

std::string CoreLogHandler::GetImprovedStackTrace(const std::vector<Base::StackFrame>* st) {
    // A null list is passed through unchanged; it asks for the trace of the current position.
    return Log::GetImprovedStackTrace(st);
}

}  // namespace Framework
