#pragma once
// A running median of single-precision values, kept in ascending order. The median is the
// value at index count / 2 (rounded down); from four values on, the mean of that value and its
// two neighbours. With a positive range at most range values are kept: the value fed longest
// ago leaves when a new one would make more. Nothing is reported; 0 before the first feed.

#include <cstdint>
#include <vector>

namespace Framework::Diagnostics {

class MedianOf {
public:
    // Unbounded.
    MedianOf() = default;
    explicit MedianOf(std::int32_t valueRange);

    void Feed(float newValue);
    float Median() const { return median; }

private:
    // The values kept, ascending; equal values in arrival order.
    std::vector<float> history;
    float median = 0;
    std::int32_t range = -1;
    // With a positive range: the values kept in arrival order (a ring), to know which leaves.
    std::vector<float> arrivals;
    std::size_t oldest = 0;
};

}  // namespace Framework::Diagnostics
