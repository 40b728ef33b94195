#pragma once
// An appender writing each event's text and a line break to the process's standard error
// stream (levels above info) or standard output (info and below).

#include <cstdint>
#include <memory>

#include "core/LogAppender.h"
#include "core/LogFormatter.h"

namespace Varnok::Logging {

class ConsoleLogAppender final : public LogAppender {
public:
    explicit ConsoleLogAppender(std::int32_t level);
    void InternalWriteLog(const LogEvent& event) override;

private:
    std::unique_ptr<ILogFormatter> _formatter;
};

}  // namespace Varnok::Logging
