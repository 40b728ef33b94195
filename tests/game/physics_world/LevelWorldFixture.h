#pragma once
// The actors' scene with what the level adds: actors with a kinematic body (moved by the
// test, one fixed step a frame), trigger volumes, pickups on a body, and the level manager
// on demand (its start puts the game in MENU; the helper brings it back to GAMEPLAY).

#include <string>

#include "game/physics_world/LevelManager.h"
#include "game/physics_world/Pickup.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/physics_world/ActorWorldFixture.h"

namespace WorldTests {

using Game::PhysicsWorld::LevelManager;
using Game::PhysicsWorld::Pickup;

class LevelWorldTest : public ActorWorldTest {
protected:
    // One frame holding one fixed step.
    void Step() { Advance(0.02f); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // A solid box of that size on a kinematic body.
    static Engine::Rigidbody* Body(Engine::GameObject* o, const Engine::Vector3& size = {0.5f, 0.5f, 0.5f}) {
        o->AddComponent<Engine::BoxCollider>()->SetSize(size);
        auto* body = o->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }
    Actor* Walker(const std::string& name, ActorType type, ActorController controller, const Engine::Vector3& at) {
        Actor* actor = MakeActor(name, type, controller);
        actor->transform()->SetPosition(at);
        Body(actor->gameObject());
        Step();
        return actor;
    }
    void MoveTo(Actor* actor, const Engine::Vector3& at) {
        actor->transform()->SetPosition(at);
        Step();
    }
    // A trigger box of that size there, carrying T.
    template <class T>
    static T* Volume(const std::string& name, const Engine::Vector3& center, const Engine::Vector3& size) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        o->transform()->SetPosition(center);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return o->AddComponent<T>();
    }
    // A pickup on a falling body (a solid box of 0.5) with a trigger box of 2 on the same
    // object, its trigger off as at its creation.
    static Pickup* MakePickup(const std::string& name, Pickup::PICKUP_TYPES type, const Engine::Vector3& at) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        auto* body = o->AddComponent<Engine::Rigidbody>();
        auto* trigger = o->AddComponent<Engine::BoxCollider>();
        trigger->SetSize({2, 2, 2});
        trigger->SetIsTrigger(true);
        trigger->SetEnabled(false);
        auto* pickup = o->AddComponent<Pickup>();
        pickup->type = type;
        pickup->rigidbody = Engine::Handle<Engine::Rigidbody>(body);
        pickup->trigger = Engine::Handle<Engine::Collider>(trigger);
        return pickup;
    }
    LevelManager* MakeLevel() {
        timers->firstGameDelay = 1e6f;  // the first-game flow's move to MATCHMAKING stays away
        level = Engine::GameObject::Create("Level")->AddComponent<LevelManager>();
        level->pickupsContainer = Engine::TransformHandle(Engine::GameObject::Create("Pickups")->transform());
        Step();
        Game::GameManager::SetGameState(Game::GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
        return level;
    }

    LevelManager* level = nullptr;
};

}  // namespace WorldTests
