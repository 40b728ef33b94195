/*
 * Each message is formatted once, into a shared buffer under the lock, then copied into the
 * history, the error list or both. The lists are bounded queues that lose their oldest line when
 * full. A separate atomic pointer tracks the newest cache, so finding it takes no lock.
 */
#include "framework/app/LogCache.h"

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"

namespace Framework {

namespace {

// Does not own the cache. As a function-local static it is ready even for a cache built during
// static initialization.
std::atomic<LogCache*>& LogCacheLatest() {
    static std::atomic<LogCache*> latest{nullptr};
    return latest;
}

const char* LogCachePrefix(LogSeverity level) {
    switch (level) {
        case LogSeverity::Error: return "ERROR - ";
        case LogSeverity::Assert: return "ASSERT - ";
        case LogSeverity::Warning: return "WARNING - ";
        case LogSeverity::Log: return "";
        case LogSeverity::Exception: return "EXCEPTION - ";
    }
    // A value outside the named levels gets no prefix, like a plain message.
    return "";
}

// Assert does not count: such lines go to the history only.
bool LogCacheIsError(LogSeverity level) { return level == LogSeverity::Error || level == LogSeverity::Exception; }

}  // namespace

LogCache::LogCache(int allHistoryCount, int errorAndExceptionCount)
    : _allHistoryCount(allHistoryCount), _errorAndExceptionCount(errorAndExceptionCount) {
    LogCacheLatest().store(this);
}

LogCache::~LogCache() {
    LogCache* self = this;
    // Clears the pointer only if it still names this cache. With A created before B, destroying A
    // leaves B in place, while destroying B leaves nullptr, not A.
    LogCacheLatest().compare_exchange_strong(self, nullptr);
}

LogCache* LogCache::Instance() { return LogCacheLatest().load(); }

void LogCache::AppendLine(std::string& line, LogSeverity level, const std::string& message,
                          const std::string* stacktrace) {
    // A warning "low" in frame 120 becomes "120: WARNING - low".
    line += std::to_string(SystemUpdaterComponent::frameCount());
    line += ": ";
    line += LogCachePrefix(level);
    line += message;
    if (stacktrace != nullptr) {
        line += "\n\n";
        line += *stacktrace;
    }
}

std::string LogCache::GetFormattedLog(LogSeverity level, const std::string& message, const Engine::Object* context,
                                      const std::string* stacktrace) {
    (void)context;
    std::string line;
    AppendLine(line, level, message, stacktrace);
    return line;
}

void LogCache::Keep(std::deque<std::string>& list, int capacity, const std::string& line) {
    // Callers must pass a capacity above 0, since at 0 this would pop from an empty list. At 20,
    // the 21st line pushes out the first.
    if (static_cast<int>(list.size()) >= capacity) list.pop_front();
    list.push_back(line);
}

void LogCache::Log(LogSeverity level, const std::string& message, const Engine::Object* context,
                   const std::string* stacktrace) {
    (void)context;
    // Decided from constants before locking, so a message that neither list wants costs no lock
    // and no formatting.
    const bool keepError = _errorAndExceptionCount > 0 && LogCacheIsError(level);
    if (_allHistoryCount <= 0 && !keepError) return;
    std::lock_guard guard(_lock);
    _line.clear();
    AppendLine(_line, level, message, _logEnabled ? stacktrace : nullptr);
    if (_allHistoryCount > 0) Keep(_history, _allHistoryCount, _line);
    if (keepError) Keep(_errors, _errorAndExceptionCount, _line);
}

void LogCache::LogException(const std::exception& exception, const Engine::Object* context) {
    // `Log` alone names the member function here, hence the qualified name for the logging class.
    Log(LogSeverity::Exception, Framework::Log::FormatInnerException(exception), context, nullptr);
}

std::vector<std::string> LogCache::listAllHistoryLogs() const {
    std::lock_guard guard(_lock);
    return {_history.begin(), _history.end()};
}

std::vector<std::string> LogCache::listErrorLogs() const {
    std::lock_guard guard(_lock);
    return {_errors.begin(), _errors.end()};
}

}  // namespace Framework
