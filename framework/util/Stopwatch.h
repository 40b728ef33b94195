#pragma once
// Measures elapsed time on the program's steady millisecond clock (Base::Clock, which tests
// can replace).

#include <cstdint>

#include "platform/base/Clock.h"

namespace Framework {

class Stopwatch {
public:
    // A stopwatch running from now.
    static Stopwatch StartNew() {
        Stopwatch watch;
        watch.Restart();
        return watch;
    }
    // Starts again from zero.
    void Restart() {
        _startMs = Base::Clock::TickCountMs();
        _running = true;
    }
    // Whole milliseconds since the last start (0 for a stopwatch never started).
    std::int64_t ElapsedMilliseconds() const { return _running ? Base::Clock::TickCountMs() - _startMs : 0; }

private:
    std::int64_t _startMs = 0;
    bool _running = false;
};

}  // namespace Framework
