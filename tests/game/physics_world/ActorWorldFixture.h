#pragma once
// A small scene of the engine-physics match world on a real profile: the actors manager, a
// game manager in GAMEPLAY, the HUD manager, the timers, the pickups catalogue with named templates, the
// effects pool and the tints, and helpers that make actors and move time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Main.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/HUDManager.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/PickupsData.h"
#include "game/progression/UserData.h"
#include "game/views/FXManager.h"
#include "game/views/TintModifier.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "tests/game/progression/ProfileFixture.h"

namespace WorldTests {

using Game::PhysicsWorld::Actor;
using Game::PhysicsWorld::ActorsManager;
using Game::PhysicsWorld::PickupsData;
using Game::PhysicsWorld::Weapon;
using ActorType = Actor::ACTOR_TYPES;
using ActorController = Actor::ACTOR_CONTROLLER;

class ActorWorldTest : public ProgressionTests::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        profile = Start();
        Game::Main::IsInitialized = true;
        Engine::SceneManager::LoadScene("Gym");
        timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
        timers->invincibleReviveDuration = 3;
        timers->timerBetweenCopsHelp = 15;
        Engine::Resources::Register(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", timers);
        pickups = Engine::AssetObject::Create<PickupsData>();
        pickups->healthPackPickup = Template("HealthPack");
        pickups->tokenPickup = Template("Token");
        for (const char* weapon : {"Knife", "Pistol", "Shotgun"})
            pickups->pickupTemplatesByWeaponName[weapon] = Template(std::string(weapon) + "Pickup");
        Engine::Resources::Register(PickupsData::ResourcePath, pickups);
        game = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        Game::GameManager::SetGameState(Game::GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
        manager = Engine::GameObject::Create("Actors")->AddComponent<ActorsManager>();
        // Made on first use otherwise, among the objects a test watches appear.
        Game::HUDManager::Instance();
        Game::UserData::EOGinfo = {};
    }
    void TearDown() override {
        Game::Main::IsInitialized = false;
        Game::UserData::EOGinfo = {};
        Engine::Runtime::Reset();
        ProfileTest::TearDown();
    }

    static Engine::Handle<Engine::GameObject> Template(const std::string& name) {
        return Engine::Handle<Engine::GameObject>(Engine::GameObject::CreateTemplate(name));
    }
    // An actor of that type and control that has started (its first frame ran), registered
    // and alive at full HP.
    Actor* MakeActor(const std::string& name, ActorType type, ActorController controller) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        auto* actor = o->AddComponent<Actor>();
        actor->type = type;
        actor->controller = controller;
        actor->height = 1;
        Advance(0.01f);
        // The main player starts as an inmate (its character set-up): the type asked for again.
        actor->type = type;
        EXPECT_TRUE(actor->alive());
        return actor;
    }
    // A weapon object of that name in the actor's slot.
    static Weapon* Arm(Actor& actor, int slot, const std::string& name) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        o->SetParent(actor.gameObject());
        auto* weapon = o->AddComponent<Weapon>();
        actor.inventory[static_cast<std::size_t>(slot)] = Engine::Handle<Weapon>(weapon);
        return weapon;
    }
    // One frame of that many seconds.
    void Advance(float seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // Frames of `step` seconds until `seconds` have passed.
    void AdvanceBy(float seconds, float step = 0.05f) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += step) Advance(step);
    }
    // The names of the scene objects made after `before` of them existed, in creation order.
    static std::vector<std::string> NamesSince(std::size_t before) {
        std::vector<std::string> names;
        const std::vector<Engine::GameObject*> objects = Engine::Runtime::GameObjects();
        for (std::size_t i = before; i < objects.size(); ++i)
            if (!objects[i]->isTemplate()) names.push_back(objects[i]->name());
        return names;
    }

    std::shared_ptr<Game::UserData> profile;
    Game::TimersDataAsset* timers = nullptr;
    PickupsData* pickups = nullptr;
    Game::GameManager* game = nullptr;
    ActorsManager* manager = nullptr;
};

}  // namespace WorldTests
