#include "platform/engine/ConsoleLogHandler.h"

#include <atomic>
#include <cstdio>

#include "platform/base/Exception.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/Object.h"
#include "platform/engine/internal/TraceText.h"

namespace Engine {

namespace {

std::atomic<bool>& LogToStandardErrorFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

}  // namespace

void ConsoleOutput::SetLogToStandardError(bool value) { LogToStandardErrorFlag().store(value); }

bool ConsoleOutput::LogToStandardError() { return LogToStandardErrorFlag().load(); }

void ConsoleLogHandler::LogFormat(LogType level, const Object* context, std::string_view format,
                                  std::span<const Base::FormatArg> args) {
    Write(level, context, Base::Format(format, args));
}

void ConsoleLogHandler::LogException(const std::exception& exception, const Object* context) {
    std::string text = Internal::ExceptionTypeName(exception) + ": " + exception.what();
    if (const auto* e = dynamic_cast<const Base::Exception*>(&exception); e != nullptr && !e->Trace().empty()) {
        text += '\n';
        text += Internal::TraceText(e->Trace());
        text.pop_back();  // the record holds no final line break
    }
    Write(LogType::Exception, context, text);
}

void ConsoleLogHandler::Write(LogType level, const Object* context, std::string_view text) {
    LogRecord record{level, std::string(text), context ? context->name() : std::string(),
                     context ? context->GetInstanceID() : 0};
    std::lock_guard lock(_mutex);
    std::FILE* stream = level == LogType::Log && !ConsoleOutput::LogToStandardError() ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
    _records.push_back(std::move(record));
    if (_records.size() > kKeptRecords) _records.pop_front();
}

std::vector<LogRecord> ConsoleLogHandler::Records() const {
    std::lock_guard lock(_mutex);
    return {_records.begin(), _records.end()};
}

LogRecord ConsoleLogHandler::LastRecord() const {
    std::lock_guard lock(_mutex);
    return _records.empty() ? LogRecord{} : _records.back();
}

void ConsoleLogHandler::ClearRecords() {
    std::lock_guard lock(_mutex);
    _records.clear();
}

}  // namespace Engine
