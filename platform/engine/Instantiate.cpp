// Object::Instantiate: copies of scene objects and templates.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Engine {

namespace {

enum class Placement { AsOriginalInWorld, LocalUnderParent, GivenInWorld };

}  // namespace

// Builds the copy. Object is a friend of the runtime and of GameObject; the work is done in
// a lambda of one of its members so that it may set the copies' fields directly.
struct Object::CopyBuilder {
    static GameObject* Build(const GameObject* original, GameObject* parent) {
        // The behaviours to wake are kept between copies, one list per nesting depth (an Awake
        // may copy again), so that a warm copy allocates only for the objects it makes.
        static std::vector<std::unique_ptr<std::vector<Behaviour*>>> levels;
        static std::size_t depth = 0;
        if (depth == levels.size()) levels.push_back(std::make_unique<std::vector<Behaviour*>>());
        std::vector<Behaviour*>& woken = *levels[depth];
        woken.clear();
        struct Level {
            std::size_t& depth;
            ~Level() { --depth; }
        } level{++depth};
        auto copyTree = [&woken](auto&& self, const GameObject* from, GameObject* under) -> GameObject* {
            GameObject* copy = Runtime::CreateGameObject(from->_name);
            copy->_activeSelf = from->_activeSelf;
            copy->_layer = from->_layer;
            copy->_tag = from->_tag;
            copy->SetHideFlags(from->hideFlags());
            copy->_transform.SetLocalPosition(from->_transform.localPosition());
            copy->_transform.SetLocalRotation(from->_transform.localRotation());
            copy->_transform.SetLocalScale(from->_transform.localScale());
            if (under != nullptr) {
                copy->_parent = under;
                under->_children.push_back(copy);
            }
            copy->RefreshHierarchyState();  // no children yet
            for (const Component* component : from->_components) {
                std::unique_ptr<Component> cloned = component->Clone();
                if (!cloned) continue;
                auto* behaviour = dynamic_cast<Behaviour*>(cloned.get());
                if (const auto* fromBehaviour = dynamic_cast<const Behaviour*>(component); behaviour && fromBehaviour)
                    behaviour->SetEnabled(fromBehaviour->enabled());
                Runtime::AttachComponent(copy, std::move(cloned), false);
                if (behaviour != nullptr) woken.push_back(behaviour);
            }
            for (const GameObject* child : std::vector<GameObject*>(from->_children)) self(self, child, copy);
            return copy;
        };
        GameObject* root = copyTree(copyTree, original, parent);
        root->_name += "(Clone)";
        if (!root->isTemplate())
            for (Behaviour* b : woken) Runtime::Awake(b);
        return root;
    }

    static GameObject* Instantiate(const GameObject* original, Transform* parent, Placement placement,
                                   const Vector3& position, const Quaternion& rotation) {
        GameObject* copy = Build(original, parent != nullptr ? parent->gameObject() : nullptr);
        if (placement != Placement::LocalUnderParent) copy->transform()->SetPositionAndRotation(position, rotation);
        return copy;
    }
};

GameObject* Object::Instantiate(const GameObject* original) {
    if (original == nullptr) return nullptr;
    return CopyBuilder::Instantiate(original, nullptr, Placement::AsOriginalInWorld, original->transform()->position(),
                                    original->transform()->rotation());
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr) return nullptr;
    return CopyBuilder::Instantiate(original, parent, Placement::LocalUnderParent, {}, {});
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, const Vector3& position,
                                const Quaternion& rotation) {
    if (original == nullptr) return nullptr;
    return CopyBuilder::Instantiate(original, parent, Placement::GivenInWorld, position, rotation);
}

}  // namespace Engine
