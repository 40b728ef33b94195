#pragma once
// Marks a registered component type that scripts may add by type name (ScriptUtils::
// AddComponent, GetOrAddComponent): it carries the adding of a component of that type.
//
//   t.Name("Game", "Door").Base<Engine::Component>().TypeAttribute(AddableComponent::Of<Door>());

#include <functional>
#include <memory>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "platform/engine/GameObject.h"

namespace QuorScript::Host {

class AddableComponent final : public Framework::Attribute {
public:
    using Adder = std::function<Engine::Component*(Engine::GameObject& sceneObject)>;

    explicit AddableComponent(Adder add) : add(std::move(add)) {}

    template <class T>
    static Framework::Any Of() {
        return Framework::Any(std::static_pointer_cast<Framework::Attribute>(std::make_shared<AddableComponent>(
            [](Engine::GameObject& sceneObject) -> Engine::Component* { return sceneObject.AddComponent<T>(); })));
    }

    Adder add;
};

}  // namespace QuorScript::Host

// Its description sits beside the class, so that every file that looks the attribute up
// (TypeOf<AddableComponent>) sees the same one.
namespace Framework {
template <>
struct TypeDescription<QuorScript::Host::AddableComponent> {
    static void Describe(TypeBuilder<QuorScript::Host::AddableComponent>& t) {
        t.Name("QuorScript", "AddableComponent").Base<Attribute>();
    }
};
}  // namespace Framework
