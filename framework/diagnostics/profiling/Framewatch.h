#pragma once
// One frame stage's stopwatch: Begin starts it again from zero, End stops it and hands the
// elapsed ticks (100 ns) to the stage's callback. A second End without a Begin reports the
// same ticks again; an End before any Begin reports 0.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/base/Stopwatch.h"

namespace Framework::Diagnostics {

class Framewatch {
public:
    using EndCallback = std::function<void(std::int64_t elapsedTicks)>;
    explicit Framewatch(EndCallback endCb) : endCb(std::move(endCb)) {}

    void Begin() {
        sw.Stop();
        sw.Reset();
        sw.Start();
    }
    void End() {
        sw.Stop();
        if (endCb) endCb(sw.ElapsedTicks());
    }

private:
    EndCallback endCb;
    Base::Stopwatch sw;
};

}  // namespace Framework::Diagnostics
