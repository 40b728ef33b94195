/*
 * Checks the queries of the physics world: overlaps, raycasts, linecasts and the collections that
 * hold their hits. A fake host supplies static walls and a list of bodies, and the queries read
 * both through the world it returns. The list of bodies is kept between calls, whereas a listed
 * body's position and enabled flag are read live, and several tests hold one side of that split.
 * Expected points and distances follow from the placed shapes, such as a wall centred at 3 with
 * half width 0.5 whose near face is at 2.5.
 */
#include <gtest/gtest.h>

#include "platform/sim/FPMath.h"
#include "tests/platform/sim/FakePhysicsHost.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

using namespace Testing;

// Takes a layer index, which tests get from the host by name. The fields are set after creation
// because the factory has no layer parameter.
DynamicBody Kinematic(FP radius, int32_t layer) {
    DynamicBody body = DynamicBody::CreateKinematic(Shape2DConfig::Circle(radius));
    body.Layer = layer;
    return body;
}

DynamicBody Dynamic(const Shape2DConfig& shape, int32_t layer, bool trigger = false) {
    DynamicBody body = DynamicBody::CreateDynamic(shape, FP::One, trigger);
    body.Layer = layer;
    return body;
}

// A new fixture object is made for each test, so walls and bodies do not carry over.
class PhysicsQueries : public ::testing::Test {
protected:
    FakePhysicsHost host;
};

TEST_F(PhysicsQueries, CircleOverlapFindsWallAndPropSortedByDistance) {
    // The near face is at 3 - 0.5 = 2.5, within the query radius of 4.
    host.SetStatics({Wall({FP::FromInt(3), FP::Zero}, {FP::Half, FP::FromInt(5)}, 40)});
    host.Add(DynamicDestructibleType, 7, {FP::FromInt(-2), FP::Zero}, Dynamic(Shape2DConfig::Circle(FP::Half), host.Layer("Props")));

    HitCollection2D hits = host.Physics().OverlapCircle(FPVector2::Zero, FP::FromInt(4), host.Mask({"Walls", "Props"}));
    ASSERT_EQ(hits.Count(), 2);
    // Query order: statics, then bodies.
    EXPECT_TRUE(hits[0].IsStatic());
    // Without this the wall would stay first. By distance from the origin the prop at 1.5 comes
    // before the wall at 2.5.
    hits.Sort(FPVector2::Zero);
    EXPECT_EQ(hits[0].Entity, (EntityId{7, 1, DynamicDestructibleType}));
    // A hit is either a body or a static: body hits leave the static id at 0, and static hits
    // carry an invalid entity.
    EXPECT_EQ(hits[0].StaticColliderId, 0);
    EXPECT_EQ(hits[0].Point, (FPVector2{-1.5_FP, FP::Zero}));
    // The normal points from the shape hit back towards the query centre: the prop lies to the
    // left, so its normal points right.
    EXPECT_EQ(hits[0].Normal, FPVector2::Right);
    EXPECT_FALSE(hits[1].Entity.IsValid());
    EXPECT_EQ(hits[1].StaticColliderId, 40);
    EXPECT_EQ(hits[1].Point, (FPVector2{2.5_FP, FP::Zero}));
    EXPECT_EQ(hits[1].Normal, FPVector2::Left);
}

// A collection keeps its first hits inside itself and the rest on the heap: across that
// limit the hits stay in order, a sort stays stable, a copy is equal and Clear empties it.
TEST(HitCollection, KeepsOrderAcrossItsInlineRoom) {
    HitCollection2D hits;
    // Well past the inline room, so the hits spill onto the heap and the collection has to grow
    // further.
    const int32_t count = HitCollection2D::InlineCapacity * 2 + 3;
    for (int32_t i = 0; i < count; ++i) {
        Hit2D hit;
        hit.StaticColliderId = i;
        // Only four distinct distances, which leaves many ties for the stable sort to keep in
        // order.
        hit.Point = {FP::FromInt(i % 4), FP::Zero};
        hits.Add(hit);
    }
    ASSERT_EQ(hits.Count(), count);
    for (int32_t i = 0; i < count; ++i) {
        ASSERT_EQ(hits[i].StaticColliderId, i);
    }
    // Copied before the sort, so the checks further down also show that sorting one collection
    // leaves its copy alone.
    const HitCollection2D copy = hits;
    hits.Sort(FPVector2::Zero);
    for (int32_t i = 1; i < count; ++i) {
        // The points lie on the positive X axis, so X is the distance from the origin. Equal
        // distances must keep the order in which they were added, which the ids record.
        const bool ordered = hits[i - 1].Point.X < hits[i].Point.X ||
                             (hits[i - 1].Point.X == hits[i].Point.X && hits[i - 1].StaticColliderId < hits[i].StaticColliderId);
        ASSERT_TRUE(ordered) << i;
    }
    ASSERT_EQ(copy.Count(), count);
    EXPECT_EQ(copy[count - 1].StaticColliderId, count - 1);
    hits.Truncate(2);
    EXPECT_EQ(hits.Count(), 2);
    hits.Clear();
    EXPECT_TRUE(hits.Empty());
    // Adding after Clear has to start again at index 0.
    hits.Add(copy[5]);
    EXPECT_EQ(hits[0].StaticColliderId, 5);
}

