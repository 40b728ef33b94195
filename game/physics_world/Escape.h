#pragma once
// An escape exit of the engine-physics match world. SetPrice shows the exit's price against
// the main player's money; the exits' own code fills it in, here it does nothing.

#include "platform/engine/Behaviour.h"

namespace Game::PhysicsWorld {

class Escape : public Engine::Behaviour {
public:
    void SetPrice() {}
};

}  // namespace Game::PhysicsWorld
