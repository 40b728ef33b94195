/*
 * Subscribes at Awake, remembers the latest local view to spawn, and copies its position late in
 * the frame, after the view has moved.
 */
#include "game/views/LocalActorFollower.h"

#include "platform/engine/Transform.h"

namespace Game {

void LocalActorFollower::Awake() {
    // The handler holds a handle instead of the bare pointer, so it can test that the follower
    // still exists.
    const Engine::Handle<LocalActorFollower> self(this);
    _onSpawned = ActorView::onActorViewSpawned().Add([self](ActorView& view) {
        if (LocalActorFollower* follower = self.Get()) follower->OnActorViewSpawned(view);
    });
}

void LocalActorFollower::OnDestroy() { ActorView::onActorViewSpawned().Remove(_onSpawned); }

void LocalActorFollower::OnActorViewSpawned(ActorView& view) {
    if (view.isLocal) target = Engine::MakeHandle(&view);
}

void LocalActorFollower::LateUpdate() {
    if (const ActorView* view = target.Get()) transform()->SetPosition(view->transform()->position());
}

}  // namespace Game
