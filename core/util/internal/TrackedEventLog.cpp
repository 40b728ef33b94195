/*
 * Builds the text lines of the named events and hands them to the engine's log. A raise passes the
 * result of CallText on to WriteInvocationLine, and both registration reports go through Report.
 * These two paths ask trackedEventUtility first and write nothing when it declines; a handler's
 * exception is logged without such a test.
 */
#include "core/util/internal/TrackedEventLog.h"

#include "platform/engine/Debug.h"

namespace TrackedEvents::Internal {

// Each argument brings its own trailing comma, so an empty list needs no special case:
// "InvokeEvent" with "7" gives ".InvokeEvent(7, showDebug=true) - ", without arguments
// ".InvokeEvent(showDebug=true) - ".
std::string CallText(std::string_view operation, std::initializer_list<std::string> arguments) {
    std::string text = ".";
    text += operation;
    text += "(";
    for (const std::string& argument : arguments) {
        text += argument;
        text += ", ";
    }
    text += "showDebug=true) - ";
    return text;
}

void WriteInvocationLine(std::string_view sourceName, std::string_view eventName, LogLevel logLevel,
                         std::string_view callText, std::size_t count, std::string_view classNames) {
    // Spares a filtered raise the assembly below, though the caller has built callText already.
    if (!trackedEventUtility::ShouldLogEvent(sourceName, eventName, logLevel)) return;
    std::string line(trackedEventUtility::trackedLogPrefix);
    line += sourceName;
    line += ".";
    line += eventName;
    line += callText;
    line += std::to_string(count);
    line += " subscribed(";
    line += classNames;
    line += ")";
    Engine::Debug::Log(line);
}

namespace {
// `what` must carry its own spaces at both ends, as nothing is put between the parts.
void Report(std::string_view functionName, std::string_view what, std::string_view sourceName,
            std::string_view eventName) {
    if (!trackedEventUtility::logRegistrationErrors()) return;
    std::string message(functionName);
    message += what;
    message += sourceName;
    message += ".";
    message += eventName;
    Engine::Debug::LogError(message);
}
}  // namespace

void ReportAlreadySubscribed(std::string_view functionName, std::string_view sourceName, std::string_view eventName) {
    Report(functionName, " is already subscribed from ", sourceName, eventName);
}

void ReportAlreadyUnsubscribed(std::string_view functionName, std::string_view sourceName,
                               std::string_view eventName) {
    Report(functionName, " is already unsubscribed from ", sourceName, eventName);
}

void LogHandlerException(std::exception_ptr thrown) { Engine::Debug::LogException(std::move(thrown)); }

}  // namespace TrackedEvents::Internal
