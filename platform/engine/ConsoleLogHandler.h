#pragma once
// The engine console: the default log handler. Writes each message with a line break to
// standard output (level Log) or standard error (Warning, Assert, Error, Exception), and
// keeps the most recent records so tests can read what was written. Safe from any thread.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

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

    // Formats with Base::Format; a malformed format raises the format error to the caller.
    void LogFormat(LogType level, const Object* context, std::string_view format,
                   std::span<const Base::FormatArg> args) override;
    // Writes "<type name>: <message>", then the exception's trace when it has one.
    void LogException(const std::exception& exception, const Object* context) override;
    // Writes a text as it is (no formatting).
    void Write(LogType level, const Object* context, std::string_view text);

    std::vector<LogRecord> Records() const;
    // The newest record, or an empty one.
    LogRecord LastRecord() const;
    void ClearRecords();

private:
    mutable std::mutex _mutex;
    std::deque<LogRecord> _records;
};

}  // namespace Engine
