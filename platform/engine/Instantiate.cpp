// Object::Instantiate: copies of scene objects and templates.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentCast.h"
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
        // The copy's name is the original's until the whole tree is copied, then takes
        // "(Clone)": its storage is sized for both at once.
        constexpr std::string_view cloneMark = "(Clone)";
        std::string rootName;
        rootName.reserve(original->_name.size() + cloneMark.size());
        rootName = original->_name;
        auto copyTree = [&woken](auto&& self, const GameObject* from, GameObject* under, std::string name) -> GameObject* {
            GameObject* copy = Runtime::CreateGameObject(std::move(name));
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
                // A clone is of its original's type: only a behaviour's is looked at as one.
                const auto* fromBehaviour = ComponentCast<Behaviour>(component);
                auto* behaviour = fromBehaviour != nullptr ? dynamic_cast<Behaviour*>(cloned.get()) : nullptr;
                if (behaviour != nullptr) behaviour->SetEnabled(fromBehaviour->enabled());
                Runtime::AttachComponent(copy, std::move(cloned), false);
                if (behaviour != nullptr) woken.push_back(behaviour);
            }
            // The walk adds only to the copies' lists (the root joins its parent once the tree
            // is built), so the original's stay as they are while they are read.
            for (const GameObject* child : from->_children) self(self, child, copy, child->_name);
            return copy;
        };
        // The root copy joins its parent last: a copy made under its own original, or under
        // one of the original's children, copies the tree as it stood, not itself again. No
        // world value of the new objects is read before (none is known yet).
        GameObject* root = copyTree(copyTree, original, nullptr, std::move(rootName));
        root->_name.append(cloneMark);
        if (parent != nullptr) {
            root->_parent = parent;
            parent->_children.push_back(root);
            root->RefreshHierarchyState();
        }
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
