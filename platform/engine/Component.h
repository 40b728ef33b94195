#pragma once
// A part of a scene object. The runtime owns it; it lives as long as its GameObject unless it
// is destroyed on its own. Components with per-frame hooks derive from Behaviour.

#include <cstddef>
#include <string>

#include "platform/engine/Object.h"

namespace Engine {

class Behaviour;
class GameObject;

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    const std::string& name() const override;
    void SetName(std::string name) override;
    bool IsDestroyScheduled() const override;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* _gameObject = nullptr;
    Behaviour* _behaviour = nullptr;  // this, when it is a Behaviour
    std::size_t _order = 0;           // position in the runtime's creation-order list
};

}  // namespace Engine
