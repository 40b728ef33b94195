#pragma once
// MissHitbox: a trigger volume around an actor's view that tells the view a shot went past
// it. When a collider on the shots' layer leaves the volume, the actor view shows its miss
// mark; colliders of any other layer are ignored, and so are the actor's own shots (a
// projectile view whose projectile the actor fired), which start inside its volume.

#include "game/views/ActorView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Handle.h"

namespace Game {

class MissHitbox final : public Engine::Behaviour {
public:
    // The physics layer of the shots' colliders.
    static constexpr int ShotLayer = 9;

    // The view to tell.
    Engine::Handle<ActorView> _actorView;

    // Called by the physics when a collider leaves this object's trigger volume.
    void OnTriggerExit(Engine::Collider* other) override;

private:
    // Whether the collider is the view of a projectile the view's actor fired.
    static bool IsOwnShot(const ActorView& view, const Engine::Collider& shot);
};

}  // namespace Game
