/*
 * Evaluates a curve through keys held in time order, which the constructor and AddKey maintain and
 * the binary searches rely on. Outside the keys the end values hold. Between two keys a cubic
 * Hermite blend uses their values and tangents.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace Engine {

namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), Earlier);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key with an equal time goes after those already there.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key, Earlier);
    return static_cast<int>(std::distance(_keys.begin(), _keys.insert(at, key)));
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key later than the time; the stretch runs from the key before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time}, Earlier);
    const Keyframe& a = *std::prev(next);
    const Keyframe& b = *next;
    // An infinite tangent makes a step, holding the earlier value until the next key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span scales them to s. With flat keys (0, 0) and
    // (2, 10), time 1 gives s = 0.5 and 5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * span + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * b.inTangent * span;
}

}  // namespace Engine