TEST_F(PhysicsQueries, LayerMaskAndTriggerOptionChooseWhatIsFound) {
    host.SetStatics({Wall({FP::FromInt(3), FP::Zero}, {FP::Half, FP::One}, 40)});
    host.Add(ActorType, 0, {FP::One, FP::Zero}, Kinematic(FP::Half, host.Layer("Hitboxes")));
    // A trigger large enough to contain the whole query circle, so it is found whenever its layer
    // and the options allow it.
    host.Add(RoomTriggerType, 0, FPVector2::Zero, Dynamic(Shape2DConfig::Box({FP::FromInt(10), FP::FromInt(10)}), host.Layer("Rooms"), true));
    PhysicsWorld2D& physics = host.Physics();
    const FP radius = FP::FromInt(5);

    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, radius, host.Mask({"Hitboxes"})).Count(), 1);
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, radius, host.Mask({"Walls"})).Count(), 1);
    // The wall, the actor and the room trigger. Leaving out triggers or statics below removes one
    // of the three each time.
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, radius, PhysicsWorld2D::AllLayers).Count(), 3);
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, radius, PhysicsWorld2D::AllLayers, QueryOptions::WithoutTriggers()).Count(), 2);
    QueryOptions noStatics;
    noStatics.HitStatics = false;
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, radius, PhysicsWorld2D::AllLayers, noStatics).Count(), 2);
    HitCollection2D triggers = physics.OverlapCircle(FPVector2::Zero, radius, host.Mask({"Rooms"}));
    ASSERT_EQ(triggers.Count(), 1);
    // Naming a trigger's layer is enough to find it, since triggers are included unless the
    // options say otherwise.
    EXPECT_TRUE(triggers[0].IsTrigger);
}

TEST_F(PhysicsQueries, DisabledBodyIsNeverFound) {
    // Keeps a reference into the host, so that the body can be switched off in place later on.
    FakeBody& prop = host.Add(DynamicDestructibleType, 0, FPVector2::Zero, Dynamic(Shape2DConfig::Circle(FP::One), host.Layer("Props")));
    PhysicsWorld2D& physics = host.Physics();
    // Makes sure the body can be found at first; without this the zeros below would prove nothing.
    ASSERT_EQ(physics.OverlapCircle(FPVector2::Zero, FP::One, PhysicsWorld2D::AllLayers).Count(), 1);

    // Switched off after the body list was read: seen at once.
    prop.Body.Enabled = false;
    // Each kind of query is asked in turn, so that none of them can skip the enabled check
    // unnoticed.
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, FP::One, PhysicsWorld2D::AllLayers).Count(), 0);
    EXPECT_EQ(physics.OverlapBox(FPVector2::Zero, {FP::One, FP::One}, FP::Zero, PhysicsWorld2D::AllLayers).Count(), 0);
    EXPECT_FALSE(physics.Raycast({FP::FromInt(-5), FP::Zero}, FPVector2::Right, FP::FromInt(10), PhysicsWorld2D::AllLayers));
    EXPECT_EQ(physics.LinecastAll({FP::FromInt(-5), FP::Zero}, {FP::FromInt(5), FP::Zero}, PhysicsWorld2D::AllLayers).Count(), 0);
    // Asks once more after a step, so that a fresh read of the bodies does not bring the disabled
    // one back.
    host.Step();
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, FP::One, PhysicsWorld2D::AllLayers).Count(), 0);
}

