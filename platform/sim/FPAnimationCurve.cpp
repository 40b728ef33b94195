/*
 * Samples a keyed curve: the constructor asserts the key order once, and Evaluate relies on it to
 * binary-search the segment and blend its two keys.
 */
#include "platform/sim/FPAnimationCurve.h"

#include <algorithm>

#include "platform/sim/Assert.h"

namespace Lockstep {

FPAnimationCurve::FPAnimationCurve(std::vector<FPAnimationCurveKey> keys) : _keys(std::move(keys)) {
    Assert(KeysAreOrdered(_keys), "FPAnimationCurve: keys are not in increasing time order");
}

bool FPAnimationCurve::KeysAreOrdered(std::span<const FPAnimationCurveKey> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].Time < keys[i - 1].Time) {
            return false;
        }
    }
    return true;
}

FP FPAnimationCurve::Evaluate(FP time) const {
    if (_keys.empty()) {
        return FP::Zero;
    }
    if (time <= _keys.front().Time) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // The first key after `time`; the segment starts at the key before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](FP t, const FPAnimationCurveKey& key) { return t < key.Time; });
    const FPAnimationCurveKey& k1 = *next;
    const FPAnimationCurveKey& k0 = *(next - 1);
    const FP span = k1.Time - k0.Time;
    if (span == FP::Zero) {
        return k1.Value;
    }
    const FP s = (time - k0.Time) / span;
    const FP s2 = s * s;
    const FP s3 = s2 * s;
    // Hermite weights; at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes per
    // unit of time, so they are scaled by span to match s running from 0 to 1.
    const FP h00 = s3 * 2 - s2 * 3 + FP::One;
    const FP h10 = s3 - s2 * 2 + s;
    const FP h01 = s2 * 3 - s3 * 2;
    const FP h11 = s3 - s2;
    return h00 * k0.Value + h10 * (span * k0.OutTangent) + h01 * k1.Value + h11 * (span * k1.InTangent);
}

}  // namespace Lockstep
