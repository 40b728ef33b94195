/*
 * Formats each log event and writes it to a standard stream, flushing every time so that the line
 * isn't left in the buffer.
 */
#include "core/ConsoleLogAppender.h"

#include <cstdio>

#include "core/TaggedLogger.h"

namespace Varnok::Logging {

ConsoleLogAppender::ConsoleLogAppender(std::int32_t level)
    : LogAppender(level), _formatter(std::make_unique<DefaultLogFormatter>()) {}

void ConsoleLogAppender::InternalWriteLog(const LogEvent& event) {
    const std::string text = _formatter->Format(event);
    std::FILE* stream = event.Level > Logger::LEVEL_INFO ? stderr : stdout;
    // Written by length, so percent signs and embedded zero bytes pass through unchanged.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace Varnok::Logging
