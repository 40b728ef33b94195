#pragma once
// The program's clocks: the wall clock in UTC and local time, and a steady millisecond
// count for measuring intervals. Tests may replace the source of time.

#include <cstdint>
#include <functional>

#include "platform/base/DateTime.h"

namespace Base {

class Clock {
public:
    // Milliseconds since 1970-01-01 UTC.
    static std::int64_t UtcNowMs();
    static DateTime UtcNow();  // kind Utc
    static DateTime Now();     // kind Local
    // Milliseconds of a steady clock (never goes back; its zero is arbitrary).
    static std::int64_t TickCountMs();

    // Tests: every clock above then follows `utcUnixMs` (the tick count included).
    using Source = std::function<std::int64_t()>;
    static void SetSource(Source utcUnixMs);
    static void ResetSource();
};

}  // namespace Base
