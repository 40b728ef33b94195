#pragma once
// A logger that keeps the latest log lines in memory: a short history of every message and
// a short list of errors and exceptions, oldest first. Each line is the update loop's frame
// number, ": ", a prefix naming the level ("ERROR - ", "ASSERT - ", "WARNING - ", none for
// plain messages, "EXCEPTION - "), the message and, when the message has a stack trace and
// the logger is enabled, "\n\n" and the trace. Every message that reaches it is kept, whatever
// its level filter says.
//
//   auto cache = std::make_shared<LogCache>(20, 10);   // becomes LogCache::Instance()
//   Log::AddLogger(cache);
//
// Any thread may log into it: the lists are guarded by one lock, and the copies it hands out
// are taken under that lock.

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "core/Logger.h"

namespace Framework {

class LogCache : public Logger {
public:
    // A capacity of 0 or less keeps no such list. The new cache becomes Instance().
    LogCache(int allHistoryCount, int errorAndExceptionCount);
    ~LogCache() override;

    // The latest cache created and still alive, or nullptr.
    static LogCache* Instance();

    bool logEnabled() const override { return _logEnabled; }
    void SetLogEnabled(bool value) override { _logEnabled = value; }
    LogSeverity filterLogType() const override { return _filterLogType; }
    void SetFilterLogType(LogSeverity value) override { _filterLogType = value; }
    bool showStacktrace() const override { return _showStacktrace; }
    void SetShowStacktrace(bool value) override { _showStacktrace = value; }
    LogSeverity filterStacktraceLogType() const override { return _filterStacktraceLogType; }
    void SetFilterStacktraceLogType(LogSeverity value) override { _filterStacktraceLogType = value; }

    void Log(LogSeverity level, const std::string& message, const Engine::Object* context,
             const std::string* stacktrace) override;
    // A line of level Exception with the exception chain's text, without stack trace.
    void LogException(const std::exception& exception, const Engine::Object* context) override;

    // The line of a message, with the stack trace when one is given (see above for the
    // enabled flag, which only an instance has: this form always adds a given trace).
    static std::string GetFormattedLog(LogSeverity level, const std::string& message, const Engine::Object* context,
                                       const std::string* stacktrace);

    int allHistoryCount() const { return _allHistoryCount; }
    int errorAndExceptionCount() const { return _errorAndExceptionCount; }
    // Copies of the lists, oldest first.
    std::vector<std::string> listAllHistoryLogs() const;
    std::vector<std::string> listErrorLogs() const;

private:
    static void AppendLine(std::string& line, LogSeverity level, const std::string& message,
                           const std::string* stacktrace);
    static void Keep(std::deque<std::string>& list, int capacity, const std::string& line);

    std::atomic<bool> _logEnabled{false};
    std::atomic<LogSeverity> _filterLogType{LogSeverity::Error};
    std::atomic<bool> _showStacktrace{false};
    std::atomic<LogSeverity> _filterStacktraceLogType{LogSeverity::Error};
    const int _allHistoryCount;
    const int _errorAndExceptionCount;

    mutable std::mutex _lock;
    std::deque<std::string> _history;
    std::deque<std::string> _errors;
    // The formatting buffer, reused under the lock.
    std::string _line;
};

}  // namespace Framework
