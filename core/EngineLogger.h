#pragma once
// The logger through which the front's messages reach the engine console. Since the front
// has taken the engine's log handler over, nothing reaches the console unless this logger
// is registered: it writes through the handler the engine had before.
//
// Defaults: enabled, filterLogType Error, no stack traces (filterStacktraceLogType Log).
// Settings may be changed from any thread.

#include <atomic>

#include "core/Logger.h"

namespace Framework {

class EngineLogger : public Logger {
public:
    EngineLogger();

    bool logEnabled() const override { return _logEnabled; }
    void SetLogEnabled(bool value) override { _logEnabled = value; }
    LogSeverity filterLogType() const override { return _filterLogType; }
    void SetFilterLogType(LogSeverity value) override { _filterLogType = value; }
    bool showStacktrace() const override { return _showStacktrace; }
    void SetShowStacktrace(bool value) override { _showStacktrace = value; }
    LogSeverity filterStacktraceLogType() const override { return _filterStacktraceLogType; }
    void SetFilterStacktraceLogType(LogSeverity value) override { _filterStacktraceLogType = value; }

    // "{0}" with the message, or "{0}\n\n{1}" with the message and the trace when a trace is
    // given and allowed for the level.
    void Log(LogSeverity level, const std::string& message, const Engine::Object* context,
             const std::string* stacktrace) override;
    // Every exception, whatever the level filter, in the console's own form.
    void LogException(const std::exception& exception, const Engine::Object* context) override;

    // The engine console (the engine's handler before the front took it over).
    static Engine::ILogHandler* logHandler();

private:
    std::atomic<bool> _logEnabled{true};
    std::atomic<LogSeverity> _filterLogType{LogSeverity::Error};
    std::atomic<bool> _showStacktrace{false};
    std::atomic<LogSeverity> _filterStacktraceLogType{LogSeverity::Log};
};

}  // namespace Framework
