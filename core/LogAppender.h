#pragma once
// The base of the tagged logging layer's appenders: a numeric threshold (a larger number
// is a more severe level) and the writing of events at or above it.

#include <cstdint>

#include "core/LogEvent.h"

namespace Varnok::Logging {

class LogAppender {
public:
    explicit LogAppender(std::int32_t level) : _level(level) {}
    LogAppender(const LogAppender&) = delete;
    LogAppender& operator=(const LogAppender&) = delete;
    virtual ~LogAppender() = default;

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }

    bool ShouldWrite(std::int32_t level) const { return level >= _level; }
    // Writes the event when its level reaches the threshold.
    void WriteLog(const LogEvent& event);
    // Writes the event, with no threshold test.
    virtual void InternalWriteLog(const LogEvent& event) = 0;

private:
    std::int32_t _level;
};

}  // namespace Varnok::Logging
