#pragma once
// The path of a shake: a value jerked from its start to points around it and back. The shake
// visits `vibrato` points per second of its duration (at least one), moving in a straight line
// from each to the next at constant speed, and ends on the start. Each point lies on the
// ellipse of `strength` (x and y) around the start, the first in a random direction and each
// next one roughly opposite the one before: turned half a turn plus a random angle of up to
// `randomness` degrees (0 to 180) either way. Without `shakeZ` the points have the start's z;
// with it they are moved along z by up to strength.z either way. With `fadeOut` the points
// come linearly closer to the start until the end; otherwise all are as far.
//
// The points are drawn from the engine's random source when the shake is made, so a run
// that seeds it (Engine::Random::InitState) repeats its shakes.

#include <vector>

#include "platform/engine/Vector3.h"

namespace Tween {

class Shake {
public:
    Shake(float duration, const Engine::Vector3& strength, int vibrato, float randomness, bool shakeZ, bool fadeOut);

    // The offset from the start at `progress` (0 to 1): zero at both ends.
    Engine::Vector3 Offset(float progress) const;
    // The points visited before the return to the start, in order.
    const std::vector<Engine::Vector3>& Points() const { return _points; }

private:
    std::vector<Engine::Vector3> _points;
};

}  // namespace Tween
