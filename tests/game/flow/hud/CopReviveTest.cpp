// The revive-as-cop panel on the manual clock: opening fades it in and shows the rank and the
// total; the countdown shows each whole second as it is crossed and revives on the first frame
// after it runs out; the revive shows the cop display and its banner after the safe switch
// time (the panel's cop display and its banner); quitting stops the countdown at once and ends the game as DIED.

#include "game/flow/hud/CopRevive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/Main.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using Game::CopRevive;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;

class CopReviveTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Engine::SceneManager::LoadScene("Gym");  // a test scene of its own
        StepBy(0.01);
        timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
        timers->fadeInTime = 0.5f;
        timers->fadeOutTime = 0.5f;
        Engine::Resources::Register(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", timers);
        display = &Game::HUDLayout::Build(nullptr)->gameplay;
        heard = display->bigInfoShown.Add([this](const std::string& text) { banners.push_back(text); });
        Game::UserData::EOGinfo.rank = 3;
        Game::UserData::EOGinfo.totalInmate = 12;
        panel = Engine::GameObject::Create("PanelCopRevive");
        group = panel->AddComponent<Engine::UI::FadeGroup>();
        revive = panel->AddComponent<CopRevive>();
        revive->timeBeforeQuit = 5;
        Engine::GameObject* rank = Engine::GameObject::Create("Rank");
        revive->rankNumber = Engine::Handle<Engine::UI::Text>(rank->AddComponent<Engine::UI::Text>());
        Engine::GameObject* seconds = Engine::GameObject::Create("Timer");
        revive->timer = Engine::Handle<Engine::UI::Text>(seconds->AddComponent<Engine::UI::Text>());
        animation = seconds->AddComponent<Engine::Animation>();
        animation->AddClip("Pulse", 0.2f);
    }
    void TearDown() override {
        Game::UserData::EOGinfo = {};
        display->bigInfoShown.Remove(heard);
        UpdateLoopTest::TearDown();
    }
    void StepBy(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    std::string Shown() const { return revive->timer->text(); }
    // What the in-match panel showed: "cop" once it shows the cop display, then the banners.
    std::vector<std::string> Panel() const {
        std::vector<std::string> shown;
        if (display->prisonerStoppedInfo.Get()->activeSelf()) shown.push_back("cop");
        shown.insert(shown.end(), banners.begin(), banners.end());
        return shown;
    }

    Game::GameplayUI* display = nullptr;
    std::vector<std::string> banners;
    Framework::Handler<const std::string&> heard;

    Game::TimersDataAsset* timers = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::UI::FadeGroup* group = nullptr;
    CopRevive* revive = nullptr;
    Engine::Animation* animation = nullptr;
};

TEST_F(CopReviveTest, OpeningFadesInAndShowsTheRankAndTheTotal) {
    group->SetAlpha(1);
    revive->OpenPanelRevive();
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_TRUE(group->interactable());
    EXPECT_EQ(revive->rankNumber->text(), "<size=80><color=#FFCC00># 3</color></size>/12");
    EXPECT_EQ(Shown(), "6");
    StepBy(0.25);
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(group->alpha(), 1);
    StepBy(0.3);
    EXPECT_EQ(group->alpha(), 1);
}

TEST_F(CopReviveTest, TheCountdownShowsEachWholeSecondAndRevivesOnTheFrameAfterItRunsOut) {
    revive->OpenPanelRevive();
    std::vector<std::string> shown{Shown()};
    // Frames of 0.4 s: each whole second is shown on the frame that crosses it.
    int frames = 0;
    for (; frames < 20 && group->interactable(); ++frames) {
        StepBy(0.4);
        if (Shown() != shown.back()) shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(animation->PlayCount("Pulse"), 6);
    // 5 s in frames of 0.4 s: below 0 after the 13th frame, revived on the 14th.
    EXPECT_EQ(frames, 14);
    EXPECT_FALSE(group->interactable());
    EXPECT_LT(revive->currentCooldown, 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Panel().empty());
    // The cop display and its banner after the safe switch time, then the panel is hidden.
    for (int frame = 0; frame < 100 && panel->activeSelf(); ++frame) StepBy(0.05);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Panel(), (std::vector<std::string>{"cop", "Stop prisonners from escaping!"}));
    EXPECT_EQ(display->bigInfoImage.Get()->color(), display->copColor);
    EXPECT_TRUE(display->bigInfoGO.Get()->activeSelf());
    StepBy(5.1);
    EXPECT_FALSE(display->bigInfoGO.Get()->activeSelf()) << "the banner shows for 5 s";
    EXPECT_EQ(group->alpha(), 0);
}

TEST_F(CopReviveTest, TheRevivalWaitsTheSafeSwitchTime) {
    revive->timeBeforeQuit = 0;
    revive->OpenPanelRevive();
    StepBy(0.01);  // revived on the first frame
    EXPECT_FALSE(group->interactable());
    StepBy(timers->safeSwitchTime() - 0.1);
    EXPECT_TRUE(Panel().empty());
    StepBy(0.2);
    EXPECT_EQ(Panel().size(), 2u);
}

TEST_F(CopReviveTest, QuittingStopsTheCountdownAtOnceAndEndsTheGameAsDied) {
    Game::Main::IsInitialized = true;
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    std::vector<std::string> heard;
    auto handler = GameManager::onGameStateChanged().Add(
        [&](GAMESTATES state, GAMESTATES_INFO info) { heard.push_back(Game::ToString(state) + " " + Game::ToString(info)); });
    revive->OpenPanelRevive();
    StepBy(1.5);
    revive->SetGameOver();
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "GAME_OVER DIED");
    for (int frame = 0; frame < 40; ++frame) StepBy(0.25);
    EXPECT_TRUE(Panel().empty());  // no revive follows
    GameManager::onGameStateChanged().Remove(handler);
    Game::Main::IsInitialized = false;
}

TEST_F(CopReviveTest, AMatchThatEndsWhileTheOfferRunsClosesItWithoutARevive) {
    Game::Main::IsInitialized = true;
    auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->gameState = GAMESTATES::GAMEPLAY;
    revive->OpenPanelRevive();
    StepBy(1.5);
    GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::COP_VICTORY);
    for (int frame = 0; frame < 40; ++frame) StepBy(0.25);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(group->interactable());
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::GAME_OVER) << "the ended match stays over";
    EXPECT_TRUE(Panel().empty()) << "no cop display, no banner";
    Game::Main::IsInitialized = false;
}

}  // namespace
