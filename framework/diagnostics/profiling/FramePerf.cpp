/*
 * Keeps the entries in a vector searched from the front, so a lookup costs more with more keys.
 * Differences append without a search, since the source's keys are already unique.
 */
#include "framework/diagnostics/profiling/FramePerf.h"

namespace Framework::Diagnostics {

const float* FramePerf::Find(const Framework::Any& key) const {
    for (const Entry& entry : _values)
        if (entry.first.Equals(key)) return &entry.second;
    return nullptr;
}

float FramePerf::GetValue(const Framework::Any& key) const {
    const float* value = Find(key);
    return value != nullptr ? *value : 0.0f;
}

float& FramePerf::operator[](const Framework::Any& key) {
    if (const float* value = Find(key)) return *const_cast<float*>(value);
    // Adding an entry may move the others, so a reference returned earlier must not be kept across
    // a new key.
    return _values.emplace_back(key, 0.0f).second;
}

FramePerf operator-(const FramePerf& fp1, const FramePerf& fp2) {
    FramePerf result;
    for (const FramePerf::Entry& entry : fp1._values) result._values.emplace_back(entry.first, entry.second - fp2.GetValue(entry.first));
    return result;
}

FramePerf FramePerf::GetAsPercentDiff(const FramePerf& previousPerf, const FramePerf& newPerf) {
    FramePerf result;
    for (const Entry& entry : previousPerf._values) {
        const float x = entry.second;
        // From 20 to 25 this gives 5 × 5 = 25; a key missing from newPerf gives 5 × -20 = -100.
        result._values.emplace_back(entry.first, (100.0f / x) * (newPerf.GetValue(entry.first) - x));
    }
    return result;
}

}  // namespace Framework::Diagnostics
