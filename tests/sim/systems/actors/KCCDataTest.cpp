/*
 * Checks how a kinematic mover turns a desired velocity into a real step, using a circle of radius
 * 0.5 between two faces at x = 4.5 and x = -4.5. Tests read either the raw movement, which leaves
 * the actor in place, or the velocity, correction and position that a full move writes to the
 * actor. Contacts with movable props are observed through signals, which a recording system stores
 * in order of arrival. The fixture loads the assets and fills the layer mask before a test places
 * its actor. The last test covers the id rules of static destructibles on a frame of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sim/FPMath.h"
#include "platform/sim/PhysicsLayers.h"
#include "sim/state/SystemBase.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/KCCData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;
using Lockstep::DynamicBody;
using Lockstep::Shape2DConfig;

// A wall whose face is the line x = 4.5 (id 50) and a static prop whose face is x = -4.5
// (static destructible 0, id 1), both reached by the mover's layer mask.
constexpr const char* MoverData = R"([
  { "$class": "KCCData", "$path": "Mover" },
  { "$class": "ZudiduMapData", "$path": "Map", "staticColliders": [
    { "Shape": { "ShapeType": 2, "BoxExtents": [0.5, 20] }, "Transform": { "Position": [5, 0] }, "Layer": "Walls", "Id": 50 },
    { "Shape": { "ShapeType": 2, "BoxExtents": [0.5, 20] }, "Transform": { "Position": [-5, 0] }, "Layer": "Obstacles", "Id": 1 }
  ] }
])";

// Keeps the signalled pairs in arrival order, which lets a test check that the nearest prop is
// reported first.
class ActorDestructibleRecorder : public SystemBase, public ISignalOnCollisionActorDestructible {
public:
    void Update(Frame&) override {}
    void OnCollisionActorDestructible(Frame&, EntityRef actor, EntityRef destructible) override {
        Touched.push_back({actor, destructible});
    }
    std::vector<std::pair<EntityRef, EntityRef>> Touched;
};

class Mover : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        Load(MoverData);
        auto layers = std::make_unique<LayerData>();
        // The raw pointer is taken before the move because layers is empty afterwards, and the
        // mask is still to be filled in.
        LayerData* masks = layers.get();
        db.Add(std::move(layers), "LayerData");
        // Hitboxes, the layer AddActor gives to actors, is not in this mask, so an actor is not
        // one of its own obstacles.
        masks->obstaclesAndPropsMask = Lockstep::PhysicsLayers::Default().GetMask({"Walls", "Obstacles", "Props"});
        recorder = std::make_shared<ActorDestructibleRecorder>();
        Start({}, {recorder});
        kcc = db.Find<KCCData>("Mover");
    }

    // With radius 0.5 and a wall face at x = 4.5, an actor at x reaches x - 4 into the wall: 4.1
    // gives 0.1 and 4.15 gives 0.15.
    Actor* AddActor(FPVector2 position) {
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = position;
        actor->DynamicBody = DynamicBody::CreateKinematic(Shape2DConfig::Circle(0.5_FP));
        actor->DynamicBody.SetLayer("Hitboxes", frame->GetPhysicsLayers());
        kcc->Init(actor->KCC);
        return actor;
    }
    // Prop and actor both have radius 0.5, so they overlap when their centres are less than 1
    // apart. A prop with alive false keeps its body and layer; the flag alone marks it as broken.
    DynamicDestructible* AddProp(FPVector2 position, bool alive) {
        DynamicDestructible* prop = frame->CreateDynamicDestructible();
        prop->Transform2D.Position = position;
        prop->DynamicBody = DynamicBody::CreateDynamic(Shape2DConfig::Circle(0.5_FP), FP::One);
        prop->DynamicBody.SetLayer("Props", frame->GetPhysicsLayers());
        prop->Fields.alive = alive;
        return prop;
    }
    // Leaves the actor where it is, so a test can ask several times from one position, but it
    // still raises the destructible signals.
    KCCMovementData Raw(const Actor* actor, FPVector2 desired, EntityRef excluded = EntityRef::None) {
        return kcc->ComputeRawMovement(*frame, actor->EntityRef(), desired, excluded);
    }

    std::shared_ptr<ActorDestructibleRecorder> recorder;
    const KCCData* kcc = nullptr;
};

TEST_F(Mover, InitStoresTheAssetInTheComponent) {
    Actor* actor = AddActor({0_FP, 0_FP});
    EXPECT_EQ(actor->KCC.data(*frame), kcc);
}

TEST_F(Mover, AtRestWithNothingDesiredTheActorStaysStill) {
    Actor* actor = AddActor({0_FP, 0_FP});
    for (int i = 0; i < 5; ++i) {
        kcc->Move(*frame, actor->EntityRef(), FPVector2::Zero);
    }
    EXPECT_EQ(actor->KCC.velocity, FPVector2::Zero);
    EXPECT_EQ(actor->Transform2D.Position, FPVector2::Zero);
}

TEST_F(Mover, FromRestTheVelocityGrowsBySixthsUntilTheCapHoldsIt) {
    Actor* actor = AddActor({0_FP, 0_FP});
    const FPVector2 desired{0_FP, 3_FP};
    // Fixed-point products round, so the exact comparison below needs this product formed first
    // and then multiplied by desired.
    const FP step = frame->DeltaTime() * kcc->acceleration;  // 10 / 60
    kcc->Move(*frame, actor->EntityRef(), desired);
    EXPECT_EQ(actor->KCC.velocity, desired * step);
    EXPECT_NEAR(actor->KCC.velocity.Y.ToDoubleForDisplay(), 0.5, 0.001);  // a sixth of 3
    EXPECT_EQ(actor->KCC.finalMotion, actor->KCC.velocity * frame->DeltaTime());
    EXPECT_EQ(actor->Transform2D.Position, actor->KCC.finalMotion);
    // Six steps of a sixth reach the cap of 3. Eleven calls in all leave room for rounding and
    // show that the velocity then stays exactly at the cap.
    for (int i = 0; i < 10; ++i) {
        kcc->Move(*frame, actor->EntityRef(), desired);
    }
    EXPECT_EQ(actor->KCC.velocity, desired);
}

TEST_F(Mover, HalvingTheDesiredVelocityHalvesTheVelocityAtOnce) {
    Actor* actor = AddActor({0_FP, 0_FP});
    actor->KCC.velocity = {0_FP, 4_FP};
    // The old speed 4 is above the new limit of 2, so the cap cuts it in a single tick; there is
    // no gradual braking.
    kcc->Move(*frame, actor->EntityRef(), {0_FP, 2_FP});
    EXPECT_EQ(actor->KCC.velocity, FPVector2(0_FP, 2_FP));
}

TEST_F(Mover, ATurnKeepsTheOldSpeedInTheNewDirection) {
    Actor* actor = AddActor({0_FP, 0_FP});
    actor->KCC.velocity = {0_FP, 1_FP};
    kcc->Move(*frame, actor->EntityRef(), {4_FP, 0_FP});
    // The old speed 1 turned to +X, plus 4 x 10/60.
    EXPECT_EQ(actor->KCC.velocity.Y, 0_FP);
    EXPECT_NEAR(actor->KCC.velocity.X.ToDoubleForDisplay(), 1.0 + 4.0 / 6.0, 0.001);
}

TEST_F(Mover, TheMotionSlidesAlongTheNearestWallItHeadsInto) {
    // 0.4 from the wall's face: the circle reaches 0.1 into it.
    Actor* actor = AddActor({4.1_FP, 0_FP});
    struct Case {
        FPVector2 desired;
        // The share applies to both components alike, so the motion is shortened without being
        // turned. At 45 degrees (1.414, 1.414) becomes about (0.414, 0.414).
        double keptShare;
    };
    const FP diagonal = FP::Two * Lockstep::FPMath::Sqrt(FP::Half);  // |(x, x)| = 2
    const Case cases[] = {
        {{2_FP, 0_FP}, 0.0},                       // head-on: stops
        {{diagonal, diagonal}, 1.0 - 0.70710678},  // 45 degrees: 1 - cos 45
        {{0_FP, 2_FP}, 1.0},                       // along the wall: all of it
        {{-2_FP, 0_FP}, 1.0},                      // away from it: all of it
    };
    for (const Case& c : cases) {
        const KCCMovementData raw = Raw(actor, c.desired);
        EXPECT_NEAR(raw.motion.X.ToDoubleForDisplay(), c.desired.X.ToDoubleForDisplay() * c.keptShare, 0.002);
        EXPECT_NEAR(raw.motion.Y.ToDoubleForDisplay(), c.desired.Y.ToDoubleForDisplay() * c.keptShare, 0.002);
        // The correction pushes out of the wall by the penetration.
        EXPECT_NEAR(raw.correction.X.ToDoubleForDisplay(), -0.1, 0.001);
        // Moving parallel to the wall still counts its penetration, although the motion is kept
        // whole. Moving away reports 0, even though the raw correction is still -0.1.
        const bool headsIn = c.desired.X > 0_FP || c.desired.X == 0_FP;
        EXPECT_NEAR(raw.maxPenetration.ToDoubleForDisplay(), headsIn ? 0.1 : 0.0, 0.001);
    }
}

TEST_F(Mover, AnActorStandingStillIsNeverCorrected) {
    // The circle's edge is at 4.7, past the face at 4.5, so there is a real overlap to ignore.
    Actor* actor = AddActor({4.2_FP, 0_FP});  // 0.3 into the wall
    const KCCMovementData movement = kcc->Move(*frame, actor->EntityRef(), FPVector2::Zero);
    EXPECT_EQ(movement.maxPenetration, 0_FP);
    // The raw push is still computed. With no desired motion maxPenetration stays 0, and that is
    // what keeps the push from being applied.
    EXPECT_NE(movement.correction, FPVector2::Zero);
    EXPECT_EQ(actor->KCC.correction, FPVector2::Zero);
    EXPECT_EQ(actor->Transform2D.Position, FPVector2(4.2_FP, 0_FP));
}

TEST_F(Mover, CorrectionFollowsThePenetrationFound) {
    struct Case {
        FP penetration;
        int mode;  // 0 none, 1 gentle, 2 full
    };
    // The limits are bracketed by these values: 0.1 itself gives no correction, the gentle one
    // covers 0.15 and 0.2, and by 0.3 the full one applies.
    const Case cases[] = {{0.1_FP, 0}, {0.15_FP, 1}, {0.2_FP, 1}, {0.3_FP, 2}};
    for (const Case& c : cases) {
        // A new actor for each case starts without velocity or correction left by the case before.
        // At x = 0 it is clear of both walls.
        Actor* actor = AddActor({0_FP, 10_FP});
        KCCMovementData movement;
        // The push is the same in every case, so only maxPenetration can decide how much of it is
        // applied.
        movement.correction = {-0.3_FP, 0_FP};
        movement.maxPenetration = c.penetration;
        kcc->SteerAndMove(*frame, actor->EntityRef(), movement);
        const FPVector2 expected = c.mode == 0   ? FPVector2::Zero
                                   : c.mode == 1 ? movement.correction * (frame->DeltaTime() * kcc->correctionSpeed)
                                                 : movement.correction;
        EXPECT_EQ(actor->KCC.correction, expected) << "penetration " << c.penetration.ToString();
        EXPECT_EQ(actor->Transform2D.Position, FPVector2(0_FP, 10_FP) + expected);
    }
}

TEST_F(Mover, WalkingIntoTheWallDeepEnoughIsPushedOutGently) {
    Actor* actor = AddActor({4.15_FP, 0_FP});  // 0.15 into the wall
    const KCCMovementData movement = kcc->Move(*frame, actor->EntityRef(), {2_FP, 0_FP});
    EXPECT_NEAR(movement.maxPenetration.ToDoubleForDisplay(), 0.15, 0.001);
    EXPECT_EQ(actor->KCC.correction, movement.correction * (frame->DeltaTime() * kcc->correctionSpeed));
    // Head-on, the wall cancels the whole desired motion, so the only displacement left is the
    // push towards -X.
    EXPECT_LT(actor->Transform2D.Position.X, 4.15_FP);
}

TEST_F(Mover, ADestroyedStaticPropIsWalkedThroughALiveOneBlocks) {
    Actor* actor = AddActor({-4.1_FP, 0_FP});
    // Id 1 counts as a static destructible only while the maximum is at least 1.
    frame->Global()->maxStaticDestructibles = 1;
    EXPECT_EQ(Raw(actor, {-2_FP, 0_FP}).motion, FPVector2::Zero);
    // Bits count from 0 and ids from 1, so bit 0 disables id 1. After that the prop gives neither
    // blocking nor correction.
    frame->Global()->disabledStaticDestructibles.Set(0);
    EXPECT_EQ(Raw(actor, {-2_FP, 0_FP}).motion, FPVector2(-2_FP, 0_FP));
    EXPECT_EQ(Raw(actor, {-2_FP, 0_FP}).correction, FPVector2::Zero);
}

TEST_F(Mover, LiveMovablePropsAreTouchedNearestFirstBrokenAndExcludedOnesPassed) {
    Actor* actor = AddActor({0_FP, 0_FP});
    // The farther prop is created first, so the expected order can't come from creation order. The
    // broken one, at 0.85, lies between the two distances and would show up as a third entry if it
    // were touched.
    DynamicDestructible* far = AddProp({0_FP, 0.9_FP}, true);
    DynamicDestructible* near = AddProp({0_FP, -0.8_FP}, true);
    DynamicDestructible* broken = AddProp({0.85_FP, 0_FP}, false);
    Raw(actor, {0_FP, 1_FP});
    // The entries are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(recorder->Touched.size(), 2u);
    EXPECT_EQ(recorder->Touched[0].first, actor->EntityRef());
    EXPECT_EQ(recorder->Touched[0].second, near->EntityRef());
    EXPECT_EQ(recorder->Touched[1].second, far->EntityRef());
    (void)broken;

    // Hidden in the far prop: it is passed, and the near one (behind the motion) does not
    // stop the actor.
    recorder->Touched.clear();
    const KCCMovementData hidden = Raw(actor, {0_FP, 1_FP}, far->EntityRef());
    ASSERT_EQ(recorder->Touched.size(), 1u);
    EXPECT_EQ(recorder->Touched[0].second, near->EntityRef());
    EXPECT_EQ(hidden.motion, FPVector2(0_FP, 1_FP));
}

// Id n uses bit n - 1. The two answers are independent: 1024 reads bit 1023 and is disabled
// although it is above the count of 3, while 0, -1 and 1025 are neither.
TEST(ZudiduUtils, OnlyIdsOneToTheCountAreStaticDestructibles) {
    Testing::MatchFrameFixture fixture;
    Frame& f = fixture.Start({}, {std::make_shared<ActorDestructibleRecorder>()});
    f.Global()->maxStaticDestructibles = 3;
    f.Global()->disabledStaticDestructibles.Set(0);
    f.Global()->disabledStaticDestructibles.Set(1023);
    struct Case {
        int32_t id;
        bool destructible;
        bool disabled;
    };
    const Case cases[] = {{-1, false, false}, {0, false, false}, {1, true, true},     {2, true, false},
                          {3, true, false},   {4, false, false}, {1024, false, true}, {1025, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZudiduUtils::IsStaticADestructible(f, c.id), c.destructible) << "id " << c.id;
        EXPECT_EQ(ZudiduUtils::IsDestructibleDisabled(f, c.id), c.disabled) << "id " << c.id;
    }
}

}  // namespace
}  // namespace Match
