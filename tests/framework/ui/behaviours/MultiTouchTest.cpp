// The multi-touch behaviour: one finger's start, moves and end; the two-finger gesture's
// start, moves and end from the late update; the scale, rotation and translation queries;
// touches that begin elsewhere; listening once and not after the behaviour is gone.

#include "framework/ui/behaviours/MultiTouch.h"

#include <cmath>

#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "platform/engine/Vector2.h"
#include "tests/framework/ui/behaviours/TouchBehaviourFixture.h"

using namespace TouchBehaviourTesting;
using namespace InputTests;
using Engine::Vector2;
using Framework::UI::MultiTouch;

namespace {

// Every function the behaviour calls reports its name; the two-finger move also keeps the
// spread's change that the script reads at that moment.
const char* const kMultiTouchScript = R"(
float spread = 0;
void OnTouchStart(QRWElement e, MultiTouch b) { BehaviourTrace.Note(b, "OnTouchStart"); }
void OnTouchMove(QRWElement e, MultiTouch b) { BehaviourTrace.Note(b, "OnTouchMove"); }
void OnTouchEnd(QRWElement e, MultiTouch b) { BehaviourTrace.Note(b, "OnTouchEnd"); }
void OnMultiTouchStart(QRWElement e, MultiTouch b) { BehaviourTrace.Note(b, "OnMultiTouchStart"); }
void OnMultiTouchMove(QRWElement e, MultiTouch b) { spread = b.GetScaleDistanceDelta(); BehaviourTrace.Note(b, "OnMultiTouchMove"); }
void OnMultiTouchEnd(QRWElement e, MultiTouch b) { BehaviourTrace.Note(b, "OnMultiTouchEnd"); }
)";

// A finger at (x, y) that was already down.
Touch At(int id, float x, float y) { return Touch(id, {x, y}, TouchPhase::Moved); }

class MultiTouchTest : public TouchBehaviourTest {
protected:
    void SetUp() override {
        TouchBehaviourTest::SetUp();
        pad = Element("MultiTouch", kMultiTouchScript);  // pixels 30 to 70 each way
        behaviour = Behaviour<MultiTouch>(*pad);
        ASSERT_NE(behaviour, nullptr);
    }
    void TearDown() override {
        MultiTouch::debugDisplay = false;
        TouchBehaviourTest::TearDown();
    }
    // Lifts every finger and lets the records go.
    void LiftAll() {
        Frame({});
        Frame({}, 0.3);
        Take();
    }

    std::shared_ptr<QRWElement> pad;
    MultiTouch* behaviour = nullptr;
};

