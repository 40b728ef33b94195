#pragma once
// One frame's measurements of a QA recording: values under keys the subscribers choose (any
// value, compared by value), in the order the keys were first stored. A key a record lacks
// reads as 0, in every operation here.

#include <utility>
#include <vector>

#include "core/util/Any.h"

namespace Framework::Diagnostics {

class FramePerf {
public:
    using Entry = std::pair<Framework::Any, float>;

    FramePerf() = default;
    FramePerf(const FramePerf& copied) = default;
    FramePerf& operator=(const FramePerf&) = default;

    // The value under the key, or 0.
    float GetValue(const Framework::Any& key) const;
    // The value under the key, added as 0 when missing.
    float& operator[](const Framework::Any& key);
    bool Contains(const Framework::Any& key) const { return Find(key) != nullptr; }
    const std::vector<Entry>& values() const { return _values; }

    // For each key of fp1: its value minus fp2's.
    friend FramePerf operator-(const FramePerf& fp1, const FramePerf& fp2);
    // For each key of previousPerf, with x its value there: (100 / x) × (newPerf's - x), in
    // single precision (x of 0 gives an infinity, or not-a-number when the new value is 0).
    static FramePerf GetAsPercentDiff(const FramePerf& previousPerf, const FramePerf& newPerf);
    // Each key of any record, in the order met (the first record's first), with the sum of its
    // values divided by the number of records holding it; empty for no records.
    template <class Range>
    static FramePerf GetAverage(const Range& array);

private:
    const float* Find(const Framework::Any& key) const;
    std::vector<Entry> _values;
};

template <class Range>
FramePerf FramePerf::GetAverage(const Range& array) {
    FramePerf sums;
    std::vector<int> holders;  // per entry of sums
    for (const FramePerf& frame : array)
        for (const Entry& entry : frame._values) {
            std::size_t i = 0;
            while (i < sums._values.size() && !sums._values[i].first.Equals(entry.first)) ++i;
            if (i == sums._values.size()) {
                sums._values.emplace_back(entry.first, 0.0f);
                holders.push_back(0);
            }
            sums._values[i].second += entry.second;
            ++holders[i];
        }
    for (std::size_t i = 0; i < sums._values.size(); ++i) sums._values[i].second /= static_cast<float>(holders[i]);
    return sums;
}

}  // namespace Framework::Diagnostics
