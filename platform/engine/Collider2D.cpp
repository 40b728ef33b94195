/*
 * Asks the object afresh each call; the collider must be attached.
 */
#include "platform/engine/Collider2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"

namespace Engine {

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject()->GetComponent<Rigidbody2D>(); }

}  // namespace Engine
