#pragma once
// A part of a scene object. The runtime owns it; it lives as long as its GameObject unless it
// is destroyed on its own. Components with per-frame hooks derive from Behaviour.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"

namespace Engine {

class Behaviour;
class GameObject;
class Transform;
namespace Internal {
class ComponentClasses;
class RoutineScheduler;
}

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    // The transform of its scene object.
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    bool IsDestroyScheduled() const override;

    // How the component is copied when its scene object is instantiated: a new component of
    // the same type with the state a copy should have (the runtime attaches it to the copy).
    // The default, nullptr, leaves the component out of copies.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // A named message sent to the component's object (GameObject::BroadcastMessage). A
    // component that answers to the name acts and returns true; the default answers to
    // nothing.
    virtual bool ReceiveMessage(std::string_view message) {
        (void)message;
        return false;
    }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Internal::RoutineScheduler;
    friend class Internal::ComponentClasses;
    GameObject* _gameObject = nullptr;
    Behaviour* _behaviour = nullptr;  // this, when it is a Behaviour
    std::size_t _order = 0;           // position in the runtime's creation-order list
    int _executionOrder = 0;          // the type's place in the callback phases (Behaviour)
    std::size_t _callIndex = 0;       // position in the runtime's calling-order or pending list
    bool _callPending = false;        // in the pending list
    std::uint8_t _frameCalls = 0;     // the frame's calls it answers (Runtime, a Behaviour)
    std::uint32_t _classNumber = 0;   // its class's number (Internal::ComponentClasses), once attached
};

}  // namespace Engine
