#pragma once
// The frame the views read: the current frame of the default simulation runner (the frame it
// presents, or the one whose events it is delivering), as the match's frame type; null while
// no runner runs. A record fetched from it is valid for that frame only. The views only read
// it; the frame's getters are not const, hence the cast.

#include "platform/engine/Vector3.h"
#include "platform/sim/Runner.h"
#include "sim/state/Frame.h"

namespace Game {

// A fixed-point value as the views show it: its raw 16.16 value divided by 65536.
inline float ViewFloat(Lockstep::FP value) { return static_cast<float>(value.RawValue) / 65536.0f; }

// A point or direction of the simulation's ground plane in the world: x and y of the plane
// become the world's x and z, at height 0.
inline Engine::Vector3 ViewGround(const Lockstep::FPVector2& value) { return {ViewFloat(value.X), 0, ViewFloat(value.Y)}; }

inline Match::Frame* ViewFrame() {
    Lockstep::Runner* runner = Lockstep::Runner::Default();
    if (runner == nullptr) return nullptr;
    return const_cast<Match::Frame*>(static_cast<const Match::Frame*>(runner->CurrentFrame()));
}

// Whether the actor's player is one of this device's players (false while no runner runs).
inline bool ViewIsLocalPlayer(const Match::Actor& actor) {
    const Lockstep::Runner* runner = Lockstep::Runner::Default();
    return runner != nullptr && runner->IsLocal(actor.Fields.player.Player());
}

}  // namespace Game
