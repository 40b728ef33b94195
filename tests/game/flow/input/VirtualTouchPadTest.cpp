// The on-screen pad: each mode's axis values, the dead zone, the sensitivities, the tap and
// double-tap buttons, the release on pointer up and on focus changes, and the rebroadcast
// pointer events.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/flow/input/VirtualTouchPad.h"
#include "platform/engine/Application.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/flow/input/InputFixture.h"

using Engine::Vector2;
using Engine::VirtualInput;
using Framework::UI::TouchInstance;
using Game::VirtualTouchPad;
using Type = Game::VirtualTouchPad::InputType;

namespace GameTests {
namespace {

// Puts a finger into the touch hub, sends pointer events to an on-screen pad and reads back the
// axes it writes. A pointer down ties the pad to a finger id; from then on each frame looks that
// finger up in the hub and turns its position or motion into axis values, until a pointer up or a
// focus change lets it go. Tests therefore change the hub's record between frames rather than send
// move events. Pads share axis names, so tests that build several call Clean() between them.
constexpr float Near = 1e-4f;

class VirtualTouchPadTest : public InputTest {
protected:
    // A 200 × 200 pad at (300, 300) on the screen: its circle 200 wide (radius 100), its dead
    // zone 40 wide (20), a knob and a readout. `configure` sets the fields before the pad is
    // enabled.
    VirtualTouchPad* Pad(Type type, const std::function<void(VirtualTouchPad&)>& configure = {}) {
        Engine::GameObject* root = Engine::GameObject::Create("Pad");
        // Held inactive while it is put together, since enabling reads the fields: axesToUse, for
        // one, decides which axes get registered.
        root->SetActive(false);
        root->AddComponent<Engine::RectLayout>()->SetSizeDelta({200, 200});
        // This is the centre in screen units, so a finger at (350, 300) is 50 to the right, half
        // the radius.
        root->transform()->SetPosition({300, 300, 0});
        auto* pad = root->AddComponent<VirtualTouchPad>();
        pad->inputType = type;
        pad->padCircleUI = Engine::MakeHandle(Part("Circle", root, 200)->AddComponent<Engine::UI::Image>());
        pad->deadZoneUI = Engine::MakeHandle(Part("DeadZone", root, 40)->AddComponent<Engine::UI::Image>());
        pad->fingerUI = Engine::MakeHandle(Part("Knob", root, 60)->AddComponent<Engine::UI::Image>());
        pad->inputInfo = Engine::MakeHandle(Part("Info", root, 60)->AddComponent<Engine::UI::Text>());
        if (configure) configure(*pad);
        root->SetActive(true);
        return pad;
    }
    Engine::GameObject* Part(const std::string& name, Engine::GameObject* parent, float width) {
        Engine::GameObject* part = Engine::GameObject::Create(name);
        part->SetParent(parent);
        part->AddComponent<Engine::RectLayout>()->SetSizeDelta({width, width});
        // Set after the parent, so the zero is relative to the pad and the part sits on its
        // centre.
        part->transform()->SetLocalPosition({0, 0, 0});
        return part;
    }
    // A finger on the screen, as the touch hub records it.
    TouchInstance& Finger(int id, Vector2 position) {
        // The caller gets a reference into the hub's own list and moves the finger by writing to
        // it; it is not to be used after the list is cleared.
        TouchInstance& touch = Framework::UI::TouchHandler::Inputs().emplace_back(Engine::Touch(id, position, Engine::TouchPhase::Began));
        touch.position = position;
        return touch;
    }
    static void Down(VirtualTouchPad* pad, int id, Vector2 at) {
        Engine::UI::PointerEvents::Down(pad->gameObject(), {id, at, nullptr});
    }
    static void Up(VirtualTouchPad* pad, int id) { Engine::UI::PointerEvents::Up(pad->gameObject(), {id, {}, nullptr}); }
    static Vector2 Axes() { return {VirtualInput::GetAxis("Horizontal"), VirtualInput::GetAxis("Vertical")}; }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, Near);
    EXPECT_NEAR(actual.y, expected.y, Near);
}

TEST_F(VirtualTouchPadTest, EachModeTurnsItsFingerIntoAxisValues) {
    struct Case {
        const char* name;
        Type type;
        Vector2 downAt;
        // The finger in every frame.
        Vector2 position, delta, screenDelta;
        int frames;
        Vector2 axes;
    };
    // Sticks divide the offset by the radius of 100: 240 - 300 = -60 gives -0.6. The swipe cases
    // run two frames to tell the two modes apart: Swipe still reports 0.003 × 100 = 0.3 after the
    // second, while SwipeStick adds 30 twice and gives 60 / 100 = 0.6.
    const Case cases[] = {
        {"moving stick: the offset from where the finger landed", Type::MovingStick, {300, 300}, {350, 300}, {}, {}, 2, {0.5f, 0}},
        {"moving stick: re-centred where the finger lands", Type::MovingStick, {100, 100}, {100, 180}, {}, {}, 1, {0, 0.8f}},
        {"fixed stick: around the circle, not the landing", Type::FixedStick, {100, 100}, {300, 240}, {}, {}, 1, {0, -0.6f}},
        {"fixed stick: beyond the radius is full", Type::FixedStick, {300, 300}, {500, 300}, {}, {}, 1, {1, 0}},
        {"swipe: the frame's screen motion times 100", Type::Swipe, {300, 300}, {300, 300}, {}, {0.003f, -0.001f}, 2, {0.3f, -0.1f}},
        {"swipe stick: motion accumulated over the radius", Type::SwipeStick, {300, 300}, {300, 300}, {30, 0}, {}, 2, {0.6f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pad left from the previous case would go on writing the same axes.
        Clean();
        VirtualTouchPad* pad = Pad(c.type);
        TouchInstance& finger = Finger(4, c.downAt);
        Down(pad, 4, c.downAt);
        finger.position = c.position;
        finger.delta = c.delta;
        finger.screenDelta = c.screenDelta;
        finger.phase = Engine::TouchPhase::Moved;
        for (int i = 0; i < c.frames; ++i) Step();
        ExpectNear(Axes(), c.axes);
        ExpectNear(pad->finalInput, c.axes);
    }
}

TEST_F(VirtualTouchPadTest, TheDeadZoneIsASquareAndLeavingItJumpsToItsEdge) {
    struct Case {
        Vector2 offset;
        Vector2 axes;
    };
    // Outside the square the value is the full offset over the radius, not the part beyond the
    // edge: 21 gives 0.21, not 0.01. Each component is compared with 20, and one that passes lets
    // both through.
    const Case cases[] = {
        {{19, 19}, {0, 0}},   // inside the square, though 26.9 from the centre
        {{-19, 5}, {0, 0}},
        {{21, 0}, {0.21f, 0}},
        {{0, -25}, {0, -0.25f}},
        {{21, 19}, {0.21f, 0.19f}},  // one component outside: both count
    };
    VirtualTouchPad* pad = Pad(Type::FixedStick);
    TouchInstance* finger = &Finger(1, {300, 300});
    Down(pad, 1, {300, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
        finger = &Framework::UI::TouchHandler::Inputs().front();
        finger->position = Vector2(300, 300) + c.offset;
        Step();
        ExpectNear(Axes(), c.axes);
    }
}

TEST_F(VirtualTouchPadTest, SensitivitiesScaleTheAxesWhileOnlyTheShownInputIsClamped) {
    VirtualTouchPad* pad = Pad(Type::MovingStick, [](VirtualTouchPad& p) {
        p.Xsensitivity = 3;
        p.Ysensitivity = 2;
    });
    Finger(0, {300, 300}).position = {350, 300};
    Down(pad, 0, {300, 300});
    Step();
    // The axis gets 0.5 × 3 = 1.5 unclamped, so a reader can see more than 1; finalInput, which
    // the knob and the readout show, stops at 1.
    ExpectNear(Axes(), {1.5f, 0});
    ExpectNear(pad->finalInput, {1, 0});
    const Engine::Vector3 knob = pad->fingerUI->transform()->localPosition();
    EXPECT_NEAR(knob.x, 100, Near) << "the knob shows the clamped input at the pad's radius";
    EXPECT_EQ(pad->inputInfo->text(), "1.0;0.0");
}

TEST_F(VirtualTouchPadTest, ASwipePadsCentreFollowsTheFingerAtItsRecenteringSpeed) {
    struct Case {
        float sensitivity;
        float centreX;
    };
    // The finger is 100 away. Speed 5 over 0.1 s covers 0.5 of that, to 350; 0 means no lag and
    // jumps to 400; 50 × 0.1 = 5 is capped at the full distance, so the centre does not overshoot.
    for (const Case& c : {Case{5, 350}, Case{0, 400}, Case{50, 400}}) {
        SCOPED_TRACE(c.sensitivity);
        Clean();
        VirtualTouchPad* pad = Pad(Type::Swipe, [&](VirtualTouchPad& p) { p.recenteringSensivity = c.sensitivity; });
        Finger(2, {300, 300}).position = {400, 300};
        Down(pad, 2, {300, 300});
        Step(0.1);  // 5 per second over 0.1 s: half way
        EXPECT_NEAR(pad->center.x, c.centreX, Near);
        // The anchored position is relative to the pad at 300, so a centre of 350 is drawn at 50.
        EXPECT_NEAR(pad->padCircleUI->rectLayout()->anchoredPosition().x, c.centreX - 300, Near)
            << "the circle is drawn at the centre";
    }
}

TEST_F(VirtualTouchPadTest, TheTapButtonIsHeldWhileTouchedAndReleasedByTheNextUpdate) {
    VirtualTouchPad* pad = Pad(Type::MovingStick, [](VirtualTouchPad& p) { p.tapButtonName = "Fire"; });
    TouchInstance& finger = Finger(3, {300, 300});
    Down(pad, 3, {300, 300});
    // The pointer event itself sets the button down, before a frame has run.
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
    finger.phase = Engine::TouchPhase::Moved;
    Step();
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
    Up(pad, 3);
    EXPECT_TRUE(VirtualInput::GetButton("Fire")) << "pointer up leaves it to the update";
    Step();
    EXPECT_FALSE(VirtualInput::GetButton("Fire"));
}

TEST_F(VirtualTouchPadTest, ADoubleTapIsRefusedWhileHealingOrShielding) {
    for (const char* held : {"", "Heal", "Shield"}) {
        SCOPED_TRACE(held);
        Clean();
        VirtualTouchPad* pad = Pad(Type::MovingStick, [](VirtualTouchPad& p) { p.doubleTapButtonName = "Roll"; });
        // The same double tap is made in each round, so a held Heal or Shield is what refuses
        // Roll.
        if (*held != '\0') VirtualInput::SetButtonDown(held);
        TouchInstance& finger = Finger(0, {300, 300});
        finger.fastTapCount = 2;
        finger.phase = Engine::TouchPhase::Stationary;
        Down(pad, 0, {300, 300});
        Step();
        EXPECT_EQ(VirtualInput::GetButton("Roll"), *held == '\0');
        // The touch ends in the hub without a pointer up, so the release comes from the pad's own
        // look at the phase.
        Framework::UI::TouchHandler::Inputs().front().phase = Engine::TouchPhase::Ended;
        Step();
        EXPECT_FALSE(VirtualInput::GetButton("Roll")) << "an ended touch lets it go";
    }
}

TEST_F(VirtualTouchPadTest, ADoubleTapMeantForTheEditorIsIgnoredOnADevice) {
    VirtualTouchPad* pad = Pad(Type::MovingStick, [](VirtualTouchPad& p) {
        p.doubleTapButtonName = "Roll";
        p.doubleTapOnlyInEditor = true;
    });
    Finger(0, {300, 300}).fastTapCount = 2;
    Down(pad, 0, {300, 300});
    Step();
    EXPECT_FALSE(VirtualInput::GetButton("Roll"));
    // The finger still counts two taps, and the pad looks again in the next frame, so this switch
    // alone makes Roll go down.
    Engine::Application::SetIsEditor(true);
    Step();
    EXPECT_TRUE(VirtualInput::GetButton("Roll"));
}

TEST_F(VirtualTouchPadTest, PointerUpAndEveryFocusChangeReleaseThePadAndZeroItsAxes) {
    // Gaining focus releases the pad just as losing it does.
    const std::function<void(VirtualTouchPad*)> releases[] = {
        [](VirtualTouchPad* pad) { Up(pad, 5); },
        [](VirtualTouchPad*) { Engine::Runtime::SendFocus(false); },
        [](VirtualTouchPad*) { Engine::Runtime::SendFocus(true); },
    };
    for (const auto& release : releases) {
        Clean();
        VirtualTouchPad* pad = Pad(Type::MovingStick);
        Finger(5, {300, 300}).position = {300, 360};
        Down(pad, 5, {300, 300});
        Step();
        ExpectNear(Axes(), {0, 0.6f});
        release(pad);
        // Checked with no frame in between: the release itself zeroes the axes.
        EXPECT_FALSE(pad->dragging);
        EXPECT_EQ(pad->id, VirtualTouchPad::NoPointer);
        ExpectNear(pad->pointerDelta, {0, 0});
        ExpectNear(Axes(), {0, 0});
        Step();
        ExpectNear(Axes(), {0, 0});  // the finger still down feeds the pad no more
    }
}

TEST_F(VirtualTouchPadTest, ADroppedTouchStopsFeedingAndTheAxesKeepTheirLastValues) {
    VirtualTouchPad* pad = Pad(Type::MovingStick);
    Finger(1, {300, 300}).position = {340, 300};
    Down(pad, 1, {300, 300});
    Step();
    // The finger vanishes with no pointer up. The pad keeps dragging and holds 40 / 100 = 0.4 on
    // the axis until an up or a focus change releases it.
    Framework::UI::TouchHandler::Inputs().clear();
    Step();
    ExpectNear(Axes(), {0.4f, 0});
    EXPECT_TRUE(pad->dragging);
}

TEST_F(VirtualTouchPadTest, APadCanTakeThePointerEventsOfAnotherElement) {
    VirtualTouchPad* pad = Pad(Type::MovingStick, [](VirtualTouchPad& p) {
        p.receiveOtherPointerEvents = true;
        p.axesToUse = VirtualTouchPad::AxisOption::OnlyHorizontal;
    });
    EXPECT_TRUE(VirtualInput::AxisExists("Horizontal"));
    EXPECT_FALSE(VirtualInput::AxisExists("Vertical"));
    Engine::GameObject* elsewhere = Engine::GameObject::Create("Button");
    elsewhere->AddComponent<Game::UIEventCaster>();
    // The hub's finger has id 100 because the events below carry 250, which the pad clamps to
    // that.
    Finger(100, {300, 300}).position = {300, 300};
    Engine::UI::PointerEvents::Down(elsewhere, {250, {300, 300}, nullptr});
    EXPECT_TRUE(pad->dragging);
    EXPECT_EQ(pad->id, 100) << "the pointer id is clamped to 0..100";
    Engine::UI::PointerEvents::Up(elsewhere, {250, {}, nullptr});
    EXPECT_FALSE(pad->dragging);

    // The two events are static and outlast the pad, so disabling has to take its handlers off as
    // well as its axis.
    pad->SetEnabled(false);
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    EXPECT_EQ(Game::UIEventCaster::onPointerDown.Count(), 0);
    EXPECT_EQ(Game::UIEventCaster::onPointerUp.Count(), 0);
}

}  // namespace
}  // namespace GameTests
