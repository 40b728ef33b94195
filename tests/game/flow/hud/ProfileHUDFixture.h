#pragma once
// The display over a real profile: the profile fixture's start of the application, the game
// marked initialised, a test scene with a game manager, and the display's layout with the
// style's defaults.

#include <gtest/gtest.h>

#include <memory>

#include "game/flow/GameManager.h"
#include "game/flow/Main.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "platform/engine/Scene.h"
#include "tests/game/flow/GameRunState.h"
#include "tests/game/progression/ProfileFixture.h"

namespace HUDTests {

class ProfileHUDTest : public ProgressionTests::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        profile = Start();
        Game::Main::IsInitialized = true;
        Engine::SceneManager::LoadScene("Gym");
        manager = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        hud = Game::HUDLayout::Build(nullptr);
    }
    void TearDown() override {
        GameFlowTests::ResetGameRunState();
        ProfileTest::TearDown();
    }

    std::shared_ptr<Game::UserData> profile;
    Game::GameManager* manager = nullptr;
    Game::HUDManager* hud = nullptr;
};

}  // namespace HUDTests
