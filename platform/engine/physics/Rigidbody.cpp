#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

void Rigidbody::Sleep() {
    const Transform* t = gameObject()->transform();
    _sleepPosition = t->position();
    _sleepRotation = t->rotation();
    _sleeping = true;
}

void Rigidbody::WakeIfMoved() {
    if (!_sleeping) return;
    const Transform* t = gameObject()->transform();
    if (t->position() != _sleepPosition || t->rotation() != _sleepRotation) _sleeping = false;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = gameObject()->transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body != nullptr && !body->IsDestroyScheduled())
            return body;
    }
    return nullptr;
}

}  // namespace Engine
