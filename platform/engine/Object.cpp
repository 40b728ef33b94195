/*
 * Draws instance ids from a counter in the shared state, looks slot ids up in that state's object
 * table, and leaves destruction to Runtime.
 */
#include "platform/engine/Object.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/internal/State.h"

namespace Engine {

Object::Object() : _instanceId(Internal::State().nextInstanceId++) {}

void Object::Destroy(Object* object) { Runtime::ScheduleDestroy(object); }

void Object::DontDestroyOnLoad(Object* object) {
    // A component stands for its scene object; for null or another kind of object both casts fail
    // and nothing is marked.
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr)
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
    if (gameObject != nullptr) gameObject->_survivesSceneChanges = true;
}

Object* ResolveObject(SlotId id) { return Internal::State().objects.Get(id); }

SlotId IdOf(const Object* object) { return object != nullptr ? object->Id() : SlotId{}; }

}  // namespace Engine
