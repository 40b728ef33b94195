#pragma once
// LocalActorFollower: keeps its object on the local player's actor view. The view is learnt
// from ActorView::onActorViewSpawned (remote views are ignored); after each frame's updates
// the object takes the view's position. Without a live view it stays where it is. Main
// thread only.

#include "core/HandlerList.h"
#include "game/views/ActorView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Game {

class LocalActorFollower final : public Engine::Behaviour {
public:
    Engine::Handle<ActorView> target;

    void OnActorViewSpawned(ActorView& view);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Framework::Handler<ActorView&> _onSpawned;
};

}  // namespace Game
