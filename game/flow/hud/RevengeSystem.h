#pragma once
// The revenge marker of an actor of the engine-physics match world: a revived cop remembers
// who killed him (that kill is worth more), shows the revenge icon and may point an arrow at
// the killer. The killer is kept as an ActorHandle, so a killer destroyed meanwhile reads as
// none. Nothing happens every frame; MoveArrow is for whoever wants the arrow to follow.
// Main thread only.

#include "game/common/MainPlayer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Game {

class RevengeSystem final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::GameObject> revengeIcon;
    Engine::Handle<Engine::GameObject> arrowToKiller;
    // How fast the arrow turns toward the killer: the share of the way per second.
    float speedArrowRotation = 0;

    // Forgets the killer and hides the revenge icon; the world calls it when its actor starts
    // playing.
    void Init();
    void SetKiller(IActor* killer) { _killer = ActorHandle(killer); }
    // The killer for the length of one call; null when none is known or it is gone.
    IActor* GetKiller() const { return _killer.Get(); }
    // Hides the arrow when the killer is no longer alive (or gone); otherwise, while the arrow
    // is shown, turns it toward the look rotation of (own position - killer's position) by
    // speedArrowRotation x the frame's duration.
    void MoveArrow();

private:
    ActorHandle _killer;
};

}  // namespace Game
