#pragma once
// The game's own level over a viewed match: the level scene as the game's scene table builds
// it (the map-data object, the presentation the views module registers, the level manager,
// the prediction culling and the input sampling) on the render quality the game's first
// scene holds, with the fixture's game manager and display. The level's entity-view updater
// shows the match's entities; each match step is one engine frame of a 60th of a second, so
// the engine's fixed steps and physics run as in the game. The framework's start is not part
// of the level: the level manager waits for it and never moves the game state.

#include <gtest/gtest.h>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/GameScenes.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/Main.h"
#include "game/views/CameraManager.h"
#include "game/views/EntityViewSetup.h"
#include "tests/game/views/ActorViewFixture.h"

namespace ViewsTesting {

class GameLevelTest : public ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        Game::RegisterViewsModule();
        Engine::GameObject::Create("QualitySettings")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
        Game::GameScenes::Table()[Game::GameScenes::Level].build();
        camera = Game::CameraManager::Instance();
        level = Game::LevelManagerLockstep::Instance();
    }
    void TearDown() override {
        ActorViewTest::TearDown();
        Game::Main::IsInitializing = false;
        Game::Main::cancelMainSceneLoading = false;
    }
    void PlaceScene() override {}

    // The match played to the tick, its views made by the level.
    void StartMatch(int32_t seed = 7, int32_t players = 12, int32_t ticks = 90) {
        match = std::make_unique<ViewedMatch>(seed, players, 1, false, db.get());
        Play(ticks, [] { return false; });
    }
    // Match steps until the tick or until `stop` holds after one.
    template <class Stop>
    void Play(int32_t tick, Stop stop) {
        match->RunUntil(tick, [&] {
            clock->Advance(1.0 / ViewedMatch::TicksPerSecond);
            return stop();
        });
    }

    Game::LevelManagerLockstep* level = nullptr;
};

}  // namespace ViewsTesting
