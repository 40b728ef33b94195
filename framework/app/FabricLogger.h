#pragma once
// The logger that carries the log's context properties to the crash reports: each property
// becomes a custom key (CrashlyticsHelper::SetCrashProperties, the text "Null" for a null
// value). It writes no messages. Fixed answers: enabled, no stack traces; errors and
// exceptions are its only allowed levels. Any thread.

#include <atomic>

#include "core/Logger.h"

namespace Framework {

class FabricLogger : public Logger {
public:
    bool logEnabled() const override { return true; }
    void SetLogEnabled(bool) override {}
    // Exception after construction.
    LogSeverity filterLogType() const override { return _filterLogType; }
    void SetFilterLogType(LogSeverity value) override { _filterLogType = value; }
    bool showStacktrace() const override { return false; }
    void SetShowStacktrace(bool) override {}
    // Error after construction.
    LogSeverity filterStacktraceLogType() const override { return _filterStacktraceLogType; }
    void SetFilterStacktraceLogType(LogSeverity value) override { _filterStacktraceLogType = value; }

    // Error and Exception only.
    bool IsLogTypeAllowed(LogSeverity level) const override;
    void Log(LogSeverity, const std::string&, const Engine::Object*, const std::string*) override {}
    void LogException(const std::exception&, const Engine::Object*) override {}
    void AddContextProperty(const std::string& key, const Base::FormatArg& value) override;

private:
    std::atomic<LogSeverity> _filterLogType{LogSeverity::Exception};
    std::atomic<LogSeverity> _filterStacktraceLogType{LogSeverity::Error};
};

}  // namespace Framework
