#pragma once
// The heads-up display as the first scene builds it, on the manual clock: a test scene of its
// own, the game flow's run state reset, the development environment, a timers asset (fades of 0.5 s in and out, 0.6 s cover), the display's layout with the
// style's defaults, the developer switches off, and a recorder of the banners shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/AppVersion.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "tests/game/flow/GameRunState.h"
#include "tests/game/flow/hud/TestTimers.h"
#include "tests/core/UpdateLoopFixture.h"

namespace HUDTests {

class HUDTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        GameFlowTests::ResetGameRunState();
        Engine::SceneManager::LoadScene("Gym");
        StepBy(0.01);
        Game::Options::Instance()->simulationCheats = {};
        Game::Options::Instance()->useManualGameLaunch = false;
        Game::Options::Instance()->forceFTUE = false;
        // Outside production the first-time flow follows the switch.
        Framework::AppVersion::SetEnvironment("DEV");
        timers = RegisterTestTimers();
        hud = Game::HUDLayout::Build(nullptr);
        panel = &hud->gameplay;
        heard = panel->bigInfoShown.Add([this](const std::string& text) { banners.push_back(text); });
    }
    void TearDown() override {
        panel->bigInfoShown.Remove(heard);
        Game::Options::Instance()->simulationCheats = {};
        Game::Options::Instance()->useManualGameLaunch = false;
        Game::Options::Instance()->forceFTUE = false;
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        GameFlowTests::ResetGameRunState();
        UpdateLoopTest::TearDown();
    }
    void StepBy(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // Frames of the step until `seconds` have passed.
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-6; t += step) StepBy(step);
    }
    static bool Active(const Engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
    template <class T>
    static bool Active(const Engine::Handle<T>& component) {
        return component.Get() != nullptr && component.Get()->gameObject()->activeSelf();
    }
    static bool Drawn(const Engine::Handle<Engine::LayoutSurface>& root) { return root.Get()->enabled(); }
    // Which roots draw: connection, in-match, game over.
    std::string Roots() const {
        return std::string(Drawn(hud->connectionRoot) ? "C" : "-") + (Drawn(hud->gameplayRoot) ? "G" : "-") +
               (Drawn(hud->gameOverRoot) ? "O" : "-");
    }
    float Alpha() const { return hud->fade.Get()->alpha(); }
    bool BannerShown() const { return Active(panel->bigInfoGO.Get()); }
    std::string BannerText() const { return panel->bigInfoText.Get()->text(); }

    Game::TimersDataAsset* timers = nullptr;
    Game::HUDManager* hud = nullptr;
    Game::GameplayUI* panel = nullptr;
    std::vector<std::string> banners;
    Framework::Handler<const std::string&> heard;
};

}  // namespace HUDTests
