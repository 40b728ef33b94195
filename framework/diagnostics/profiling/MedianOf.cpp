#include "framework/diagnostics/profiling/MedianOf.h"

#include <algorithm>

namespace Framework::Diagnostics {

MedianOf::MedianOf(std::int32_t valueRange) : range(valueRange) {}

void MedianOf::Feed(float newValue) {
    // Before the first value strictly greater, so equal values keep their arrival order.
    history.insert(std::upper_bound(history.begin(), history.end(), newValue), newValue);
    if (range > 0) {
        if (arrivals.size() < static_cast<std::size_t>(range)) {
            arrivals.push_back(newValue);
        } else {
            // The earliest of the values equal to the one leaving is taken out.
            const float leaving = arrivals[oldest];
            history.erase(std::lower_bound(history.begin(), history.end(), leaving));
            arrivals[oldest] = newValue;
            oldest = (oldest + 1) % arrivals.size();
        }
    }
    const std::size_t i = history.size() / 2;
    median = history.size() >= 4 ? (history[i] + (history[i - 1] + history[i + 1])) / 3.0f : history[i];
}

}  // namespace Framework::Diagnostics
