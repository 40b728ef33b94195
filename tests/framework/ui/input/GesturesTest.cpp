// The recogniser's finger records from scripted touches: the gesture of each frame, reuse of
// a lingering record, tap counts, a zero time step, the order of records, the mouse mode and
// the answers for an engine touch.

#include "framework/ui/input/TouchExtension.h"
#include "tests/framework/ui/input/InputFixture.h"

using namespace InputTests;
using Framework::UI::TouchExtension;

namespace {

// Each test feeds Frame a list of touches and a time step, then reads the finger's record back
// through Record or Ids. The records live in TouchHandler's shared input list and outlast the
// release, so what one press leaves behind can affect the next press of the same finger. The time
// steps matter as much as the positions, because press length and speed decide the gesture.
class GesturesTest : public InputTest {};

// One frame of a script: the touches sent, its length, and the action the finger's record must
// show afterwards.
struct Scripted {
    std::vector<Touch> touches;
    double seconds;
    Actions action;
};

// Screen width 100: the drag threshold is 50 pixels, a swipe is faster than 5000 pixels/s.
TEST_F(GesturesTest, ActionOfEachFrame) {
    struct Case {
        const char* name;
        std::vector<Scripted> steps;
        Directions direction;
    };
    // Speed alone makes no swipe. 40 pixels in 0.005 s is 8000 pixels/s, yet after a short press
    // it ends as a tap, since 40 is below the 50-pixel drag threshold; after a long press the same
    // speed ends as a swipe. The slow drag covers 60 pixels in 0.05 s, only 1200 pixels/s, and so
    // keeps no direction. The long press is still DOWN at 0.4 s and has turned by 0.6 s.
    const Case cases[] = {
        {"tap", {{{Down(0, 10, 10)}, 0.05, Actions::DOWN}, {{}, 0.05, Actions::TAP}, {{}, 0.05, Actions::NONE}},
         Directions::NONE},
        {"fast but unmoved short press is a tap",
         {{{Down(0, 10, 10)}, 0.05, Actions::DOWN}, {{Move(0, 50, 10, 40, 0)}, 0.005, Actions::DOWN},
          {{}, 0.05, Actions::TAP}},
         Directions::RIGHT},
        {"long press",
         {{{Down(0, 10, 10)}, 0.2, Actions::DOWN}, {{Hold(0, 10, 10)}, 0.2, Actions::DOWN},
          {{Hold(0, 10, 10)}, 0.2, Actions::LONGPRESS}, {{}, 0.05, Actions::LONGPRESS},
          {{}, 0.05, Actions::LONGPRESS}},
         Directions::NONE},
        {"fast release after a long press",
         {{{Down(0, 10, 10)}, 0.3, Actions::DOWN}, {{Hold(0, 10, 10)}, 0.3, Actions::LONGPRESS},
          {{Move(0, 10, 50, 0, 40)}, 0.005, Actions::LONGPRESS}, {{}, 0.05, Actions::SWIPE}},
         Directions::UP},
        {"slow drag",
         {{{Down(0, 0, 10)}, 0.05, Actions::DOWN}, {{Move(0, 60, 10, 60, 0)}, 0.05, Actions::DRAG},
          {{}, 0.05, Actions::DRAG}, {{}, 0.05, Actions::DRAG}},
         Directions::NONE},
        {"swipe",
         {{{Down(0, 90, 10)}, 0.05, Actions::DOWN}, {{Move(0, 30, 10, -60, 0)}, 0.01, Actions::DRAG},
          {{}, 0.05, Actions::SWIPE}, {{}, 0.05, Actions::NONE}},
         Directions::LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A record left by the previous case would be reused, as all cases press finger 0.
        TouchHandler::Inputs().clear();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            Frame(c.steps[i].touches, c.steps[i].seconds);
            ASSERT_NE(Record(0), nullptr);
            EXPECT_EQ(Record(0)->action, c.steps[i].action);
        }
        // The direction is read after the last step, so it must survive the release.
        EXPECT_EQ(Record(0)->swipeDirection, c.direction);
    }
}

// Horizontal wins only when |x| is strictly greater than |y|: (-4, 1) is LEFT, while (3, 3) goes
// by the sign of y and is UP.
TEST_F(GesturesTest, SwipeDirectionCountsATieAsVertical) {
    const struct {
        Engine::Vector2 delta;
        Directions direction;
    } cases[] = {{{3, 3}, Directions::UP}, {{-3, -3}, Directions::DOWN}, {{-4, 1}, Directions::LEFT},
                 {{4, -1}, Directions::RIGHT}};
    for (const auto& c : cases) {
        TouchInstance record(Down(0, 0, 0));
        record.delta = c.delta;
        EXPECT_EQ(record.GetSwipeDirection(), c.direction);
    }
}

TEST_F(GesturesTest, AReleasedRecordLingersAndIsReusedByTheSameFinger) {
    Frame({Down(0, 10, 10)});
    Frame({});
    Frame({});
    Frame({Down(0, 12, 10)});  // 0.1 s after the release
    ASSERT_EQ(TouchHandler::Inputs().size(), 1u);
    // Both counts reach 2 only because the second press continues the old record; a new one would
    // start again at 1.
    EXPECT_EQ(Record(0)->tapCount, 2);
    EXPECT_EQ(Record(0)->fastTapCount, 2);
    EXPECT_EQ(Record(0)->action, Actions::NONE);
    for (int i = 0; i < 3; ++i) Frame({}, 0.06);
    EXPECT_EQ(TouchHandler::Inputs().size(), 1u);  // 0.18 s released, not yet past the timeout at the check
    Frame({}, 0.06);
    EXPECT_TRUE(TouchHandler::Inputs().empty());
}

// The first frame's 0.1 s is within the timeout and the total of 0.2 s is beyond it, so the count
// drops while the finger is still down, and the release does not restore it.
TEST_F(GesturesTest, APressLongerThanTheTapTimeoutRestartsTheFastTapCount) {
    Frame({Down(0, 10, 10)}, 0.1);
    EXPECT_EQ(Record(0)->fastTapCount, 1);
    Frame({Hold(0, 10, 10)}, 0.1);
    EXPECT_EQ(Record(0)->fastTapCount, 0);
    Frame({});
    EXPECT_EQ(Record(0)->fastTapCount, 0);
}

// Speed has no meaning over zero seconds, so the reported 10-pixel move is left out of position,
// delta and speed alike.
TEST_F(GesturesTest, AZeroTimeStepChangesNoMovement) {
    Frame({Down(0, 10, 10)});
    Frame({Move(0, 20, 10, 10, 0)}, 0);
    EXPECT_EQ(Record(0)->position, Engine::Vector2(10, 10));
    EXPECT_EQ(Record(0)->delta, Engine::Vector2(0, 0));
    EXPECT_EQ(Record(0)->speed, 0);
}

TEST_F(GesturesTest, RecordsAreOrderedByFingerIdWhateverTheEngineOrder) {
    Frame({Down(5, 10, 10), Down(2, 20, 20)});
    EXPECT_EQ(Ids(), (std::vector<int>{2, 5}));
    Frame({Hold(5, 10, 10), Hold(2, 20, 20), Down(3, 30, 30)});
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 5}));
    // The main touch is finger 2, the lowest id, although the engine lists finger 5 first.
    EXPECT_EQ(TouchHandler::MainTouchPosition(), Engine::Vector2(20, 20));
}

