// The intro and helicopter cameras on a manual clock: the intro's hand-over from the rig and
// back, its length, the highlighted room's fades, the screen fade, two intros side by side;
// the helicopter camera's end clips and its drag with the primary pointer.

#include <gtest/gtest.h>

#include <memory>

#include "core/SystemUpdater.h"
#include "game/flow/GameManager.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "game/views/CameraChopper.h"
#include "game/views/CameraIntro.h"
#include "game/views/CameraManager.h"
#include "game/views/CameraRigSetup.h"
#include "game/views/RoomView.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Runtime.h"
#include "tests/game/flow/hud/TestTimers.h"

namespace {

using Game::GAMESTATES;

// Fades of 0.5 s and a 0.6 s cover: the safe switch time is 1 s; the intro lasts 4 + 1 s.
constexpr float IntroTestSafe = 1;
constexpr float IntroTestDuration = 4;
constexpr double IntroTestTick = 0.05;
// Each of the intro's waits ends in the first frame past its time: the checks allow two
// frames either side of a moment.
constexpr double IntroTestSlack = 2 * IntroTestTick;

class CameraIntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Framework::SystemUpdater::Initialize(nullptr);
        Engine::Preferences::SetInt(Game::CameraManager::PresetKey, 0);
        HUDTests::RegisterTestTimers()->introDuration = IntroTestDuration;
        hud = Game::HUDLayout::Build(nullptr);
        Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        Engine::GameObject* level = Engine::GameObject::Create("Level");
        rig = &Game::CameraRigSetup::Build(*level);
        Engine::GameObject* hall = Engine::GameObject::Create("Hall");
        hall->SetParent(level);
        room = hall->AddComponent<Game::RoomView>();
        intro = &Game::CameraRigSetup::BuildIntro(*level);
        Frames(2);
    }
    void TearDown() override {
        Game::Options::Instance()->simulationCheats.goldEscape = false;
        Engine::Preferences::DeleteKey(Game::CameraManager::PresetKey);
        Engine::Runtime::Reset();
    }

    void Frames(int count, double seconds = IntroTestTick) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(seconds);
            Engine::Runtime::RunFrame();
        }
    }
    // Frames until the seconds have passed since `from` (game time).
    void Until(double from, double seconds) {
        while (clock->Now() - from < seconds - 1e-6) Frames(1);
    }
    bool RigOn() const { return rig->gameObject()->activeSelf(); }
    bool IntroCameraOn() const { return intro->cam->gameObject()->activeSelf(); }
    float HudFade() const { return hud->fade->alpha(); }

    std::shared_ptr<Engine::ManualClock> clock;
    Game::HUDManager* hud = nullptr;
    Game::CameraManager* rig = nullptr;
    Game::RoomView* room = nullptr;
    Game::CameraIntro* intro = nullptr;
};

TEST_F(CameraIntroTest, TheIntroTakesTheViewFromTheRigForItsWholeLengthAndHandsItBack) {
    ASSERT_EQ(intro->highlightRoom.Get(), room);
    ASSERT_TRUE(RigOn());
    ASSERT_FALSE(IntroCameraOn());
    const double start = clock->Now();
    Game::GameManager::SetGameState(GAMESTATES::INTRO, Game::GAMESTATES_INFO::NONE);
    EXPECT_TRUE(IntroCameraOn());
    EXPECT_FALSE(RigOn());
    EXPECT_EQ(intro->animation->PlayCount("FlyOver"), 0);

    // The room lights up while the screen is still covered; the fly-over starts after it.
    Until(start, IntroTestSafe - IntroTestSlack);
    EXPECT_NEAR(room->renderersSat, 1, 1e-4);
    EXPECT_EQ(intro->animation->PlayCount("FlyOver"), 0);
    Until(start, IntroTestSafe + IntroTestSlack);
    EXPECT_EQ(intro->animation->PlayCount("FlyOver"), 1);

    // The screen fades at the end of the intro's stated time.
    Until(start, IntroTestDuration - IntroTestSlack);
    const float before = HudFade();
    Until(start, IntroTestDuration + IntroTestSlack);
    EXPECT_NE(HudFade(), before);

    // Just before the end the rig is still off; at the end it is back and the room dimmed.
    Until(start, IntroTestDuration + IntroTestSafe - IntroTestSlack);
    EXPECT_FALSE(RigOn());
    EXPECT_TRUE(IntroCameraOn());
    Until(start, IntroTestDuration + IntroTestSafe + IntroTestSlack);
    EXPECT_TRUE(RigOn());
    EXPECT_FALSE(IntroCameraOn());
    EXPECT_EQ(intro->introsEnded(), 1);
    Frames(20);
    EXPECT_NEAR(room->renderersSat, Game::CameraIntro::RestSaturation, 1e-4);
}

