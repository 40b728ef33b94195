// The main player as the lower libraries read it, and the chest picture's parts.

#include "game/physics_world/ActorsManager.h"

#include <gtest/gtest.h>

#include "game/physics_world/SetChest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace {

using Game::PhysicsWorld::ActorsManager;
using Game::MainPlayer;

// An actor of that world as far as the lower libraries read it.
class TestActor : public Engine::Behaviour, public Game::IActor {
public:
    // This stub has no weapon or rooms and a constant motion; only the alive flag ever changes.
    const Game::IWeapon* weapon() const override { return nullptr; }
    Engine::Vector3 motion() const override { return {1, 0, 0}; }
    bool aliveField() const override { return alive; }
    std::vector<const Game::IRoom*> rooms() const override { return {}; }
    Engine::Transform* Transform() const override { return transform(); }
    // Clearing the flag is the whole effect, so a changed flag proves that a call made through
    // MainPlayer reached this very object.
    void Die(Game::IActor*, const std::string&) override { alive = false; }
    bool alive = true;
};

class ActorsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Game::RegisterPhysicsWorldModule();
    }
    void TearDown() override {
        // The current main player is static state that would outlive the test, so it is cleared
        // along with the runtime.
        MainPlayer::current.Reset();
        Engine::Runtime::Reset();
    }
};

TEST_F(ActorsManagerTest, ThereIsNoMainPlayerWithoutTheWorldOrBeforeItsActorsRegister) {
    EXPECT_EQ(MainPlayer::Get(), nullptr);
    ActorsManager* manager = Engine::GameObject::Create("Actors")->AddComponent<ActorsManager>();
    EXPECT_EQ(MainPlayer::Get(), nullptr);

    auto* actor = Engine::GameObject::Create("Player")->AddComponent<TestActor>();
    // The handle is set directly, without registration. It takes a plain behaviour, yet MainPlayer
    // must give the same object back as an actor.
    manager->mainPlayer = Engine::Handle<Engine::Behaviour>(actor);
    ASSERT_EQ(MainPlayer::Get(), actor);
    MainPlayer::Get()->Die(nullptr, "");
    EXPECT_FALSE(actor->aliveField());

    // Destruction takes effect in the next frame. The manager is still there with its handle set,
    // so this checks a dead handle, while the second destroy below checks a missing manager.
    Engine::Object::Destroy(actor->gameObject());
    Engine::Runtime::RunFrame();
    EXPECT_EQ(MainPlayer::Get(), nullptr);
    Engine::Object::Destroy(manager->gameObject());
    Engine::Runtime::RunFrame();
    EXPECT_EQ(MainPlayer::Get(), nullptr);
}

TEST_F(ActorsManagerTest, TheChestPicturesPartsCarryTheirTextureWidgets) {
    auto* chest = Engine::GameObject::Create("Chest")->AddComponent<Game::SetChest>();
    EXPECT_EQ(chest->bottomTexture(), nullptr);
    Engine::GameObject* bottom = Engine::GameObject::Create("Bottom");
    auto* texture = bottom->AddComponent<Widgets::Texture>();
    chest->bottom = Engine::Handle<Engine::GameObject>(bottom);
    EXPECT_EQ(chest->bottomTexture(), texture);
    // Only the bottom part was assigned, so the top still reads as null and the two parts do not
    // fall back on each other.
    EXPECT_EQ(chest->topTexture(), nullptr);
}

}  // namespace
