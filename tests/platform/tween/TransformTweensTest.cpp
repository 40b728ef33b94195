// Tweens of a transform: moves and scaling, rotation in each mode, punches and shakes, and a
// transform whose object is destroyed meanwhile.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/tween/Punch.h"
#include "platform/tween/Shake.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Tween;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

class TransformTweensTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        moved = Engine::GameObject::Create("moved");
    }
    // Created anew for each test by SetUp. The fixture keeps a plain pointer and does not delete
    // the object itself.
    Engine::GameObject* moved = nullptr;
    Engine::Transform& transform() { return *moved->transform(); }
};

// Compares by distance, since eased and rotated values carry rounding errors. With the empty
// description gmock words its failure message from the matcher's name.
MATCHER_P(NearVector, expected, "") { return Vector3::Distance(arg, expected) < 1e-4f; }

TEST_F(TransformTweensTest, MovesAndScalingStartWhereTheTransformIsAtTheFirstUpdateAndTargetIt) {
    Engine::Transform& parent = *Engine::GameObject::Create("parent")->transform();
    parent.SetLocalPosition({100, 0, 0});
    // With false the local position stays at the origin, so the object stands at x = 100 in the
    // world and local and world moves can be told apart.
    transform().SetParent(&parent, false);
    TweenerPtr local = TransformTweens::LocalMove(transform(), {10, 0, 0}, 1);
    TweenerPtr scale = TransformTweens::Scale(transform(), {3, 3, 3}, 1);
    local->SetEase(Ease::Linear);
    scale->SetEase(Ease::Linear);
    EXPECT_EQ(local->Target(), &transform());
    transform().SetLocalScale({2, 2, 2});  // before the first update: the scale starts here
    Step(0.5);
    EXPECT_THAT(transform().localPosition(), NearVector(Vector3{5, 0, 0}));
    // Halfway from 2 to 3. Had the start been read when the tween was made, at scale 1, this would
    // be 2.
    EXPECT_THAT(transform().localScale(), NearVector(Vector3{2.5f, 2.5f, 2.5f}));
    Step(0.5);
    // Made after the local move has ended at 1 s, so that two tweens do not write the position at
    // the same time.
    TweenerPtr world = TransformTweens::Move(transform(), {0, 8, 0}, 1);
    Steps(4);
    EXPECT_THAT(transform().position(), NearVector(Vector3{0, 8, 0}));
    // The parent stands at x = 100, so world x = 0 is local x = -100.
    EXPECT_THAT(transform().localPosition(), NearVector(Vector3{-100, 8, 0}));
    EXPECT_TRUE(world->IsComplete());
}

// Each case is checked after a quarter of the turn as well as at its end, because different modes
// can end on the same rotation: both turns from 350 to 10 do, but pass through 355 and 265.
TEST_F(TransformTweensTest, EachRotationModeTakesItsOwnWay) {
    struct Case {
        const char* what;
        RotateMode mode;
        Vector3 start, to;
        Quaternion quarter, end;
    };
    const Quaternion tilted = Quaternion::Euler(90, 0, 0);
    // The quarter values follow from the distance turned. From 350 to 10 the shortest way is +20,
    // a quarter of which gives 355, while the whole way back is -340, giving 350 - 85 = 265. An
    // angle of 900 is two full turns and a half: the shortest way turns 180 and stands at 45, the
    // full one at 900 / 4 = 225. For the added modes, the turn is multiplied on the left for the
    // parent's axes and on the right for the object's own.
    const Case cases[] = {
        {"shortest way across 0", RotateMode::ShortestWay, {0, 0, 350}, {0, 0, 10}, Quaternion::Euler(0, 0, 355),
         Quaternion::Euler(0, 0, 10)},
        {"shortest way of 900 is half a turn", RotateMode::ShortestWay, {0, 0, 0}, {0, 900, 0},
         Quaternion::Euler(0, 45, 0), Quaternion::Euler(0, 180, 0)},
        {"the whole way back round", RotateMode::BeyondFullTurn, {0, 0, 350}, {0, 0, 10},
         Quaternion::Euler(0, 0, 265), Quaternion::Euler(0, 0, 10)},
        {"two and a half turns", RotateMode::BeyondFullTurn, {0, 0, 0}, {0, 900, 0}, Quaternion::Euler(0, 225, 0),
         Quaternion::Euler(0, 900, 0)},
        {"added about the parent's axes", RotateMode::AddWorldAxes, {90, 0, 0}, {0, 0, 90},
         Quaternion::Euler(0, 0, 22.5f) * tilted, Quaternion::Euler(0, 0, 90) * tilted},
        {"added about the object's own axes", RotateMode::AddLocalAxes, {90, 0, 0}, {0, 0, 90},
         tilted * Quaternion::Euler(0, 0, 22.5f), tilted * Quaternion::Euler(0, 0, 90)},
    };
    for (const Case& c : cases) {
        transform().SetLocalEulerAngles(c.start);
        // The two steps below add up to the full 1 s, so this tween has ended before the next case
        // sets its start angles.
        TransformTweens::LocalRotate(transform(), c.to, 1, c.mode)->SetEase(Ease::Linear);
        Step(0.25);
        // Measured as the angle between rotations, since one rotation can be written with
        // different Euler angles.
        EXPECT_LT(Quaternion::Angle(transform().localRotation(), c.quarter), 0.1f) << c.what;
        Step(0.75);
        EXPECT_LT(Quaternion::Angle(transform().localRotation(), c.end), 0.1f) << c.what;
    }
}

