#pragma once
// The engine console: the default log handler. Writes each message with a line break to
// standard output (level Log) or standard error (Warning, Assert, Error, Exception), in the
// console's form (ConsoleText: one line but for errors and exceptions, colour markup as
// terminal colours or taken out), a message that comes again frame after frame once, with its
// count later (ConsoleRepeats, by the engine's frame count; the counts still due are written by FlushRepeats, which the
// process's exit runs for the engine's own console). It keeps the most recent records, each
// message's whole text, so tests can read what was logged. Safe from any thread.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/ConsoleRepeats.h"
#include "platform/engine/ILogHandler.h"

namespace Engine {

struct LogRecord {
    LogType level = LogType::Log;
    std::string text;         // as written, without the final line break
    std::string contextName;  // "" without a context
    std::int64_t contextInstanceId = 0;
};

class ConsoleLogHandler final : public ILogHandler {
public:
    static constexpr std::size_t kKeptRecords = 256;

    // Writing to standard output and standard error.
    ConsoleLogHandler();
    // Writing to these streams instead (not owned).
    ConsoleLogHandler(std::FILE* out, std::FILE* err);

    // Formats with Base::Format; a malformed format raises the format error to the caller.
    void LogFormat(LogType level, const Object* context, std::string_view format,
                   std::span<const Base::FormatArg> args) override;
    // Writes "<type name>: <message>", then the exception's trace when it has one.
    void LogException(const std::exception& exception, const Object* context) override;
    // Writes a text without formatting it (in the console's form).
    void Write(LogType level, const Object* context, std::string_view text);
    // Writes the counts of repeated messages still due.
    void FlushRepeats();

    std::vector<LogRecord> Records() const;
    // The newest record, or an empty one.
    LogRecord LastRecord() const;
    void ClearRecords();

private:
    // Standard output for level Log (unless ConsoleOutput sends it to standard error), else
    // standard error.
    std::FILE* StreamOf(LogType level) const;
    // Under the lock: one line to the stream, its markup in the stream's form.
    void WriteLine(std::FILE* stream, std::string_view text);

    mutable std::mutex _mutex;
    std::deque<LogRecord> _records;
    std::FILE* _out;
    std::FILE* _err;
    ConsoleRepeats _repeats;
    // The frame of the main thread's last message.
    std::int64_t _frame = 0;
};

}  // namespace Engine
