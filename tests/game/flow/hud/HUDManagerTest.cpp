// The display's manager on the manual clock: the game-state table (roots, UI camera, preview,
// fade), delayed steps that still run after a quick change of state, the two game-over waits;
// the phase table (banners, clock colours, icons) with and without goldEscape, and the
// 20-second banner after a quick phase change; the fades; pop-ups and the haptic pulse.

#include "game/flow/hud/HUDManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/SystemCore.h"
#include "game/common/CharacterPreview.h"
#include "game/common/ExitPanel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Haptics.h"
#include "tests/game/flow/hud/HUDFixture.h"

namespace {

using Game::GAMEPLAY_STATES;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;

// Stands in for the preview and remembers only the last SetActive, which is what Look reports as
// "P".
class Preview final : public Game::ICharacterPreview {
public:
    void ChangeCharacterVisual(bool) override {}
    void ShowSpecificCharacter(const std::string&, bool) override {}
    void SetActive(bool active) override { shown = active; }
    bool shown = false;
};

// Stands in for the exit. Its room name is where "Showers" in the CHOPPER_CALLED banner comes
// from.
class Exit final : public Game::IExitPanel {
public:
    void Show() override {}
    void MoveToTutorialHeight() override {}
    void MoveToMatchHeight() override {}
    void StartEndAnimation() override {}
    Engine::Transform* ExitPlace() override { return nullptr; }
    std::string CurrentRoomName() const override { return "Showers"; }
};

// State and phase changes are handed to the display directly, and the manual clock then runs
// frames to reach its delayed steps. The base builds the display first; this fixture adds a
// preview, an exit and a UI camera, which the display finds through global registrations that
// TearDown clears.
class HUDManagerTest : public HUDTests::HUDTest {
protected:
    void SetUp() override {
        HUDTest::SetUp();
        // The lambdas hand out pointers to members of this fixture, so the registrations must not
        // outlive it.
        Game::ICharacterPreview::current.Register([this] { return static_cast<Game::ICharacterPreview*>(&preview); });
        Game::IExitPanel::current.Register([this] { return static_cast<Game::IExitPanel*>(&exit); });
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        Framework::SystemCore::config().UICamera = Engine::MakeHandle(camera);
    }
    void TearDown() override {
        Game::ICharacterPreview::current.Reset();
        Game::IExitPanel::current.Reset();
        Framework::SystemCore::config().UICamera = {};
        HUDTest::TearDown();
    }
    // Roots, then "P" for the preview shown and "U" for the UI camera on.
    std::string Look() const {
        return Roots() + " " + (preview.shown ? "P" : "-") + (camera->enabled() ? "U" : "-");
    }
    // Timer, escapes and chopper icons in that order, "-" when hidden: "TE-" is the first two.
    std::string Icons() const {
        return std::string(Active(panel->bgTimerIcon) ? "T" : "-") + (Active(panel->bgEscapesIcon) ? "E" : "-") +
               (Active(panel->bgChopperIcon) ? "C" : "-");
    }

