#pragma once
// A running average of single-precision values. With a positive range it averages the last
// range values fed (a window kept in arrival order); with zero or less every value ever fed
// counts, and only the sum and the count are kept. With autoUpdate the average is computed
// again at every feed; otherwise only ProcessAverage computes it (0 until then). An average
// over no value is not-a-number.

#include <cstdint>
#include <vector>

namespace Framework::Diagnostics {

class AverageOf {
public:
    // Unbounded.
    explicit AverageOf(bool autoUpdate);
    AverageOf(std::int32_t range, bool autoUpdate);

    void Feed(float newValue);
    // average = sum / count of the values counted.
    void ProcessAverage();
    // The average as last computed.
    float Average() const { return average; }

    bool autoUpdate = false;

private:
    // The window, oldest first (a ring of at most range values); used only with a positive range.
    std::vector<float> history;
    std::size_t oldest = 0;
    float sum = 0;
    float average = 0;
    std::int32_t range = -1;
    std::int32_t feedCount = 0;
};

}  // namespace Framework::Diagnostics
