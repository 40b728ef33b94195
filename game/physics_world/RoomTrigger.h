#pragma once
// Marks the trigger volume of a room in the level editor; it has no behaviour.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Game::PhysicsWorld {

class RoomTrigger : public Engine::Behaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RoomTrigger>(); }
};

}  // namespace Game::PhysicsWorld
