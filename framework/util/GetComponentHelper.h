#pragma once
// Collider lookups that allocate nothing once warm: each fills a shared list that keeps its
// storage. The lists are refilled by the next lookup of the same kind, so a caller must not
// keep one (and the lookups are not reentrant). Main thread only.

#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Framework {

class GetComponentHelper {
public:
    static std::vector<Engine::Collider*>& Collider_list();
    static std::vector<Engine::BoxCollider*>& BoxCollider_list();

    // The object's first collider, or nullptr (also for nullptr).
    static Engine::Collider* GetComponent_Collider(const Engine::GameObject* gameObject);
    static Engine::Collider* GetComponent_Collider(const Engine::Transform* transform);
    static Engine::BoxCollider* GetComponent_BoxCollider(const Engine::GameObject* gameObject);
    static Engine::BoxCollider* GetComponent_BoxCollider(const Engine::Transform* transform);

    // The first collider on the transform, else on its parent, and so on up to the root;
    // nullptr when no ancestor has one. The shared lists are not touched.
    static Engine::Collider* FindInParents_Collider(const Engine::Transform* transform);
    static Engine::BoxCollider* FindInParents_BoxCollider(const Engine::Transform* transform);

    // The box colliders of the object and of its active descendants (the shared list
    // itself; empty for nullptr).
    static std::vector<Engine::BoxCollider*>& GetComponentsInChildren_BoxCollider(const Engine::GameObject* gameObject);
};

}  // namespace Framework
