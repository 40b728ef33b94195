#include "core/TaggedLogger.h"

#include "core/StringFast.h"
#include "core/internal/ExceptionFacts.h"
#include "core/internal/FrameLine.h"

namespace Varnok::Logging {

Logger::Logger(std::optional<std::string> tag, std::int32_t level)
    : LogAppender(level), _tag(tag ? std::move(*tag) : std::string(DEFAULT_TAG)) {}

Logger::Logger(std::optional<std::string> tag, std::int32_t level, std::shared_ptr<LogAppender> appender)
    : LogAppender(level), _tag(tag.value_or("")) {
    AddAppender(std::move(appender));
}

void Logger::AddAppender(std::shared_ptr<LogAppender> appender) { _appenders.push_back(std::move(appender)); }

void Logger::Log(std::int32_t level, std::string_view message, std::span<const Base::FormatArg> args) {
    if (this->Level() > level) return;
    const LogEvent event(_tag, level, std::string(message), std::vector<Base::FormatArg>(args.begin(), args.end()),
                         nullptr);
    WriteLog(event);
}

void Logger::Exception(const std::exception& e) {
    Framework::StringFast trace(256);
    for (const Base::StackFrame& frame : Framework::Internal::OwnTrace(e)) {
        Framework::Internal::AppendFrameLine(trace, frame, frame.file, frame.line, nullptr, {});
    }
    Error("{0}: {1}\n{2}", Framework::Internal::ExceptionFullTypeName(e), e.what(), trace.ToString());
}

void Logger::InternalWriteLog(const LogEvent& event) {
    for (const std::shared_ptr<LogAppender>& appender : _appenders) {
        if (appender != nullptr && appender->Level() <= event.Level) appender->InternalWriteLog(event);
    }
}

}  // namespace Varnok::Logging
