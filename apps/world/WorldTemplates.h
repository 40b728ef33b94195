#pragma once
// The templates of the default level, made in code: the weapons (a knife striking with an
// area effect, a pistol and a shotgun firing projectiles), the bot inmates and cops (a setup
// component that, on each copy, adds the actor with its controller and agent: actors are not
// copied by the engine), and the pickups (each weapon, money of 1, 5 and 10, a heal, a
// shield, a token and two loot boxes) in a pickups catalogue registered as "PickupsData".

#include <string>

#include "game/physics_world/AOE.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/PickupsData.h"
#include "game/physics_world/Weapon.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace WorldApp {

using Game::PhysicsWorld::Actor;

// On a template: its copies become actors of that type, driven by the game.
class ActorSetup final : public Engine::Behaviour {
public:
    Actor::ACTOR_TYPES type = Actor::ACTOR_TYPES::INMATE;
    std::vector<Engine::Handle<Game::PhysicsWorld::Weapon>> weapons;

    // Makes the object an actor: a character controller, an agent for a bot, the weapons.
    static Actor* MakeActor(Engine::GameObject* object, Actor::ACTOR_TYPES type, Actor::ACTOR_CONTROLLER controller,
                            const std::vector<Engine::Handle<Game::PhysicsWorld::Weapon>>& weapons);

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
};

struct WorldTemplates {
    Game::PhysicsWorld::Weapon* knife = nullptr;
    Game::PhysicsWorld::Weapon* pistol = nullptr;
    Game::PhysicsWorld::Weapon* shotgun = nullptr;
    Game::PhysicsWorld::AOE* barrelBlast = nullptr;
    Engine::GameObject* inmate = nullptr;
    Engine::GameObject* cop = nullptr;
    Game::PhysicsWorld::PickupsData* pickups = nullptr;

    // Makes them all and registers the catalogue.
    static WorldTemplates Make();
};

}  // namespace WorldApp
