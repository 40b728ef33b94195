#pragma once
// The display's signs on a fresh runtime with a manual clock: a camera rig the test sets (its
// camera, its reference frame, shoulder or top-down) and a main player of the engine-physics
// world the test moves and arms; neither is registered until the test asks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CameraRig.h"
#include "game/common/MainPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

namespace HUDTests {

class SignsTestRig final : public Game::ICameraRig {
public:
    Engine::Transform* Transform() override { return reference; }
    void SwitchCamera(bool) override {}
    void CyclePresets() override {}
    Engine::Camera* camera() override { return presetCamera; }
    bool isThirdPerson() const override { return thirdPerson; }

    Engine::Transform* reference = nullptr;
    Engine::Camera* presetCamera = nullptr;
    bool thirdPerson = true;
};

class SignsTestActor final : public Engine::Behaviour, public Game::IActor {
public:
    const Game::IWeapon* weapon() const override { return armed ? &held : nullptr; }
    Engine::Vector3 motion() const override { return moving; }
    bool aliveField() const override { return true; }
    std::vector<const Game::IRoom*> rooms() const override { return {}; }
    Engine::Transform* Transform() const override { return transform(); }
    void Die(Game::IActor*, const std::string&) override {}

    bool armed = true;
    Engine::Vector3 moving;

private:
    Game::IWeapon held;
};

class SignsTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetSize(1920, 1080);
        Engine::Application::SetIsPlaying(true);
        Game::ICameraRig::current.Reset();
        Game::MainPlayer::current.Reset();
    }
    void TearDown() override {
        Game::ICameraRig::current.Reset();
        Game::MainPlayer::current.Reset();
        Engine::Application::SetIsPlaying(false);
        EngineTest::TearDown();
    }
    void UseRig() {
        Game::ICameraRig::current.Register([this] { return static_cast<Game::ICameraRig*>(&rig); });
    }
    SignsTestActor* UsePlayer() {
        player = Make<SignsTestActor>("Player");
        Game::MainPlayer::current.Register([this] { return static_cast<Game::IActor*>(player); });
        return player;
    }

    SignsTestRig rig;
    SignsTestActor* player = nullptr;
};

}  // namespace HUDTests
