/*
 * Places one seeker and a few candidates in a frame and checks whom he aims at. InsideLOSCone
 * judges a single candidate and returns its offset from the line of fire; FindTarget weighs actors
 * against props and leaves its result in the seeker's actorTarget and dynamicTarget. The tests run
 * no ticks, so after moving or changing a candidate they call FindTarget again, and old targets
 * stay in the two fields until then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/sim/systems/actors/ActorFixture.h"

namespace Match {
namespace {

using Testing::ActorFixture;

// A human seeker at the origin facing +Y with the Tonfa: a cone from 0.5 wide at him to 2
// wide 10 ahead.
class ActorAim : public ActorFixture {
protected:
    // Placing comes last because it sets the position and rotation the seeker got on joining to
    // the origin and zero. Rotation zero faces +Y, so in the cone and target tests y is the
    // distance ahead and x the distance from the line.
    void SetUp() override {
        ActorFixture::SetUp();
        Start();
        seeker = Join(0);
        Place(seeker, {FP::Zero, FP::Zero});
    }
    static void Place(Actor* actor, FPVector2 position) {
        actor->Transform2D.Position = position;
        actor->Transform2D.Rotation = FP::Zero;
    }
    Actor* Inmate(FPVector2 position) { return AddBot(position); }
    Actor* Cop(FPVector2 position) { return AddBot(position, "copAIData", ACTOR_TYPE::COP); }
    // A room whose one trigger covers the square of side 40 around the origin.
    Room* RoomAround() {
        Room* room = frame->CreateRoom();
        RoomTrigger* trigger = frame->CreateRoomTrigger();
        // Box takes half the side lengths, hence 20 for a side of 40. Trigger and room refer to
        // each other, and both links are set here by hand.
        trigger->DynamicBody.Shape = Lockstep::Shape2DConfig::Box({20_FP, 20_FP});
        trigger->Fields.room = room->EntityRef();
        *room->Fields.triggers(0) = trigger->EntityRef();
        return room;
    }
    // The index decides whether the prop can explode: in these tests 1 does and 2 does not. The
    // prop is appended to the room's list of targetable props and the count goes up with it; a
    // prop left out of that list would not be entered as targetable in the room.
    DynamicDestructible* Prop(Room* room, int32_t index, FPVector2 position, FP beforeActor) {
        DynamicDestructible* prop = frame->CreateDynamicDestructible();
        prop->Fields.index = index;
        prop->Fields.alive = true;
        prop->Fields.maxDistToTargetBeforeActor = beforeActor;
        prop->Transform2D.Position = position;
        *room->Fields.destructiblesTargetable(room->Fields.numberOfTargettableDynamics++) = prop->EntityRef();
        return prop;
    }
    // The targets as plain references (none when empty).
    EntityRef ActorTarget() const { return Plain(seeker->Fields.actorTarget); }
    EntityRef DynamicTarget() const { return Plain(seeker->Fields.dynamicTarget); }
    template <class R>
    static EntityRef Plain(R ref) {
        // The typed None is tested before the conversion, so an empty target compares equal to
        // EntityRef::None whatever the conversion would make of it.
        return ref == R::None ? EntityRef::None : EntityRef(ref);
    }

    Actor* seeker = nullptr;
};

// The offset is an unsigned distance to the line of fire as a segment that starts at the seeker. A
// target at x -0.4 has offset 0.4, and one straight behind him at y -1 has offset 1, its distance
// to the segment's start, not 0. It is expected for targets outside the cone too.
struct ConeCase {
    const char* name;
    FPVector2 target;
    bool inside;
    FP offset;
};

class ActorAimCone : public ActorAim, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(ActorAimCone, TheConeWidensFromNearToFarAlongTheLineOfFire) {
    const ConeCase c = GetParam();
    Actor* target = Inmate(c.target);
    FP offset;
    EXPECT_EQ(ActorSystem::InsideLOSCone(*frame, *seeker, target, nullptr, offset), c.inside);
    EXPECT_EQ(offset, c.offset);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActorAimCone,
                         ::testing::Values(ConeCase{"InsideHalfway", {1.2_FP, 5_FP}, true, 1.2_FP},
                                           // 1.25 wide halfway
                                           ConeCase{"OnTheEdgeHalfway", {1.25_FP, 5_FP}, false, 1.25_FP},
                                           // strictly inside only
                                           ConeCase{"InsideNearOnTheLeft", {-0.4_FP, FP::Zero}, true, 0.4_FP},
                                           ConeCase{"OutsideNear", {0.5_FP, FP::Zero}, false, 0.5_FP},
                                           ConeCase{"InsideFar", {1.9_FP, 10_FP}, true, 1.9_FP},
                                           ConeCase{"Behind", {FP::Zero, -FP::One}, false, FP::One}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorAim, TheCandidateNearestTheLineWinsHoweverFarAndNothingInTheConeClearsBoth) {
    Actor* near = Inmate({0.3_FP, 2_FP});
    Actor* far = Inmate({0.1_FP, 8_FP});
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), far->EntityRef());
    EXPECT_EQ(DynamicTarget(), EntityRef::None);

    Place(near, {5_FP, 2_FP});
    Place(far, {5_FP, 8_FP});
    // A leftover prop target is planted here, and the first search left an actor target, so the
    // test shows that a search without result clears both fields.
    seeker->Fields.dynamicTarget = EntityRefDynamicDestructible(3, 2);
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), EntityRef::None);
    EXPECT_EQ(DynamicTarget(), EntityRef::None);
}

TEST_F(ActorAim, NothingBeyondTheFirstWallCounts) {
    // The test map's wall stands across x 97..103 with its face at y 2.5.
    Place(seeker, {100_FP, FP::Zero});
    Actor* behind = Inmate({100.2_FP, 5_FP});
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), EntityRef::None);
    // The new place has the same 0.2 offset from the line, well inside the cone, so the wall is
    // the only thing that changed between the two searches.
    Place(behind, {100.2_FP, 2_FP});
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), behind->EntityRef());
}

TEST_F(ActorAim, ACopAimsOnlyAtInmatesAnInmateAtBothAndNobodyAtTheHiddenOrTheDead) {
    Actor* cop = Cop({FP::Zero, 3_FP});
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), cop->EntityRef());

    // Only the seeker's type changes; his place and weapon stay. The cop 3 ahead is no longer a
    // target, and the inmate added next is found although the cop stands in front of him on the
    // same line.
    seeker->Fields.actorType = ACTOR_TYPE::COP;
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), EntityRef::None);

    Actor* inmate = Inmate({FP::Zero, 4_FP});
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), inmate->EntityRef());

    inmate->Fields.hiddingPlace = frame->CreateDynamicDestructible()->EntityRef();
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), EntityRef::None);
    // The hiding place is cleared again so that death alone explains the next empty result.
    inmate->Fields.hiddingPlace = EntityRef::None;
    inmate->Fields.alive = false;
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), EntityRef::None);
}

TEST_F(ActorAim, AnExplosivePropCloseEnoughBeatsAnActorStandingOnTheLine) {
    Room* room = RoomAround();
    // The barrel is about 3 away, within its limit of 10, so it wins with an offset of 0.2 against
    // the actor's 0. Inside that limit the offsets are not weighed against each other.
    DynamicDestructible* barrel = Prop(room, 1, {0.2_FP, 3_FP}, 10_FP);
    Inmate({FP::Zero, 2_FP});
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(DynamicTarget(), barrel->EntityRef());
    EXPECT_EQ(ActorTarget(), EntityRef::None);
}

TEST_F(ActorAim, AFartherPropStaysTheTargetUnlessAnActorScoresStrictlyBetter) {
    Room* room = RoomAround();
    // Points a quarter and half way along the line: both exactly on it, the same score 0.
    DynamicDestructible* barrel = Prop(room, 1, {FP::Zero, 5_FP}, FP::One);
    Actor* inmate = Inmate({FP::Zero, 2.5_FP});
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(DynamicTarget(), barrel->EntityRef());
    EXPECT_EQ(ActorTarget(), EntityRef::None);

    // At 5 away the barrel is beyond its limit of 1, so the offsets decide. Moved 0.2 off the line
    // it loses to the actor at 0, whereas the tie before went to the prop.
    barrel->Transform2D.Position = {0.2_FP, 5_FP};
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(ActorTarget(), inmate->EntityRef());
    EXPECT_EQ(DynamicTarget(), EntityRef::None);
}

TEST_F(ActorAim, APropThatCannotExplodeIsNeverTargeted) {
    Room* room = RoomAround();
    // Distance, limit and position on the line all favour this prop and nothing competes with it,
    // so its index is the one reason for it to be refused.
    Prop(room, 2, {FP::Zero, 3_FP}, 10_FP);
    ActorSystem::FindTarget(*frame, seeker);
    EXPECT_EQ(DynamicTarget(), EntityRef::None);
}

}  // namespace
}  // namespace Match
