#pragma once
// AnimatorSystem: the animator system, the last system of the match's list. It advances the
// animation state of the entities that carry an animator; the match's entities carry none,
// so each tick it has nothing to do.

#include "platform/sim/SystemBase.h"

namespace Lockstep {

class AnimatorSystem : public SystemBase {
public:
    void Update(FrameBase& frame) override { (void)frame; }
};

}  // namespace Lockstep