// Samples the path as a function of the share of time passed, without a tween or a transform.
TEST(PunchPath, ItSwingsVibratoTimesForwardBackByElasticityAndRestsAtBothEnds) {
    const Vector3 punch{0, 10, 0};
    struct Case {
        int vibrato;
        float elasticity;
        int forwardSwings;
    };
    // The last case shows that a vibrato of 0 counts as 1.
    for (const Case c : {Case{1, 0, 1}, Case{3, 1, 3}, Case{10, 0.5f, 10}, Case{0, 1, 1}}) {
        EXPECT_EQ(Punch::Offset(punch, c.vibrato, c.elasticity, 0), Vector3::zero());
        EXPECT_EQ(Punch::Offset(punch, c.vibrato, c.elasticity, 1), Vector3::zero());
        int swings = 0;
        float highest = 0, lowest = 0, previous = 0;
        bool rising = true;
        for (int i = 1; i < 4000; ++i) {
            const Vector3 offset = Punch::Offset(punch, c.vibrato, c.elasticity, i / 4000.0f);
            EXPECT_EQ(offset.x, 0);
            // Counts a peak at the first sample that falls after a rise. The test on previous
            // leaves out a fall that begins at or below zero, so backward swings are not counted.
            if (rising && offset.y < previous && previous > 0) ++swings;
            rising = offset.y >= previous;
            previous = offset.y;
            highest = std::max(highest, offset.y);
            lowest = std::min(lowest, offset.y);
        }
        EXPECT_EQ(swings, c.forwardSwings) << c.vibrato;
        EXPECT_LE(highest, 10);
        EXPECT_GT(highest, 5);
        // Backward swings reach elasticity times as far as forward ones at the same point.
        if (c.elasticity == 0) {
            EXPECT_EQ(lowest, 0);
        }
        // The first backward swing is deepest about three quarters through the first of the
        // swings, where a strength fading evenly over time has dropped to 1 - 0.75 / vibrato. For
        // vibrato 3 and elasticity 1 that is 10 * 0.75 = 7.5, and the 0.9 below lets the true
        // depth differ a little, down to 6.75.
        const float back = c.elasticity * 10 * (1 - 0.75f / std::max(1, c.vibrato));
        EXPECT_LE(-lowest, c.elasticity * 10) << c.vibrato;
        EXPECT_GE(-lowest, back * 0.9f) << c.vibrato;
    }
}

TEST_F(TransformTweensTest, PunchesOfPositionAndScaleEndWhereTheyStarted) {
    transform().SetLocalPosition({1, 2, 3});
    TweenerPtr position = TransformTweens::PunchPosition(transform(), {0, 3.3f, 0}, 0.5f, 10, 1);
    TweenerPtr scale = TransformTweens::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.5f);
    EXPECT_EQ(scale->Target(), &transform());
    // This is 1/40 of the 0.5 s. With ten swings it is a quarter of the first one, where the
    // position is well out in the punch's direction.
    Step(0.0125);
    EXPECT_GT(transform().localPosition().y, 2);
    EXPECT_GT(transform().localScale().x, 1);
    // Forty more steps make 0.5125 s in all, just past the end.
    Steps(40, 0.0125);
    EXPECT_EQ(transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(transform().localScale(), Vector3::one());
    EXPECT_TRUE(position->IsComplete());
}

TEST_F(TransformTweensTest, AShakeRepeatsForTheSameSeedAndLeavesZAloneUnlessAsked) {
    transform().SetLocalPosition({0, 0, 5});
    // Seeds the generator before making the tween, so each run draws the same numbers. The 25
    // steps cover 1.25 s, so the path also holds the rest after the 1 s shake.
    auto shaken = [&](bool shakeZ) {
        Engine::Random::InitState(7);
        TransformTweens::ShakePosition(transform(), 1, {3, 3, 3}, 30, 90, shakeZ, false);
        std::vector<Vector3> path;
        for (int i = 0; i < 25; ++i) {
            Step(0.05);
            path.push_back(transform().localPosition());
        }
        return path;
    };
    const std::vector<Vector3> flat = shaken(false);
    // Being back at the start matters for the next line as well, since the second run begins from
    // here.
    EXPECT_EQ(transform().localPosition(), (Vector3{0, 0, 5}));
    EXPECT_EQ(shaken(false), flat);
    float farthest = 0;
    for (const Vector3& p : flat) {
        EXPECT_EQ(p.z, 5);
        // The strength bounds the distance in the x-y plane, not each component alone. The limit
        // below leaves a little room for rounding.
        farthest = std::max(farthest, std::hypot(p.x, p.y));
    }
    EXPECT_LE(farthest, 3.0001f);
    EXPECT_GT(farthest, 1);
    const std::vector<Vector3> deep = shaken(true);
    EXPECT_TRUE(std::any_of(deep.begin(), deep.end(), [](const Vector3& p) { return p.z != 5; }));
    for (const Vector3& p : deep) EXPECT_LE(std::abs(p.z - 5), 3.0001f);
}

