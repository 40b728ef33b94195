#pragma once
// A room of the engine-physics match world: its volume keeps the actors inside it in their
// rooms list. Its doors, walls and visibility come with the rooms' own code.

#include <memory>

#include "game/flow/common/MainPlayer.h"
#include "platform/engine/Behaviour.h"

namespace Game::PhysicsWorld {

class Room : public Engine::Behaviour, public IRoom {
public:
    // An outdoor room.
    bool isOutside = false;

    bool outside() const override { return isOutside; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<Room>();
        copy->isOutside = isOutside;
        return copy;
    }
};

}  // namespace Game::PhysicsWorld
