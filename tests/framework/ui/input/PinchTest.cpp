// The pinch tracker over the recogniser's first two records.

#include "tests/framework/ui/input/InputFixture.h"

using namespace InputTests;

namespace {

// Feeds frames of touches to the recogniser and reads the pinch back through static getters:
// whether it is on, its phase, and its distance and ratio against the finger gap at its start. The
// order of frames matters, because a press has to outlast the delay before the pinch begins, and
// later values are measured from that beginning.
class PinchTest : public InputTest {
protected:
    struct State {
        bool active;
        TouchPhase phase;
        float distance;
        float ratio;
    };
    // With no pinch the getters read Ended, distance 0 and ratio 1, so the idle state is checked
    // with the same four values.
    static void Expect(const State& s) {
        EXPECT_EQ(Pinch::IsPinching(), s.active);
        EXPECT_EQ(Pinch::GetPinchPhase(), s.phase);
        EXPECT_FLOAT_EQ(Pinch::GetPinchDistance(), s.distance);
        EXPECT_FLOAT_EQ(Pinch::GetPinchRatio(), s.ratio);
    }
};

TEST_F(PinchTest, SpreadingFingersAfterThePressDelay) {
    Frame({Down(0, 0, 50), Down(1, 100, 50)}, 0.06);
    Expect({false, TouchPhase::Ended, 0, 1});  // pressed 0.06 s, not past the delay
    Frame({Hold(0, 0, 50), Hold(1, 100, 50)}, 0.06);
    Expect({true, TouchPhase::Began, 0, 1});
    // The gap was 100 at the start and is now 150: distance 150 - 100 = 50, ratio 150 / 100 = 1.5.
    // The deltas compare with the frame before: 50 - 0 and 1.5 - 1.
    Frame({Hold(0, 0, 50), Move(1, 150, 50, 50, 0)}, 0.06);
    Expect({true, TouchPhase::Moved, 50, 1.5f});
    EXPECT_FLOAT_EQ(Pinch::GetPinchDistanceDelta(), 50);
    EXPECT_FLOAT_EQ(Pinch::GetPinchRatioDelta(), 0.5f);
    Frame({Hold(0, 0, 50), Hold(1, 150, 50)}, 0.06);
    Expect({true, TouchPhase::Stationary, 50, 1.5f});
}

TEST_F(PinchTest, ALongerDelayHoldsThePinchBack) {
    Pinch::SetPinchDelay(0.2f);
    Frame({Down(0, 0, 50), Down(1, 100, 50)}, 0.06);
    // The press is 0.12 s old here, enough for the default delay in the test above but not for
    // 0.2; the next frame brings it to 0.22.
    Frame({Hold(0, 0, 50), Hold(1, 100, 50)}, 0.06);
    EXPECT_FALSE(Pinch::IsPinching());
    Frame({Hold(0, 0, 50), Hold(1, 100, 50)}, 0.1);
    EXPECT_TRUE(Pinch::IsPinching());
}

TEST_F(PinchTest, AThirdFingerEndsThePinch) {
    Frame({Down(0, 0, 50), Down(1, 100, 50)}, 0.2);
    Frame({Hold(0, 0, 50), Move(1, 120, 50, 20, 0)}, 0.05);
    ASSERT_TRUE(Pinch::IsPinching());
    Frame({Hold(0, 0, 50), Hold(1, 120, 50), Down(2, 50, 50)}, 0.05);
    Expect({false, TouchPhase::Ended, 0, 1});
    Engine::RaycastHit hit;
    EXPECT_FALSE(Pinch::GetPinchRayHit3D(hit, {}));
}

TEST_F(PinchTest, ALiftedFingersLingeringRecordKeepsItGoing) {
    Frame({Down(0, 0, 50), Down(1, 100, 50)}, 0.2);
    Frame({Hold(0, 0, 50), Move(1, 150, 50, 50, 0)}, 0.05);
    Frame({Hold(0, 0, 50)}, 0.05);  // finger 1 lifted
    Expect({true, TouchPhase::Stationary, 50, 1.5f});
    // The lifted finger's record runs out during these 0.2 s, and with one record left the pinch
    // ends.
    for (int i = 0; i < 4; ++i) Frame({Hold(0, 0, 50)}, 0.05);
    EXPECT_EQ(TouchHandler::Inputs().size(), 1u);
    Expect({false, TouchPhase::Ended, 0, 1});
}

TEST_F(PinchTest, FingersStartingAtOnePointKeepRatioOne) {
    // The starting gap is 0, so no ratio can be formed by dividing by it; the distance still grows
    // to 30.
    Frame({Down(0, 50, 50), Down(1, 50, 50)}, 0.2);
    Frame({Hold(0, 50, 50), Move(1, 80, 50, 30, 0)}, 0.05);
    Expect({true, TouchPhase::Moved, 30, 1});
}

TEST_F(PinchTest, TheMidpointCastFindsTheObjectBetweenTheFingers) {
    // The fingers at x 20 and 80 have their midpoint at 50; the box covers 40 to 60, so neither
    // finger is on it.
    Engine::GameObject* box = BoxAt("between", 50, 50);
    Frame({Down(0, 20, 50), Down(1, 80, 50)}, 0.2);
    Frame({Hold(0, 20, 50), Hold(1, 80, 50)}, 0.05);
    Engine::RaycastHit hit;
    ASSERT_TRUE(Pinch::GetPinchRayHit3D(hit, {}));
    EXPECT_EQ(hit.collider->gameObject(), box);
    box->SetLayer(4);
    EXPECT_FALSE(Pinch::GetPinchRayHit3D(hit, {4}));
}

}  // namespace
