#pragma once
// A curve of float values over float time, as authored in the editor: keys holding a time, a
// value and the slopes on their left (inTangent) and right (outTangent). Between two keys the
// curve is the cubic Hermite spline of their values and of the first key's outTangent and the
// second key's inTangent; an infinite tangent on either side makes that stretch a step that
// keeps the first key's value. Before the first key the curve is the first value and after
// the last key the last value. An empty curve is 0.
//
// Keys are kept in time order: the constructor sorts them (keys of equal time keep their
// order) and AddKey inserts at the key's place.

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    // Inserts the key after the keys of a smaller or equal time; answers its index.
    int AddKey(const Keyframe& key);

    float Evaluate(float time) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
