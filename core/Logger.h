#pragma once
// The base of every logger the log front hands its messages to. Each logger decides by
// level whether it writes a message and whether it writes the message's stack trace; the
// front applies no filter of its own. Loggers may be called from any thread and guard
// their own state.

#include <exception>
#include <string>

#include "core/LogSeverity.h"
#include "platform/base/Format.h"

namespace Engine {
class Object;
}

namespace Framework {

class Logger {
public:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    virtual ~Logger() = default;

    virtual bool logEnabled() const = 0;
    virtual void SetLogEnabled(bool value) = 0;
    // The least severe level that is written.
    virtual LogSeverity filterLogType() const = 0;
    virtual void SetFilterLogType(LogSeverity value) = 0;
    virtual bool showStacktrace() const = 0;
    virtual void SetShowStacktrace(bool value) = 0;
    // The least severe level whose stack trace is written.
    virtual LogSeverity filterStacktraceLogType() const = 0;
    virtual void SetFilterStacktraceLogType(LogSeverity value) = 0;

    // Never when disabled; always for Exception; otherwise when filterLogType is not
    // Exception and lets the level through (filterLogType >= level).
    virtual bool IsLogTypeAllowed(LogSeverity level) const;
    // Never when disabled or without showStacktrace; otherwise as IsLogTypeAllowed, with
    // filterStacktraceLogType.
    virtual bool IsStacktraceAllowed(LogSeverity level) const;

    // `context` is the engine object the message is about (or nullptr), valid for the call
    // only; `stacktrace` is the message's stack trace, or nullptr when none was built.
    virtual void Log(LogSeverity level, const std::string& message, const Engine::Object* context,
                     const std::string* stacktrace) = 0;
    virtual void LogException(const std::exception& exception, const Engine::Object* context) = 0;
    // A context property was set (the default ignores it).
    virtual void AddContextProperty(const std::string& key, const Base::FormatArg& value);
};

}  // namespace Framework
