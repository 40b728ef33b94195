#include "platform/engine/Debug.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/base/StackTrace.h"
#include "platform/engine/internal/TraceText.h"

namespace Engine {

namespace {

std::atomic<ILogHandler*>& Slot() {
    static std::atomic<ILogHandler*> slot{nullptr};
    return slot;
}

void LogText(LogType level, std::string_view message, const Object* context) {
    const Base::FormatArg args[] = {Base::FormatArg(message)};
    Debug::logHandler()->LogFormat(level, context, "{0}", args);
}

}  // namespace

ILogHandler* Debug::logHandler() {
    ILogHandler* handler = Slot().load(std::memory_order_acquire);
    return handler != nullptr ? handler : &console();
}

void Debug::SetLogHandler(ILogHandler* handler) { Slot().store(handler, std::memory_order_release); }

ConsoleLogHandler& Debug::console() {
    static ConsoleLogHandler* console = [] {
        auto* made = new ConsoleLogHandler();  // usable until the process ends
        // The counts of repeated messages still due when the process ends normally.
        std::atexit([] { Debug::console().FlushRepeats(); });
        return made;
    }();
    return *console;
}

void Debug::Log(std::string_view message, const Object* context) { LogText(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { LogText(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { LogText(LogType::Error, message, context); }

void Debug::LogException(const std::exception& exception, const Object* context) {
    logHandler()->LogException(exception, context);
}

void Debug::LogException(std::exception_ptr thrown, const Object* context) {
    if (!thrown) return;
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        LogText(LogType::Exception, "An exception of unknown type was thrown.", context);
    }
}

void Debug::InternalLog(std::string_view text) {
    std::string full(text);
    full += "\n\n";
    full += Internal::TraceText(Base::StackTrace::CaptureCurrent(1));
    console().Write(LogType::Log, nullptr, full);
}

}  // namespace Engine