TEST_F(MultiTouchTest, OneFingerStartsMovesAndEndsWithoutTheTwoFingerCalls) {
    EXPECT_NE(pad->Collider(), nullptr);
    Frame({Down(0, 50, 50)});
    ASSERT_EQ(BehaviourTesting::BehaviourTrace::behaviours.size(), 1u);
    EXPECT_EQ(BehaviourTesting::BehaviourTrace::behaviours[0], behaviour);  // the script gets the behaviour
    EXPECT_EQ(Take(), Strings{"OnTouchStart"});
    EXPECT_TRUE(behaviour->IsStarted());
    EXPECT_EQ(behaviour->Target(), pad->SceneObject());
    Frame({At(0, 55, 50)});
    Frame({Hold(0, 55, 50)});  // a frame without a move
    Frame({At(0, 90, 52)});    // off the element: the touch goes on
    EXPECT_EQ(Take(), (Strings{"OnTouchMove", "OnTouchMove"}));
    Frame({});
    EXPECT_EQ(Take(), Strings{"OnTouchEnd"});
    EXPECT_FALSE(behaviour->IsStarted());
    EXPECT_EQ(behaviour->Target(), nullptr);
    Frame({}, 0.3);
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(MultiTouchTest, TwoFingersStartMoveEveryFrameAndEndWhenOneLifts) {
    Frame({Down(0, 40, 50), Down(1, 60, 50)});
    // Each finger's own start, then the gesture in the late update of the frame both exist.
    EXPECT_EQ(Take(), (Strings{"OnTouchStart", "OnTouchStart", "OnMultiTouchStart"}));
    Frame({Hold(0, 40, 50), Hold(1, 60, 50)});
    EXPECT_EQ(Take(), Strings{"OnMultiTouchMove"});  // also when nothing moves
    Frame({At(0, 35, 50), Hold(1, 60, 50)});
    EXPECT_EQ(Take(), (Strings{"OnTouchMove", "OnMultiTouchMove"}));
    Frame({Hold(0, 35, 50)});  // finger 1 lifted: its record reports Ended
    EXPECT_EQ(Take(), (Strings{"OnTouchEnd", "OnMultiTouchEnd"}));
    EXPECT_FALSE(behaviour->IsMultiTouchStarted());
    // The first lift ended the touch for both fingers.
    Frame({At(0, 30, 50)});
    Frame({});
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(MultiTouchTest, TheQueriesMeasureTheTwoFingersAgainstTheLastFrameAndTheStart) {
    struct Case {
        const char* name;
        std::vector<std::pair<Vector2, Vector2>> frames;  // the first puts both fingers down
        float distanceDelta, distanceFromStart, ratioDelta, ratioFromStart, rotationDelta, rotationFromStart;
        Vector2 translationDelta, translationFromStart;
    };
    const float r = 50 / std::sqrt(2.0f);
    const Case cases[] = {
        {"spreading from 100 to 120", {{{0, 50}, {100, 50}}, {{0, 50}, {120, 50}}}, 20, 20, 0.2f, 1.2f, 0, 0, {10, 0}, {10, 0}},
        {"a quarter turn counter-clockwise in two steps",
         {{{50, 50}, {100, 50}}, {{50, 50}, {50 + r, 50 + r}}, {{50, 50}, {50, 100}}},
         0, 0, 0, 1, 45, 90, {-r / 2, 25 - r / 2}, {-25, 25}},
        {"meeting, then parting (a previous distance of 0)",
         {{{0, 50}, {100, 50}}, {{50, 50}, {50, 50}}, {{25, 50}, {75, 50}}},
         50, -50, 0, 0.5f, 0, 0, {0, 0}, {0, 0}},
        {"starting on one point", {{{50, 50}, {50, 50}}, {{40, 50}, {60, 50}}}, 20, 20, 0, 0, 0, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame({Down(0, c.frames[0].first.x, c.frames[0].first.y), Down(1, c.frames[0].second.x, c.frames[0].second.y)});
        for (std::size_t i = 1; i < c.frames.size(); ++i)
            Frame({At(0, c.frames[i].first.x, c.frames[i].first.y), At(1, c.frames[i].second.x, c.frames[i].second.y)});
        ASSERT_TRUE(behaviour->IsMultiTouch());
        EXPECT_NEAR(behaviour->GetScaleDistanceDelta(), c.distanceDelta, 1e-3);
        EXPECT_NEAR(behaviour->GetScaleDistanceFromStart(), c.distanceFromStart, 1e-3);
        EXPECT_NEAR(behaviour->GetScaleRatioDelta(), c.ratioDelta, 1e-5);
        EXPECT_NEAR(behaviour->GetScaleRatioFromStart(), c.ratioFromStart, 1e-5);
        EXPECT_NEAR(behaviour->GetRotationDelta(), c.rotationDelta, 1e-2);
        EXPECT_NEAR(behaviour->GetRotationFromStart(), c.rotationFromStart, 1e-2);
        EXPECT_NEAR(behaviour->GetTranslationDelta().x, c.translationDelta.x, 1e-3);
        EXPECT_NEAR(behaviour->GetTranslationDelta().y, c.translationDelta.y, 1e-3);
        EXPECT_NEAR(behaviour->GetTranslationFromStart().x, c.translationFromStart.x, 1e-3);
        EXPECT_NEAR(behaviour->GetTranslationFromStart().y, c.translationFromStart.y, 1e-3);
        // What the script read in this frame's "OnMultiTouchMove".
        EXPECT_NEAR(pad->Script()->GetVariable("spread")->GetValue().As<float>(), c.distanceDelta, 1e-3);

        Frame({});  // no longer two fingers: every two-finger query answers 0
        EXPECT_EQ(behaviour->GetScaleDistanceDelta(), 0);
        EXPECT_EQ(behaviour->GetScaleRatioFromStart(), 0);
        EXPECT_EQ(behaviour->GetRotationFromStart(), 0);
        EXPECT_EQ(behaviour->GetTranslationFromStart().x, 0);
        LiftAll();
    }
}

TEST_F(MultiTouchTest, TheMainTouchQueriesReadTheFirstRecord) {
    EXPECT_EQ(behaviour->GetMainTouchScreenPosition().x, 0);
    Frame({Down(2, 20, 30)});
    Frame({At(2, 26, 38)});
    EXPECT_FLOAT_EQ(behaviour->GetMainTouchScreenPosition().x, 26);
    EXPECT_FLOAT_EQ(behaviour->GetMainTouchScreenPosition().y, 38);
    EXPECT_FLOAT_EQ(behaviour->GetMainTouchScreenPositionDelta().x, 6);
    EXPECT_FLOAT_EQ(behaviour->GetMainTouchScreenPositionDelta().y, 8);
    EXPECT_FLOAT_EQ(behaviour->GetMainTouchScreenPositionFromStart().y, 8);
    EXPECT_FALSE(behaviour->IsMultiTouch());
}

TEST_F(MultiTouchTest, TheGestureFollowsTheRecordsItStartedWith) {
    Frame({Down(1, 0, 50), Down(2, 100, 50)});
    // A finger with a lower id becomes the first record; the gesture keeps fingers 1 and 2.
    Frame({Down(0, 50, 0), Hold(1, 0, 50), At(2, 130, 50)});
    EXPECT_NEAR(behaviour->GetScaleDistanceFromStart(), 30, 1e-3);
    Frame({Hold(0, 50, 0), Hold(1, 0, 50), At(2, 140, 50)});
    EXPECT_NEAR(behaviour->GetScaleDistanceDelta(), 10, 1e-3);
    EXPECT_EQ(Take(), (Strings{"OnMultiTouchStart", "OnMultiTouchMove", "OnMultiTouchMove"}));
}

TEST_F(MultiTouchTest, ATouchThatBeginsOnAnotherObjectIsIgnored) {
    BoxAt("other", 10, 10, 10);
    Frame({Down(0, 10, 10)});
    Frame({At(0, 50, 50)});  // onto the element
    Frame({});
    EXPECT_EQ(Take(), Strings{});
    EXPECT_FALSE(behaviour->IsStarted());
}

TEST_F(MultiTouchTest, ItListensOnceAndNotAfterItIsDestroyed) {
    window->OnInit(true);  // the element's OnInit again
    Frame({Down(0, 50, 50)});
    Frame({});
    EXPECT_EQ(Take(), (Strings{"OnTouchStart", "OnTouchEnd"}));
    LiftAll();
    Engine::Object::Destroy(behaviour);
    Frame({}, 0.3);
    Frame({Down(0, 50, 50), Down(1, 60, 50)});
    Frame({});
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(MultiTouchTest, TheDebugDisplayTracesTheGesturesStartAndEnd) {
    MultiTouch::debugDisplay = true;
    Frame({Down(0, 10, 20), Down(1, 30, 40)});
    const int frame = Engine::Time::frameCount();
    Frame({});
    EXPECT_EQ(LoggedWith("Frame " + std::to_string(frame) +
                         " # last ((30.0, 40.0, 0.0) - (10.0, 20.0, 0.0)) # curr ((30.0, 40.0, 0.0) - (10.0, 20.0, 0.0)) # START"),
              1);
    EXPECT_EQ(LoggedWith(" # END"), 1);
}

}  // namespace
