#pragma once
// The path of a punch: a value knocked in the direction of `punch` that swings back and forth
// around its start and comes to rest on it. Over the tween it makes `vibrato` swings forward
// (at least one), each followed by one backward; the forward swings reach the punch at most,
// the backward ones `elasticity` (0 to 1) times as far the other way, and every swing is
// smaller than the one before, linearly down to nothing at the end.

#include "platform/engine/Vector3.h"

namespace Tween {

class Punch {
public:
    // The offset from the start at `progress` (0 to 1): zero at both ends.
    static Engine::Vector3 Offset(const Engine::Vector3& punch, int vibrato, float elasticity, float progress);
};

}  // namespace Tween
