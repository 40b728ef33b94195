// The scripted player's fingers on the in-match display as the first scene builds it: the
// movement stick's deflection reaches the input sampling exactly, the look finger turns and
// fires through the look pad (top-down) or the shoot button and the look area (third person),
// the button finger holds an action button, and lifting every finger lets the pads go.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "apps/client/ScriptedFingers.h"
#include "framework/ui/input/TouchHandler.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/hud/PadLayout.h"
#include "game/flow/input/LocalInput.h"
#include "game/flow/input/VirtualTouchPad.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/VirtualInput.h"
#include "platform/sim_engine/FloatToFP.h"

namespace {

using ClientApp::ScriptedFingers;
using Engine::Vector2;
using Game::PadLayout;

class ScriptedFingersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Engine::Screen::SetSize(1920, 1080);
        panel = &Game::HUDLayout::Build(nullptr)->gameplay;
        sampling = Engine::GameObject::Create("LocalInput")->AddComponent<Game::LocalInput>();
        fingers.emplace();
    }
    void TearDown() override {
        fingers.reset();
        Engine::Runtime::Reset();
    }
    // One frame with the fingers as the calls before it left them, then the tick's input.
    Match::Input Frame() {
        fingers->Touch();
        clock->Advance(1.0 / 60);
        Engine::Runtime::RunFrame();
        return sampling->PollInput(0).first;
    }
    static float Turn(const Match::Input& input) { return static_cast<float>(input.rotation.RawValue) / 65536.0f; }

    std::shared_ptr<Engine::ManualClock> clock;
    Game::GameplayUI* panel = nullptr;
    Game::LocalInput* sampling = nullptr;
    std::optional<ScriptedFingers> fingers;
};

TEST_F(ScriptedFingersTest, TheMoveSticksDeflectionReachesTheInputSamplingExactly) {
    fingers->Move({0.5f, 0.5f});
    EXPECT_EQ(Frame().movement.X.RawValue, 0) << "the finger stands where it landed for its first frame";
    ASSERT_TRUE(PadLayout::MoveStick(*panel)->dragging);
    struct Case {
        const char* name;
        Vector2 stick;
        Vector2 sent;
    };
    const Case cases[] = {
        {"full right", {1, 0}, {1, 0}},
        {"full back", {0, -1}, {0, -1}},
        {"a half diagonal", {0.5f, 0.5f}, {0.5f, 0.5f}},
        // Any deflection in sixty-five-thousandths, as the simulation's numbers give it.
        {"a turned direction", {-46341.0f / 65536, 25080.0f / 65536}, {-46341.0f / 65536, 25080.0f / 65536}},
        {"inside the dead zone", {0.1f, -0.1f}, {0, 0}},
        {"at rest", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fingers->Move(c.stick);
        Frame();  // the pad takes the finger's place in this frame, the runner polls in the next
        const Match::Input input = Frame();
        EXPECT_EQ(input.movement.X, Lockstep::FloatToFP(c.sent.x));
        EXPECT_EQ(input.movement.Y, Lockstep::FloatToFP(c.sent.y));
    }
}

TEST_F(ScriptedFingersTest, OnTheLookPadTheLookFingerTurnsAndFiresUntilItIsLifted) {
    fingers->Look(true, true, 0.6f);
    EXPECT_TRUE(Frame().fire.IsDown()) << "the look pad holds Fire from the finger's landing";
    fingers->Look(true, true, 0.6f);
    Frame();
    fingers->Look(true, true, 0.6f);
    Match::Input input = Frame();
    EXPECT_NEAR(Turn(input), 0.6f, 1e-4f);
    EXPECT_TRUE(input.fire.IsDown());
    fingers->Look(true, true, -0.25f);
    Frame();
    fingers->Look(true, true, -0.25f);
    EXPECT_NEAR(Turn(Frame()), -0.25f, 1e-4f);
    fingers->Look(false, false, 0.6f);
    Frame();
    fingers->Look(false, false, 0.6f);
    input = Frame();
    EXPECT_FALSE(input.fire.IsDown());
    EXPECT_EQ(input.rotation.RawValue, 0);
    EXPECT_FALSE(PadLayout::LookPad(*panel)->dragging);
}

TEST_F(ScriptedFingersTest, InThirdPersonTheLookFingerFiresOnTheShootButtonAndSwipesTheLookArea) {
    panel->SetControls(true);
    Game::VirtualTouchPad* area = PadLayout::LookArea(*panel);
    fingers->Look(true, true, 0.3f);
    EXPECT_TRUE(Frame().fire.IsDown()) << "the shoot button presses Fire";
    EXPECT_TRUE(area->dragging) << "the look area follows the press on the shoot button";
    fingers->Look(true, true, 0.3f);
    Frame();
    fingers->Look(true, true, 0.3f);
    Match::Input input = Frame();
    EXPECT_NEAR(Turn(input), 0.3f, 1e-4f);
    EXPECT_TRUE(input.fire.IsDown());

    // Looking without shooting: the finger leaves the button for the look area.
    fingers->Look(true, false, -0.5f);
    EXPECT_FALSE(Frame().fire.IsDown());
    fingers->Look(true, false, -0.5f);
    Frame();
    EXPECT_TRUE(area->dragging);
    fingers->Look(true, false, -0.5f);
    Frame();
    fingers->Look(true, false, -0.5f);
    input = Frame();
    EXPECT_NEAR(Turn(input), -0.5f, 1e-4f);
    EXPECT_FALSE(input.fire.IsDown());
}

TEST_F(ScriptedFingersTest, TheButtonFingerHoldsTheActionButtonAndLiftingEveryFingerLetsThePadsGo) {
    fingers->Hold("Roll");
    EXPECT_TRUE(Frame().roll.IsDown());
    fingers->Hold("Roll");
    EXPECT_TRUE(Frame().roll.IsDown());
    fingers->Hold("");
    EXPECT_FALSE(Frame().roll.IsDown());

    fingers->Move({1, 0});
    fingers->Look(true, true, 1);
    Frame();
    fingers->Move({1, 0});
    fingers->Look(true, true, 1);
    Frame();
    fingers.reset();
    EXPECT_TRUE(Engine::Input::touches().empty());
    EXPECT_FALSE(PadLayout::MoveStick(*panel)->dragging);
    EXPECT_FALSE(PadLayout::LookPad(*panel)->dragging);
    clock->Advance(1.0 / 60);
    Engine::Runtime::RunFrame();
    const Match::Input input = sampling->PollInput(0).first;
    EXPECT_EQ(input.movement.X.RawValue, 0);
    EXPECT_FALSE(input.fire.IsDown());
}

}  // namespace
