#include "game/views/MissHitbox.h"

#include "platform/engine/GameObject.h"

namespace Game {

void MissHitbox::OnTriggerExit(Engine::Collider* other) {
    if (other == nullptr || other->gameObject()->layer() != ShotLayer) return;
    if (ActorView* view = _actorView.Get()) view->ShowMissEffect();
}

}  // namespace Game