TEST_F(GesturesTest, MouseSimulationMakesOneFingerAndAMirroredSecond) {
    using Engine::Input;
    using Engine::KeyCode;
    // In this mode the fingers come from the mouse, so the frames below pass no touches.
    handler->isEditorOrWebGL = true;
    Input::SetMousePosition({10, 20, 0});
    Input::SetMouseButton(true, true, false);
    Frame({});
    EXPECT_EQ(Ids(), (std::vector<int>{0}));
    EXPECT_EQ(Record(0)->phase, TouchPhase::Began);
    Input::SetMouseButton(false, true, false);
    Input::SetMousePosition({30, 20, 0});
    Input::SetKey(KeyCode::LeftControl, true, true, false);
    Frame({});
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Record(0)->position, Engine::Vector2(30, 20));
    // The second finger mirrors x across the 100-pixel width, 100 - 30 = 70, and keeps y at 20.
    EXPECT_EQ(Record(1)->position, Engine::Vector2(70, 20));
    Input::SetMouseButton(false, false, true);
    // Control stays held here, which shows that letting go of the button is enough to end both
    // fingers.
    Input::SetKey(KeyCode::LeftControl, false, true, false);
    Frame({});
    EXPECT_EQ(Record(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(Record(1)->phase, TouchPhase::Ended);
    Input::SetMouseButton(false, false, false);
    Frame({});
    EXPECT_TRUE(TouchHandler::touches().empty());
}

TEST_F(GesturesTest, AnEngineTouchIsAnsweredOnlyByTheRecordOfItsFinger) {
    Frame({Down(0, 10, 10), Down(2, 20, 20)}, 0.1);
    // Only the finger id is compared: the touch passed in lies at (0, 0), the record at (20, 20).
    EXPECT_EQ(TouchExtension::GetRaw(Down(2, 0, 0)), Record(2));
    EXPECT_EQ(TouchExtension::GetRaw(Down(1, 0, 0)), nullptr);
    EXPECT_EQ(TouchExtension::GetAction(Down(1, 0, 0)), Actions::NONE);
    // The press time already includes the frame in which the finger came down.
    EXPECT_FLOAT_EQ(TouchExtension::GetPressTime(Down(0, 0, 0)), 0.1f);
    EXPECT_TRUE(TouchExtension::IsDone(TouchPhase::Canceled));
    EXPECT_FALSE(TouchExtension::IsDone(TouchPhase::Stationary));
}

}  // namespace
