#pragma once
// A weapon of the engine-physics match world, held in an actor's slots. Weapons are told
// apart by the name of their object (copies keep the template's name). Its firing and data
// come with the weapons' own code; here it is what the actors hold, drop and destroy.

#include <memory>
#include <string>

#include "game/flow/common/MainPlayer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace Game::PhysicsWorld {

class Weapon : public Engine::Behaviour, public IWeapon {
public:
    // The name weapons are told apart by: the object's.
    const std::string& weaponName() const { return gameObject()->name(); }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Weapon>(); }
};

}  // namespace Game::PhysicsWorld
