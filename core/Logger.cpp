#include "core/Logger.h"

namespace Framework {

namespace {

// Levels are numbered from the most severe; Exception stands apart and passes only
// itself.
bool FilterAllows(LogSeverity filter, LogSeverity level) {
    if (level == LogSeverity::Exception) return true;
    return filter != LogSeverity::Exception && static_cast<int>(filter) >= static_cast<int>(level);
}

}  // namespace

bool Logger::IsLogTypeAllowed(LogSeverity level) const {
    return logEnabled() && FilterAllows(filterLogType(), level);
}

bool Logger::IsStacktraceAllowed(LogSeverity level) const {
    return logEnabled() && showStacktrace() && FilterAllows(filterStacktraceLogType(), level);
}

void Logger::AddContextProperty(const std::string& key, const Base::FormatArg& value) {
    (void)key;
    (void)value;
}

}  // namespace Framework
