#include "framework/diagnostics/profiling/AverageOf.h"

namespace Framework::Diagnostics {

AverageOf::AverageOf(bool autoUpdate) : AverageOf(-1, autoUpdate) {}

AverageOf::AverageOf(std::int32_t range, bool autoUpdate) : autoUpdate(autoUpdate), range(range) {}

void AverageOf::Feed(float newValue) {
    sum += newValue;
    ++feedCount;
    if (range > 0) {
        if (history.size() < static_cast<std::size_t>(range)) {
            history.push_back(newValue);
        } else {
            // The window is full: the oldest value leaves it and the new one takes its slot.
            sum -= history[oldest];
            --feedCount;
            history[oldest] = newValue;
            oldest = (oldest + 1) % history.size();
        }
    }
    if (autoUpdate) ProcessAverage();
}

void AverageOf::ProcessAverage() { average = sum / static_cast<float>(feedCount); }

}  // namespace Framework::Diagnostics
