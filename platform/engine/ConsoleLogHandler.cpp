/*
 * Formatted messages and exceptions both end in Write, which builds the record and the shown text,
 * then under one lock asks the repeat filter whether to print and stores the record. The two
 * output switches are process-wide atomics, read anew for each message, so a change takes effect
 * from the next one.
 */
#include "platform/engine/ConsoleLogHandler.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/base/Exception.h"
#include "platform/base/Thread.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/ConsoleText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/internal/TraceText.h"

namespace Engine {

namespace {

std::atomic<bool>& LogToStandardErrorFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

std::atomic<bool>& ConsoleVerboseFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

}  // namespace

void ConsoleOutput::SetLogToStandardError(bool value) { LogToStandardErrorFlag().store(value); }

bool ConsoleOutput::LogToStandardError() { return LogToStandardErrorFlag().load(); }

void ConsoleOutput::SetVerbose(bool value) { ConsoleVerboseFlag().store(value); }

bool ConsoleOutput::Verbose() { return ConsoleVerboseFlag().load(); }

ConsoleLogHandler::ConsoleLogHandler() : ConsoleLogHandler(stdout, stderr) {}

ConsoleLogHandler::ConsoleLogHandler(std::FILE* out, std::FILE* err) : _out(out), _err(err) {}

void ConsoleLogHandler::LogFormat(LogType level, const Object* context, std::string_view format,
                                  std::span<const Base::FormatArg> args) {
    // Formatting comes first, so a format error leaves nothing printed or recorded.
    Write(level, context, Base::Format(format, args));
}

void ConsoleLogHandler::LogException(const std::exception& exception, const Object* context) {
    std::string text = Internal::ExceptionTypeName(exception) + ": " + exception.what();
    // Only a Base::Exception carries a trace; others give just type and message.
    if (const auto* e = dynamic_cast<const Base::Exception*>(&exception); e != nullptr && !e->Trace().empty()) {
        text += '\n';
        text += Internal::TraceText(e->Trace());
        text.pop_back();  // the record holds no final line break
    }
    Write(LogType::Exception, context, text);
}

void ConsoleLogHandler::Write(LogType level, const Object* context, std::string_view text) {
    // Built before locking, since name() is virtual and the mutex is not recursive: a name() that
    // logged would otherwise deadlock.
    LogRecord record{level, std::string(text), context ? context->name() : std::string(),
                     context ? context->GetInstanceID() : 0};
    const std::string shown = ConsoleText::Shown(level, text, ConsoleOutput::Verbose());
    // Held to the end, so a due count and the message after it are not split by another thread.
    std::lock_guard lock(_mutex);
    // The frame of the main thread's messages; others count in the last one it logged in.
    if (Base::MainThread::IsCurrent()) _frame = Time::frameCount();
    std::string due;
    const bool show = _repeats.Admit(static_cast<int>(level), shown, _frame, due);
    // Counts still owed for earlier messages go out before the new line.
    if (!due.empty()) WriteLine(StreamOf(level), due);
    if (show) WriteLine(StreamOf(level), shown);
    // Recorded even when the filter holds the line back, and with the full text rather than the
    // shown form.
    _records.push_back(std::move(record));
    if (_records.size() > kKeptRecords) _records.pop_front();
}

void ConsoleLogHandler::FlushRepeats() {
    std::lock_guard lock(_mutex);
    // The kind is the level that Write passed to Admit as an int, so casting it back finds the
    // right stream.
    for (const ConsoleRepeats::Due& due : _repeats.Flush()) WriteLine(StreamOf(static_cast<LogType>(due.kind)), due.line);
}

std::FILE* ConsoleLogHandler::StreamOf(LogType level) const {
    return level == LogType::Log && !ConsoleOutput::LogToStandardError() ? _out : _err;
}

void ConsoleLogHandler::WriteLine(std::FILE* stream, std::string_view text) {
    // Asked per stream and line: output can be a terminal while errors go to a file.
    const std::string line = ConsoleText::WithColours(text, isatty(fileno(stream)) != 0);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    // Flushed per line, so text already logged is not left in the buffer if the process dies.
    std::fflush(stream);
}

std::vector<LogRecord> ConsoleLogHandler::Records() const {
    std::lock_guard lock(_mutex);
    // A copy, so the caller can read it while other threads go on logging.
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