TEST_F(CameraIntroTest, OtherStatesStartNothingAndASecondIntroRunsBesideTheFirst) {
    for (const GAMESTATES state : {GAMESTATES::MENU, GAMESTATES::MATCHMAKING, GAMESTATES::GAMEPLAY}) {
        Game::GameManager::SetGameState(state, Game::GAMESTATES_INFO::NONE);
        EXPECT_TRUE(RigOn());
        EXPECT_EQ(intro->introsStarted(), 0);
    }
    const double first = clock->Now();
    Game::GameManager::SetGameState(GAMESTATES::INTRO, Game::GAMESTATES_INFO::NONE);
    Frames(20);
    Game::GameManager::SetGameState(GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
    Game::GameManager::SetGameState(GAMESTATES::INTRO, Game::GAMESTATES_INFO::NONE);
    EXPECT_EQ(intro->introsStarted(), 2);
    // The first ends on its own time and gives the rig back; the second still runs.
    Until(first, IntroTestDuration + IntroTestSafe + IntroTestSlack);
    EXPECT_EQ(intro->introsEnded(), 1);
    EXPECT_TRUE(RigOn());
    Frames(30);
    EXPECT_EQ(intro->introsEnded(), 2);
    EXPECT_EQ(intro->animation->PlayCount("FlyOver"), 2);
}

TEST_F(CameraIntroTest, WithoutItsPartsTheIntroStillHandsTheRigBack) {
    intro->cam = {};
    intro->animation = {};
    intro->highlightRoom = {};
    const double start = clock->Now();
    Game::GameManager::SetGameState(GAMESTATES::INTRO, Game::GAMESTATES_INFO::NONE);
    EXPECT_FALSE(RigOn());
    Until(start, IntroTestDuration + IntroTestSafe + IntroTestSlack);
    EXPECT_TRUE(RigOn());
}

// ---- Helicopter camera ----

class CameraChopperTest : public CameraIntroTest {
protected:
    void SetUp() override {
        CameraIntroTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("ChopperCam");
        clips = object->AddComponent<Engine::Animation>();
        clips->AddClip("Win", 2);
        clips->AddClip("Lose", 2);
        chopper = object->AddComponent<Game::CameraChopper>();
        chopper->victoryClip = "Win";
        chopper->defeatClip = "Lose";
        Engine::GameObject* pivot = Engine::GameObject::Create("XRotator");
        pivot->SetParent(object);
        chopper->XRotator = Engine::Handle<Engine::GameObject>(pivot);
        chopper->target = Engine::Handle<Engine::GameObject>(object);
        Game::Options::Instance()->simulationCheats.goldEscape = true;
    }
    // One frame with the pointer at x: went down this frame, or held since.
    void Pointer(float x, bool down, bool held) {
        Engine::Input::SetMousePosition({x, 100, 0});
        Engine::Input::SetMouseButton(down, held, false);
        Frames(1, Tick);
    }
    float Yaw() const { return chopper->XRotator->transform()->eulerAngles().y; }

    static constexpr double Tick = 0.1;
    Engine::Animation* clips = nullptr;
    Game::CameraChopper* chopper = nullptr;
};

TEST_F(CameraChopperTest, AVictoryPlaysTheVictoryClipAndADefeatTheDefeatClip) {
    chopper->StartEndAnimation(false);
    chopper->StartEndAnimation(true);
    EXPECT_EQ(clips->plays(), (std::vector<std::string>{"Lose", "Win"}));
    EXPECT_EQ(chopper->endAnimations(), (std::vector<bool>{false, true}));
}

TEST_F(CameraChopperTest, DraggingTurnsThePivotAtOneSpeedInTheMovesDirectionAndAStillPointerTurnsNothing) {
    const float step = chopper->rotSLerpSpeed * static_cast<float>(Tick);
    Pointer(300, true, true);
    EXPECT_NEAR(Yaw(), 0, 1e-3) << "going down turns nothing";
    Pointer(300, false, true);
    EXPECT_NEAR(Yaw(), 0, 1e-3) << "held still";
    Pointer(301, false, true);  // one pixel
    EXPECT_NEAR(Yaw(), step, 1e-3);
    Pointer(900, false, true);  // six hundred pixels
    EXPECT_NEAR(Yaw(), 2 * step, 1e-3);
    Pointer(500, false, true);  // back
    EXPECT_NEAR(Yaw(), step, 1e-3);
    // Released, the pointer turns nothing; pressed again elsewhere, the drag starts afresh.
    Pointer(100, false, false);
    EXPECT_NEAR(Yaw(), step, 1e-3);
    Pointer(50, true, true);
    EXPECT_NEAR(Yaw(), step, 1e-3);
    EXPECT_EQ(chopper->previousTouchPos, 50);
}

TEST_F(CameraChopperTest, WithoutGoldEscapeThePointerIsIgnored) {
    Game::Options::Instance()->simulationCheats.goldEscape = false;
    Pointer(300, true, true);
    Pointer(600, false, true);
    EXPECT_NEAR(Yaw(), 0, 1e-3);
    EXPECT_EQ(chopper->newTouchPos, 0);
}

}  // namespace
