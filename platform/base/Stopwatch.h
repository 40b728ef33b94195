#pragma once
// A stopwatch in ticks of 100 nanoseconds (10,000 a millisecond) over the program's monotonic
// tick source: the steady clock, or a source a test or a frame driver sets. Start and Stop
// add up running stretches; Reset stops it at zero; Restart is Reset then Start. Reading it
// allocates nothing. The source is a plain function, read atomically from any thread.

#include <cstdint>

namespace Base {

class Stopwatch {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;

    // A stopwatch running from now.
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return _running; }
    // The ticks counted so far (the running stretch included).
    std::int64_t ElapsedTicks() const;
    // Whole milliseconds of ElapsedTicks (towards zero).
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TicksPerMillisecond; }

    // The tick source's current reading.
    static std::int64_t GetTimestamp();
    // Replaces the tick source (nullptr: the steady clock again).
    using TickSource = std::int64_t (*)();
    static void SetTickSource(TickSource source);

private:
    std::int64_t _elapsed = 0;
    std::int64_t _startedAt = 0;
    bool _running = false;
};

}  // namespace Base