TEST(ShakePath, VibratoPointsPerSecondRandomnessTurnsThemAndFadeOutBringsThemIn) {
    Engine::Random::InitState(3);
    const Shake steady(0.5f, {2, 2, 0}, 20, 0, false, false);
    // 0.5 s at 20 points per second.
    ASSERT_EQ(steady.Points().size(), 10u);
    for (std::size_t i = 0; i < steady.Points().size(); ++i) {
        EXPECT_NEAR(steady.Points()[i].magnitude(), 2, 1e-4f);
        // Without randomness each point is opposite the one before.
        if (i > 0) {
            EXPECT_THAT(steady.Points()[i], NearVector(-steady.Points()[i - 1]));
        }
    }
    // Ten points split the time into eleven equal stretches, from rest through each point and back
    // to rest. The first point is therefore reached at 1/11, and halfway there the offset is half
    // of it.
    EXPECT_THAT(steady.Offset(1.0f / 11), NearVector(steady.Points()[0]));
    EXPECT_THAT(steady.Offset(0.5f / 11), NearVector(steady.Points()[0] * 0.5f));
    EXPECT_EQ(steady.Offset(1), Vector3::zero());

    const Shake fading(1, {2, 2, 0}, 4, 90, false, true);
    ASSERT_EQ(fading.Points().size(), 4u);
    // The strength falls by equal parts from point to point: 2, 1.5, 1 and 0.5.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(fading.Points()[i].magnitude(), 2 * (4 - i) / 4.0f, 1e-4f);
    // A duration of zero still gives one point, so the path is never empty.
    EXPECT_EQ(Shake(0, {1, 1, 1}, 10, 90, false, true).Points().size(), 1u);
}

TEST_F(TransformTweensTest, ATweenOfADestroyedObjectChangesNothingAndEnds) {
    Engine::GameObject* object = Engine::GameObject::Create("gone");
    TweenerPtr move = TransformTweens::LocalMove(*object->transform(), {5, 5, 5}, 1);
    TweenerPtr spin = TransformTweens::LocalRotate(*object->transform(), {0, 0, 90}, 1);
    Step();
    Engine::Object::Destroy(object);
    // With the step before, 1.5 s have passed, more than the length of either tween. The handles
    // stay usable after the object is destroyed.
    Steps(5);
    EXPECT_TRUE(move->IsComplete());
    EXPECT_TRUE(spin->IsComplete());
}

}  // namespace

TEST_F(TransformTweensTest, ARotationShakeRepeatsWhenSeededAndEndsOnTheRotationItStartedFrom) {
    const Engine::Quaternion start = Engine::Quaternion::Euler(10, 20, 0);
    transform().SetLocalRotation(start);
    // As with the position shake, each run is seeded first and lasts 1.25 s, longer than the 1 s
    // shake.
    auto shaken = [&](bool fadeOut) {
        Engine::Random::InitState(11);
        TransformTweens::ShakeRotation(transform(), 1, {6, 6, 4}, 20, 20, fadeOut);
        std::vector<Vector3> path;
        for (int i = 0; i < 25; ++i) {
            Step(0.05);
            path.push_back(transform().localEulerAngles());
        }
        return path;
    };
    for (bool fadeOut : {true, false}) {
        const std::vector<Vector3> first = shaken(fadeOut);
        // The second run below starts from this rotation, so it can repeat the first only if the
        // shake really came back.
        EXPECT_LT(Engine::Quaternion::Angle(transform().localRotation(), start), 0.01f) << fadeOut;
        EXPECT_EQ(shaken(fadeOut), first) << fadeOut;
        // It did turn, about every axis, and never farther than the strength allows.
        bool turnedX = false, turnedY = false, turnedZ = false;
        for (const Vector3& angles : first) {
            const Engine::Quaternion rotation = Engine::Quaternion::Euler(angles);
            // The three strengths together allow at most the root of 36 + 36 + 16, about 9.4
            // degrees.
            EXPECT_LE(Engine::Quaternion::Angle(rotation, start), 9.5f);
            const Vector3 d = angles - Vector3{10, 20, 0};
            turnedX |= std::abs(d.x) > 0.5f, turnedY |= std::abs(d.y) > 0.5f;
            // z starts at 0, so a small turn backwards may read as 359. The remainder makes that
            // -1. x and y start at 10 and 20, and a strength of 6 does not bring them near 0.
            turnedZ |= std::abs(std::remainder(d.z, 360.0f)) > 0.5f;
        }
        EXPECT_TRUE(turnedX && turnedY && turnedZ) << fadeOut;
    }
}