    Preview preview;
    Exit exit;
    Engine::Camera* camera = nullptr;
};

TEST_F(HUDManagerTest, EachGameStateSwitchesRootsPreviewCameraAndFadeAtOnceAndAfterTheSwitchTime) {
    // safeSwitchTime = 0.5 + 0.6 - 0.1 = 1 s.
    struct Row {
        GAMESTATES state;
        const char* atOnce;
        const char* later;  // 2 s on, every fade over
        float alphaLater;
    };
    // Order matters, because a row's first look can hold what the row before left: MATCHMAKING
    // still shows the menu's preview and camera until the switch time, and INTRO still shows the
    // connection root.
    const Row rows[] = {
        {GAMESTATES::MENU, "--- PU", "--- PU", 0},
        {GAMESTATES::MATCHMAKING, "--- PU", "C-- --", 0},
        {GAMESTATES::INTRO, "C-- --", "--- --", 0},
        {GAMESTATES::GAMEPLAY, "-G- --", "-G- --", 0},
        {GAMESTATES::END_OF_GAME, "-G- --", "-G- --", 1},
    };
    // Starts covered, so that the 0 expected after MENU proves the cover was taken away.
    hud->fade.Get()->SetAlpha(1);
    for (const Row& row : rows) {
        hud->OnGameStateChanged(row.state, GAMESTATES_INFO::NONE);
        EXPECT_EQ(Look(), row.atOnce) << Game::ToString(row.state);
        // Longer than the longest sequence in the table, the matchmaking cover: 0.5 s in, 0.6 s
        // held and 0.5 s out make 1.6 s.
        Run(2);
        EXPECT_EQ(Look(), row.later) << Game::ToString(row.state);
        EXPECT_NEAR(Alpha(), row.alphaLater, 1e-4) << Game::ToString(row.state);
    }
    // The cover of MATCHMAKING runs in, holds 0.6 s and runs out: covered 1 s on, clear 1.7 s on.
    hud->OnGameStateChanged(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE);
    // 0.6 s lies in the hold, which lasts from 0.5 s to 1.1 s, so the cover is exactly 1. The next
    // 1.2 s lead to 1.8 s, after the fade out.
    Run(0.6);
    EXPECT_EQ(Alpha(), 1);
    Run(1.2);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(HUDManagerTest, MatchmakingResetsTheCountersAndItsDelayedStepStillRunsAfterAQuickChange) {
    // Texts other than "00", so that the reset can be seen.
    panel->copCount.Get()->SetText("07");
    panel->killCount.Get()->SetText("12");
    hud->OnGameStateChanged(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE);
    EXPECT_EQ(panel->copCount.Get()->text(), "00");
    EXPECT_EQ(panel->playerCount.Get()->text(), "00");
    EXPECT_EQ(panel->killCount.Get()->text(), "00");
    EXPECT_EQ(panel->escapesLeft.Get()->text(), "00");  // no level: no escape places
    // Half of the 1 s switch time. The 0.7 s after the change bring the total to 1.2 s, so the
    // matchmaking step falls due while the game is already in GAMEPLAY, and it replaces the
    // in-match root with the connection root.
    Run(0.5);
    hud->OnGameStateChanged(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
    EXPECT_EQ(Roots(), "-G-");
    Run(0.7);
    EXPECT_EQ(Roots(), "C--") << "the matchmaking step is never cancelled";
}

TEST_F(HUDManagerTest, GameOverWaitsByItsInfoThenCoversAndShowsTheGameOverRoot) {
    // Two different waits, so that taking the wrong one for an info shows up.
    timers->victoryScreenDuration = 0.5f;
    timers->gameOverScreenDuration = 2;
    for (const GAMESTATES_INFO info : {GAMESTATES_INFO::VICTORY, GAMESTATES_INFO::DIED}) {
        const double wait = info == GAMESTATES_INFO::VICTORY ? 0.5 : 2;
        // Brings the in-match root back, since the first pass ends on the game-over root.
        hud->OnGameStateChanged(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
        // A visible border, so that its return to 0 at the switch can be checked.
        panel->screenBorder.Get()->SetAlpha(0.7f);
        hud->fade.Get()->SetAlpha(0);
        hud->OnGameStateChanged(GAMESTATES::GAME_OVER, info);
        // The display writes the wait it chose back into the timers asset. 0.5 and 2 are exact as
        // floats, so equality holds.
        EXPECT_EQ(timers->EOGTimerDuration, static_cast<float>(wait));
        Run(wait - 0.1);
        EXPECT_EQ(Alpha(), 0) << "no cover before the wait";
        EXPECT_EQ(Roots(), "-G-");
        // From 0.1 s before the end of the wait to 0.2 s after it: the 0.5 s fade in has begun but
        // is not over.
        Run(0.3);
        EXPECT_GT(Alpha(), 0);
        // 1.2 s after the wait, past the 1 s switch time.
        Run(1);  // the switch time after the cover began
        EXPECT_EQ(Roots(), "--O");
        EXPECT_TRUE(preview.shown);
        EXPECT_EQ(panel->screenBorder.Get()->alpha(), 0);
        // Gives the cover time to finish before the next pass sets alpha by hand.
        Run(2);
    }
}

TEST_F(HUDManagerTest, ThePhasesGiveTheirBannersClockColoursAndIconsWithAndWithoutGoldEscape) {
    struct Row {
        bool gold;
        GAMEPLAY_STATES phase;
        const char* banner;  // "" for none at once
        const char* colour;  // N neutral, C chopper coming, E emergency, = unchanged
        const char* icons;
    };
    // The phases of each half run in match order on one panel, so icons and colours carry over:
    // LAST_ESCAPES keeps the emergency colour, and with goldEscape it adds the timer icon to the
    // escapes icon. COLLECT must clear the icons the first half left.
    const Row rows[] = {
        {false, GAMEPLAY_STATES::COLLECT, "", "N", "---"},
        {false, GAMEPLAY_STATES::CHOPPER_CALLED, "Here at Showers soon!", "C", "---"},
        {false, GAMEPLAY_STATES::UNLOCK_ESCAPE, "Here! Go to the copter now!", "E", "T--"},
        {false, GAMEPLAY_STATES::LAST_ESCAPES, "", "=", "T--"},
        {true, GAMEPLAY_STATES::COLLECT, "", "N", "---"},
        {true, GAMEPLAY_STATES::CHOPPER_CALLED, "On my way!", "C", "--C"},
        {true, GAMEPLAY_STATES::UNLOCK_ESCAPE, "Here! Go to the copter now!", "E", "-E-"},
        {true, GAMEPLAY_STATES::LAST_ESCAPES, "", "=", "TE-"},
    };
    for (const Row& row : rows) {
        // Set before the phase change, which chooses banner and icons by it.
        Game::Options::Instance()->simulationCheats.goldEscape = row.gold;
        banners.clear();
        // Taken before the call, as the value expected by the rows marked "=".
        const Engine::Color before = panel->timer.Get()->outlineColor();
        hud->OnGameplayStateChanged(row.phase);
        const std::string at = Game::ToString(row.phase) + (row.gold ? " gold" : "");
        // An empty banner text stands for an empty list, so a row without a banner also fails if
        // one is shown.
        EXPECT_EQ(banners, row.banner[0] ? std::vector<std::string>{row.banner} : std::vector<std::string>{}) << at;
        // Compared with the panel's own colours, so a change of style does not break the test.
        const Engine::Color expected = row.colour[0] == 'N'   ? panel->neutralColor
                                       : row.colour[0] == 'C' ? panel->chopperComingColor
                                       : row.colour[0] == 'E' ? panel->emergencyColor
                                                              : before;
        EXPECT_EQ(panel->timer.Get()->outlineColor(), expected) << at;
        // The icon takes the clock's colour even in the rows where it is hidden.
        EXPECT_EQ(panel->bgTimerIcon.Get()->color(), expected) << at;
        EXPECT_EQ(Icons(), row.icons) << at;
        if (row.banner[0]) {
            EXPECT_TRUE(Active(panel->bigInfoIcon)) << "the pilot's picture";
        }
    }
}

TEST_F(HUDManagerTest, TheSurviveBannerComesTwentySecondsIntoCollectEvenAfterAQuickPhaseChange) {
    hud->OnGameplayStateChanged(GAMEPLAY_STATES::COLLECT);
    Run(5, 0.25);
    hud->OnGameplayStateChanged(GAMEPLAY_STATES::CHOPPER_CALLED);
    // Drops the CHOPPER_CALLED banner, so that only the delayed one can appear in the list.
    banners.clear();
    // 5 + 14.5 = 19.5 s, just short of the 20 s counted from COLLECT; one second more passes it.
    // Counted from the phase change the banner would come 5 s later, and the check would fail.
    Run(14.5, 0.25);
    EXPECT_TRUE(banners.empty());
    Run(1, 0.25);
    EXPECT_EQ(banners, std::vector<std::string>{"Survive until the copter arrives!"});
    // With goldEscape the banner is never scheduled; GAMEPLAY shows the price instead.
    Game::Options::Instance()->simulationCheats.goldEscape = true;
    banners.clear();
    hud->OnGameplayStateChanged(GAMEPLAY_STATES::COLLECT);
    hud->OnGameStateChanged(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
    // Well past 20 s, so a survive banner scheduled by mistake would be in the list too.
    Run(25, 0.25);
    EXPECT_EQ(banners, std::vector<std::string>{"Collect <color=#FFD900>0 gold</color> to call the copter."});
}

TEST_F(HUDManagerTest, AFadeInDuringAFadeStopsItWhereItIsAndStartsFromTheCurrentAlpha) {
    hud->fade.Get()->SetAlpha(0);
    hud->Fade(2);
    // Half of the 0.5 s fade in, so the cover is partly up. The bounds below are wide because the
    // exact value depends on the frames.
    Run(0.25);
    const float reached = Alpha();
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.8f);
    hud->FadeIn();
    StepBy(0.05);
    // A fade begun again from 0 could not be above this value after a single 0.05 s frame.
    EXPECT_GT(Alpha(), reached) << "a fade from where the cover was";
    Run(0.5);
    EXPECT_EQ(Alpha(), 1);
    // 3.8 s after Fade(2) was called, long enough for that fade to have come back down had it
    // still been running.
    Run(3);
    EXPECT_EQ(Alpha(), 1) << "the stopped fade never runs out";
    EXPECT_TRUE(hud->fadeLerpRoutine.IsNone());

    // No fade time: the phases jump to their end values.
    timers->fadeInTime = 0;
    timers->fadeOutTime = 0;
    hud->FadeOut();
    EXPECT_EQ(Alpha(), 0);
    hud->FadeIn();
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(hud->fadeLerpRoutine.IsNone());
}

TEST_F(HUDManagerTest, PopUpsWithAndWithoutAnAnimatorAndTheHapticPulse) {
    Engine::GameObject* animated = nullptr;
    const Engine::Transform* root = hud->gameplayRoot.Get()->transform();
    // Looks at direct children of the in-match root only, by the layout's name for the pop-up.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->gameObject()->name() == Game::HUDLayout::PausePopUp) animated = root->GetChild(i)->gameObject();
    // Stops the test here, since the pointer is used right below.
    ASSERT_NE(animated, nullptr);
    auto* animator = animated->GetComponent<Engine::Animator>();
    hud->OpenPopUp(animated);
    EXPECT_TRUE(animated->activeSelf());
    EXPECT_EQ(animator->TriggerCount("Open"), 1);
    hud->ClosePopUp(animated);
    EXPECT_TRUE(animated->activeSelf()) << "its closing animation hides it";
    EXPECT_EQ(animator->TriggerCount("Close"), 1);

    // Without an Animator there is no animation to hide it, so closing must switch the object off
    // at once. It starts inactive so that opening it can be seen.
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    plain->SetActive(false);
    hud->OpenPopUp(plain);
    EXPECT_TRUE(plain->activeSelf());
    hud->ClosePopUp(plain);
    EXPECT_FALSE(plain->activeSelf());

    // The counter is static and may already hold earlier pulses, so only the difference is
    // checked.
    const int before = Engine::Haptics::pulseCount();
    hud->Haptic();
    EXPECT_EQ(Engine::Haptics::pulseCount(), before + 1);
}

}  // namespace
