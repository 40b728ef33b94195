#pragma once
// AIContext: what the caller of one state-machine step hands to every decision and action
// of that step, beside the frame and the entity. It carries nothing of its own; a game that
// needs to pass more to its nodes derives from it and casts in the nodes.

namespace Lockstep {

struct AIContext {};

}  // namespace Lockstep