TEST_F(PhysicsQueries, MovedAndSwitchedBodiesAreSeenLiveWithinATick) {
    FakeBody& actor = host.Add(ActorType, 0, FPVector2::Zero, Kinematic(FP::Half, host.Layer("Hitboxes")));
    FakeBody& door = host.Add(DoorType, 0, {FP::FromInt(20), FP::Zero},
                              Dynamic(Shape2DConfig::Box({FP::Half, FP::Two}), host.Layer("Props"), true));
    // Off during the step and on afterwards: the door can be found later only if disabled bodies
    // stay in the list and are filtered at query time.
    door.Body.Enabled = false;
    host.Step();
    // The rules move the actor far away and open the door in the same tick.
    actor.Transform.Position = {FP::FromInt(50), FP::FromInt(50)};
    door.Body.Enabled = true;
    PhysicsWorld2D& physics = host.Physics();
    EXPECT_EQ(physics.OverlapCircle({FP::FromInt(50), FP::FromInt(50)}, FP::One, PhysicsWorld2D::AllLayers).Count(), 1);
    // The old position must be empty as well; a cached position would still give a hit here.
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, FP::One, PhysicsWorld2D::AllLayers).Count(), 0);
    EXPECT_EQ(physics.OverlapCircle({FP::FromInt(20), FP::Zero}, FP::One, PhysicsWorld2D::AllLayers).Count(), 1);
}

// Rotation and axis must agree, since the box is turned by one and the actors are placed along the
// other. For a rotation of -90 degrees, (-sin r, cos r) is (1, 0), which is Right.
struct SweepCase {
    const char* name;
    FP rotation;        // the projectile's rotation; its facing is (-sin r, cos r)
    FPVector2 axis;     // that facing
    bool farListedFirst;
};

class PhysicsBoxSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(PhysicsBoxSweep, FindsTheNearerOfTwoActorsFirst) {
    const SweepCase& c = GetParam();
    FakePhysicsHost host;
    const int32_t hitboxes = host.Layer("Hitboxes");
    // The near actor has index 2 and the far one index 1, so sorting by index in place of distance
    // would give the wrong order.
    const FPVector2 nearPos = c.axis * FP::FromInt(2);
    const FPVector2 farPos = c.axis * FP::FromInt(5);
    if (c.farListedFirst) {
        host.Add(ActorType, 1, farPos, Kinematic(FP::Half, hitboxes));
        host.Add(ActorType, 2, nearPos, Kinematic(FP::Half, hitboxes));
    } else {
        host.Add(ActorType, 2, nearPos, Kinematic(FP::Half, hitboxes));
        host.Add(ActorType, 1, farPos, Kinematic(FP::Half, hitboxes));
    }
    // A shot flying 8 from the origin: a box of half sizes (0.1, 4) centred half way.
    const FPVector2 previous = FPVector2::Zero;
    // The box is centred at 4 along the axis with half length 4, so it covers 0 to 8 and reaches
    // both actors, at 2 and 5.
    const FPVector2 delta = c.axis * FP::FromInt(8);
    HitCollection2D hits = host.Physics().OverlapBox(previous + delta / 2, {0.1_FP, FP::FromInt(4)}, c.rotation,
                                                     host.Mask({"Hitboxes"}));
    ASSERT_EQ(hits.Count(), 2);
    // Sorted from where the shot started. Both actors are inside one box, so the overlap by itself
    // does not say which was passed first.
    hits.Sort(previous);
    EXPECT_EQ(hits[0].Entity.Index, 2);
    EXPECT_EQ(hits[1].Entity.Index, 1);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rotations, PhysicsBoxSweep,
                         ::testing::Values(SweepCase{"Up", FP::Zero, FPVector2::Up, false},
                                           SweepCase{"UpFarFirst", FP::Zero, FPVector2::Up, true},
                                           SweepCase{"RightFarFirst", -FP::PiOver2, FPVector2::Right, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueries, RaycastReturnsTheFirstObstaclePoint) {
    // The farther wall is listed first, so returning the first wall found instead of the nearest
    // would give id 41.
    host.SetStatics({Wall({FP::FromInt(8), FP::Zero}, {FP::Half, FP::FromInt(3)}, 41),
                     Wall({FP::FromInt(5), FP::Zero}, {FP::Half, FP::FromInt(3)}, 42)});
    PhysicsWorld2D& physics = host.Physics();
    // The direction has length 3 on purpose. The cast distance must still come out as 5 - 0.5 =
    // 4.5 world units, not the 1.5 that counting in direction lengths would give.
    const std::optional<Hit2D> hit = physics.Raycast(FPVector2::Zero, {FP::FromInt(3), FP::Zero}, FP::FromInt(10), host.Mask({"Walls"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->StaticColliderId, 42);
    EXPECT_EQ(hit->Point, (FPVector2{4.5_FP, FP::Zero}));
    EXPECT_EQ(hit->Normal, FPVector2::Left);
    EXPECT_EQ(hit->CastDistance, 4.5_FP);
    // Too short, or along the other way: nothing.
    EXPECT_FALSE(physics.Raycast(FPVector2::Zero, FPVector2::Right, FP::FromInt(4), host.Mask({"Walls"})));
    EXPECT_FALSE(physics.Raycast(FPVector2::Zero, FPVector2::Left, FP::FromInt(10), host.Mask({"Walls"})));
    // A zero direction has no line to follow and gives no hit.
    EXPECT_FALSE(physics.Raycast(FPVector2::Zero, FPVector2::Zero, FP::FromInt(10), host.Mask({"Walls"})));
    // A ray starting inside a wall hits at its start.
    const std::optional<Hit2D> inside = physics.Raycast({FP::FromInt(5), FP::Zero}, FPVector2::Right, FP::One, host.Mask({"Walls"}));
    ASSERT_TRUE(inside);
    // With no surface to cross on the way in, the distance is 0 and the hit point is the start
    // itself.
    EXPECT_EQ(inside->CastDistance, FP::Zero);
    EXPECT_EQ(inside->Point, (FPVector2{FP::FromInt(5), FP::Zero}));
}

TEST_F(PhysicsQueries, RaycastHitsCirclesAndTurnedBoxes) {
    host.Add(ActorType, 0, {FP::FromInt(6), FP::Zero}, Kinematic(FP::One, host.Layer("Hitboxes")));
    // A square turned by 45 degrees at (0, 4): its corner points down at (0, 4 - sqrt 2).
    host.SetStatics({Wall({FP::Zero, FP::FromInt(4)}, {FP::One, FP::One}, 43, FP::Pi / 4)});
    PhysicsWorld2D& physics = host.Physics();
    const std::optional<Hit2D> actor = physics.Raycast(FPVector2::Zero, FPVector2::Right, FP::FromInt(10), PhysicsWorld2D::AllLayers);
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->Entity.Type, ActorType);
    // Centre 6 less radius 1.
    EXPECT_EQ(actor->Point, (FPVector2{FP::FromInt(5), FP::Zero}));
    EXPECT_EQ(actor->Normal, FPVector2::Left);
    const std::optional<Hit2D> corner = physics.Raycast(FPVector2::Zero, FPVector2::Up, FP::FromInt(10), PhysicsWorld2D::AllLayers);
    ASSERT_TRUE(corner);
    // About 2.586. The tolerance covers the rounding of the angle and of the rotation in fixed
    // point.
    EXPECT_NEAR(corner->CastDistance.ToDoubleForDisplay(), 4.0 - 1.41421356, 0.001);
}

TEST_F(PhysicsQueries, LinecastCountsEveryHitInDistanceOrder) {
    // Listed far wall first, so the order of the hits has to come from distance and not from the
    // list.
    host.SetStatics({Wall({FP::FromInt(7), FP::Zero}, {FP::Half, FP::One}, 44), Wall({FP::FromInt(3), FP::Zero}, {FP::Half, FP::One}, 45)});
    host.Add(ActorType, 0, {FP::FromInt(5), FP::Zero}, Kinematic(FP::Half, host.Layer("Hitboxes")));
    host.Add(RoomTriggerType, 0, FPVector2::Zero, Dynamic(Shape2DConfig::Box({FP::FromInt(20), FP::FromInt(20)}), host.Layer("Rooms"), true));
    PhysicsWorld2D& physics = host.Physics();
    const FPVector2 start = FPVector2::Zero;
    const FPVector2 end{FP::FromInt(10), FP::Zero};

    HitCollection2D all = physics.LinecastAll(start, end, PhysicsWorld2D::AllLayers);
    // Entry distances are 0 for the room trigger, 2.5 for wall 45, 4.5 for the actor and 6.5 for
    // wall 44.
    ASSERT_EQ(all.Count(), 4);
    EXPECT_EQ(all[0].Entity.Type, RoomTriggerType);  // starts inside the room trigger
    EXPECT_EQ(all[1].StaticColliderId, 45);
    EXPECT_EQ(all[2].Entity.Type, ActorType);
    EXPECT_EQ(all[3].StaticColliderId, 44);
    EXPECT_EQ(physics.LinecastAll(start, end, PhysicsWorld2D::AllLayers, QueryOptions::WithoutTriggers()).Count(), 3);
    // The line stops at 4, beyond the wall at 2.5 but short of the actor at 4.5.
    EXPECT_EQ(physics.LinecastAll(start, {FP::FromInt(4), FP::Zero}, host.Mask({"Walls", "Hitboxes"})).Count(), 1);
    // A line of no length hits nothing, even though its point lies inside the room trigger.
    EXPECT_EQ(physics.LinecastAll(start, start, PhysicsWorld2D::AllLayers).Count(), 0);
    const std::optional<Hit2D> first = physics.Linecast(start, end, host.Mask({"Walls", "Hitboxes"}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->StaticColliderId, 45);

    // The counting form finds the same hits, less the excepted body (statics always count).
    const EntityId actor = all[2].Entity;
    EXPECT_EQ(physics.LinecastCount(start, end, PhysicsWorld2D::AllLayers), 4);
    // Four hits less the trigger and less the excepted actor leaves the two walls.
    EXPECT_EQ(physics.LinecastCount(start, end, PhysicsWorld2D::AllLayers, QueryOptions::WithoutTriggers(), actor), 2);
    // The mask already rules the actor out, so excepting it must not lower the count a second
    // time.
    EXPECT_EQ(physics.LinecastCount(start, end, host.Mask({"Walls"}), {}, actor), 2);
    EXPECT_EQ(physics.LinecastCount(start, start, PhysicsWorld2D::AllLayers), 0);
}

// More hits than a collection keeps inline are counted like the ones LinecastAll returns.
TEST_F(PhysicsQueries, LinecastCountTakesMoreHitsThanACollectionKeepsInline) {
    const int32_t walls = HitCollection2D::InlineCapacity + 9;
    std::vector<StaticCollider2D> statics;
    for (int32_t i = 0; i < walls; ++i) {
        // Centres at 1, 3, 5 and so on with half width 0.5 leave a gap of 1 between neighbours, so
        // each wall is a separate hit.
        statics.push_back(Wall({FP::FromInt(2 * i + 1), FP::Zero}, {FP::Half, FP::One}, 100 + i));
    }
    host.SetStatics(statics);
    // Two past the last centre at 2 * walls - 1, so the line passes right through the last wall.
    const FPVector2 end{FP::FromInt(2 * walls + 1), FP::Zero};
    PhysicsWorld2D& physics = host.Physics();
    EXPECT_EQ(physics.LinecastAll(FPVector2::Zero, end, PhysicsWorld2D::AllLayers).Count(), walls);
    EXPECT_EQ(physics.LinecastCount(FPVector2::Zero, end, PhysicsWorld2D::AllLayers), walls);
}

TEST_F(PhysicsQueries, NewBodiesAreFoundAfterInvalidate) {
    host.Step();
    // Put straight into the host's lists, bypassing Add, so that nothing tells the physics world
    // about the new body.
    host.Bodies.push_back(FakeBody{EntityId{0, 1, PickupType}, Transform2D{FPVector2::Zero, FP::Zero},
                                   Dynamic(Shape2DConfig::Circle(FP::Half), host.Layer("PickupPhysics"))});
    // The index of the new body, which is the only one in the host.
    host.Order.push_back(0);
    PhysicsWorld2D& physics = host.Physics();
    // The world still works from the list it read before. Moves and switches are seen live, but an
    // added body needs Invalidate.
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, FP::One, PhysicsWorld2D::AllLayers).Count(), 0);
    physics.Invalidate();
    EXPECT_EQ(physics.OverlapCircle(FPVector2::Zero, FP::One, PhysicsWorld2D::AllLayers).Count(), 1);
}

TEST(PhysicsShapes, BroadRadiusHoldsTheWholeShape) {
    EXPECT_EQ(Shape2DConfig::Circle(0.75_FP).BroadRadius, 0.75_FP);
    // Half the diagonal of the box: 3 and 4 give 5, plus one smallest step so that rounding cannot
    // leave a corner outside.
    EXPECT_EQ(Shape2DConfig::Box({FP::FromInt(3), FP::FromInt(4)}).BroadRadius, FP::FromInt(5) + FP::Epsilon);
    Shape2DConfig fromFile;
    fromFile.ShapeType = Shape2DType::Box;
    fromFile.BoxExtents = {FP::One, FP::One};
    // Setting the fields directly does not update the radius; it stays 0 until something computes
    // it.
    EXPECT_EQ(fromFile.BroadRadius, FP::Zero);
    // Creating a body fills in the radius, here the square root of 2 plus the margin, so a shape
    // with a stale radius can be passed in.
    EXPECT_EQ(DynamicBody::CreateKinematic(fromFile).Shape.BroadRadius, FPVector2::One.Magnitude() + FP::Epsilon);
    // A default shape has no extent, so its radius is 0, without the margin a box gets.
    EXPECT_EQ(Shape2DConfig{}.ComputeBroadRadius(), FP::Zero);
}

}  // namespace
}  // namespace Lockstep
