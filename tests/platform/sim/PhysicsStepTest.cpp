/*
 * Runs the 2D physics step on hand-placed bodies held by a fake host and checks what it reports
 * and where it leaves them. A test fills the host with bodies, static colliders and materials,
 * calls Step, then reads the contact lists and actor pairs the host recorded during the callbacks.
 * Those lists keep growing from step to step, so a count covers the steps since the test began or
 * last cleared the list. Tests also change bodies, settings or filters between steps. Expected
 * positions and speeds are built from the same fixed-point operations where equality must be
 * exact, and the last test pins a long run to one hash.
 */
#include <gtest/gtest.h>

#include "platform/sim/Crc64.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/PhysicsSystem2D.h"
#include "tests/platform/sim/FakePhysicsHost.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

using namespace Testing;

// Takes the body by value and returns the changed copy, so a Create call can be wrapped in place
// and a body passed by name keeps its own layer.
DynamicBody OnLayer(DynamicBody body, int32_t layer) {
    body.Layer = layer;
    return body;
}

// Each TEST_F gets a fresh host, so bodies, settings and recorded contacts do not carry over
// between tests.
class PhysicsStep : public ::testing::Test {
protected:
    DynamicBody Actor() const {
        return OnLayer(DynamicBody::CreateKinematic(Shape2DConfig::Circle(FP::Half)), host.Layer("Hitboxes"));
    }
    // The half extent counts from the centre: the default of two spans -2 to 2 on both axes around
    // the position. The last argument of CreateDynamic makes the body a trigger, which is reported
    // as an overlap and not pushed.
    DynamicBody TriggerBox(const char* layer, FP half = FP::Two) const {
        return OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Box({half, half}), FP::One, true), host.Layer(layer));
    }

    FakePhysicsHost host;
};

// One row of the table: what the actor meets, on which layer, and which of the two is added to the
// host first. The order matters because contacts follow body order, while a pair has to name the
// actor first either way.
struct PairCase {
    const char* name;
    int32_t otherType;
    const char* otherLayer;
    bool actorListedFirst;
    bool expectPair;
};

// Has no host of its own, so the test body builds one and repeats the shapes that the PhysicsStep
// helpers make.
class PhysicsActorPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(PhysicsActorPairs, ActorOverlappingATriggerIsPassedFirstEveryTick) {
    const PairCase& c = GetParam();
    FakePhysicsHost host;
    const DynamicBody actor = OnLayer(DynamicBody::CreateKinematic(Shape2DConfig::Circle(FP::Half)), host.Layer("Hitboxes"));
    const DynamicBody trigger =
        OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Box({FP::Two, FP::Two}), FP::One, true), host.Layer(c.otherLayer));
    // One unit from the trigger's centre, the circle of radius 0.5 reaches x = 1.5, well inside
    // the box edge at 2, so the overlap holds for the whole run without resting on an edge case.
    const FPVector2 at{FP::One, FP::Zero};
    if (c.actorListedFirst) {
        host.Add(ActorType, 3, at, actor);
        host.Add(c.otherType, 1, FPVector2::Zero, trigger);
    } else {
        host.Add(c.otherType, 1, FPVector2::Zero, trigger);
        host.Add(ActorType, 3, at, actor);
    }
    // Three ticks with nothing moving: an overlap that lasts must be reported again on each tick,
    // giving three entries and not a single one on entry.
    host.Step(3);
    if (!c.expectPair) {
        EXPECT_TRUE(host.Pairs.empty());
        return;
    }
    // The sizes are asserted before the loop, since an empty pair list would let the loop pass
    // without checking anything.
    ASSERT_EQ(host.TriggerDynamic.size(), 3u);
    ASSERT_EQ(host.Pairs.size(), 3u);
    // The ids repeat the index passed to Add (3 for the actor, 1 for the other) with 1 as the
    // middle field, so a pair naming the wrong body cannot match.
    const EntityId actorId{3, 1, ActorType};
    const EntityId otherId{1, 1, c.otherType};
    for (const RecordedPair& pair : host.Pairs) {
        EXPECT_TRUE(pair.Trigger);
        EXPECT_EQ(pair.Actor, actorId);
        EXPECT_EQ(pair.Other, otherId);
        // The contact keeps the physics order.
        EXPECT_EQ(pair.ContactA, c.actorListedFirst ? actorId : otherId);
        EXPECT_EQ(pair.ContactB, c.actorListedFirst ? otherId : actorId);
    }
    EXPECT_TRUE(host.CollisionDynamic.empty());
}

// The door row differs from the others in both type and layer, and asserts only that no pair
// arises. The lambda turns the row's name into the test suffix, which gtest requires to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, PhysicsActorPairs,
                         ::testing::Values(PairCase{"ExitAfterActor", ExitType, "Rooms", true, true},
                                           PairCase{"ExitBeforeActor", ExitType, "Rooms", false, true},
                                           PairCase{"RoomTriggerBeforeActor", RoomTriggerType, "Rooms", false, true},
                                           PairCase{"DoorOnPropsLayer", DoorType, "Props", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsStep, TwoActorsMakeNoContactAndNoPair) {
    host.Add(ActorType, 0, FPVector2::Zero, Actor());
    // Two circles of radius 0.5 with centres 0.5 apart overlap by 0.5, so the empty lists come
    // from the rules on which bodies may meet and not from distance.
    host.Add(ActorType, 1, {0.5_FP, FP::Zero}, Actor());
    host.Step();
    EXPECT_TRUE(host.CollisionDynamic.empty());
    EXPECT_TRUE(host.TriggerDynamic.empty());
    EXPECT_TRUE(host.Pairs.empty());
}

TEST_F(PhysicsStep, TriggerLeftBehindStopsReporting) {
    // The reference stays in use after the next Add, so the host has to keep bodies already added
    // in place.
    FakeBody& actor = host.Add(ActorType, 0, FPVector2::Zero, Actor());
    host.Add(ExitType, 0, FPVector2::Zero, TriggerBox("Rooms"));
    host.Step();
    // At x = 10 the circle is far beyond the box edge at 2, so the second step must add nothing.
    actor.Transform.Position = {FP::FromInt(10), FP::Zero};
    host.Step();
    // Back in the middle of the trigger but disabled: position alone would bring the overlap back,
    // so the third step tests the Enabled flag.
    actor.Body.Enabled = false;
    actor.Transform.Position = FPVector2::Zero;
    host.Step();
    // One pair over all three steps, the one from the first.
    EXPECT_EQ(host.Pairs.size(), 1u);
}

TEST_F(PhysicsStep, PushedPickupSlowsBelowSpeedOneAndStopsMoving) {
    PhysicsMaterial material;
    material.LinearDamping = FP::Two;
    // The key 5 has to match the asset reference given to the body below, which is how the step
    // finds this damping.
    host.Materials[5] = material;
    DynamicBody body = DynamicBody::CreateDynamic(Shape2DConfig::Circle(0.3_FP), FP::One, false, AssetRefT<PhysicsMaterial>{5});
    FakeBody& pickup = host.Add(PickupType, 0, FPVector2::Zero, OnLayer(body, host.Layer("PickupNoPhysics")));

    pickup.Body.AddLinearImpulse({FP::FromInt(3), FP::Zero});
    EXPECT_EQ(pickup.Body.Velocity, (FPVector2{FP::FromInt(3), FP::Zero}));  // at once, before any step
    int ticks = 0;
    FP previousX = pickup.Transform.Position.X;
    // The cap of 1000 ticks ends the loop if damping ever stops working, so the test fails on the
    // count and does not hang.
    while (pickup.Body.Velocity.Magnitude() >= FP::One && ticks < 1000) {
        host.Step();
        ++ticks;
        EXPECT_GT(pickup.Transform.Position.X, previousX);
        previousX = pickup.Transform.Position.X;
    }
    // 3 x (1 - 2/60)^n < 1 from n = 33 on.
    EXPECT_EQ(ticks, 33);
    // Landed (disabled as the rules do): the physics moves it no more.
    pickup.Body.Enabled = false;
    // A copy and not a reference, otherwise the later comparison would check the transform against
    // itself. The pickup still has speed left here, so only the disabled flag can hold it in
    // place.
    const Transform2D landed = pickup.Transform;
    host.Step(10);
    EXPECT_EQ(pickup.Transform, landed);
}

TEST_F(PhysicsStep, ImpulseDividesByMassAndSkipsKinematicBodies) {
    DynamicBody heavy = DynamicBody::CreateDynamic(Shape2DConfig::Circle(FP::One), FP::FromInt(4));
    // The impulse is divided by the mass: 2 / 4 adds a speed of 0.5.
    heavy.AddLinearImpulse({FP::FromInt(2), FP::Zero});
    EXPECT_EQ(heavy.Velocity, (FPVector2{FP::Half, FP::Zero}));
    DynamicBody actor = DynamicBody::CreateKinematic(Shape2DConfig::Circle(FP::One));
    actor.AddLinearImpulse({FP::FromInt(2), FP::Zero});
    EXPECT_EQ(actor.Velocity, FPVector2::Zero);
    // A mass of zero is replaced by one on creation, which keeps the division by mass defined.
    EXPECT_EQ(DynamicBody::CreateDynamic(Shape2DConfig::Circle(FP::One), FP::Zero).Mass, FP::One);
}

TEST_F(PhysicsStep, KinematicBodiesAreNeverMovedByThePhysics) {
    DynamicBody actor = Actor();
    // The body is given both reasons to move, a speed of its own and a wall laid right over it. It
    // must neither travel nor be pushed out, and the wall contact is not reported either.
    actor.Velocity = {FP::FromInt(5), FP::Zero};
    FakeBody& a = host.Add(ActorType, 0, FPVector2::Zero, actor);
    host.SetStatics({Wall({FP::Zero, FP::Zero}, {FP::One, FP::One}, 50)});
    host.Step(5);
    EXPECT_EQ(a.Transform.Position, FPVector2::Zero);
    EXPECT_TRUE(host.CollisionStatic.empty());
}

TEST_F(PhysicsStep, StaticContactReportsColliderNormalAndPenetration) {
    host.SetStatics({Wall({FP::FromInt(2), FP::Zero}, {FP::One, FP::FromInt(3)}, 77)});
    // A prop whose circle reaches 0.3 into the wall's left side (x = 1).
    FakeBody& prop = host.Add(DynamicDestructibleType, 4, {0.2_FP, FP::Zero},
                              OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Circle(1.1_FP), FP::One), host.Layer("Props")));
    host.Step();
    ASSERT_EQ(host.CollisionStatic.size(), 1u);
    const StaticContact2D& contact = host.CollisionStatic[0];
    EXPECT_EQ(contact.Collider->Id, 77);
    EXPECT_EQ(contact.Body.Entity, (EntityId{4, 1, DynamicDestructibleType}));
    // The normal points from the wall towards the body, the way the body is pushed out.
    EXPECT_EQ(contact.Normal, FPVector2::Left);
    EXPECT_EQ(contact.Point, (FPVector2{FP::One, FP::Zero}));
    // The centre at 0.2 is 0.8 from the face at x = 1, so a radius of 1.1 goes 0.3 deep. It is
    // written as a difference because the fixed-point literals round separately, and 0.3 alone
    // need not give the same raw value.
    EXPECT_EQ(contact.Penetration, 1.1_FP - 0.8_FP);
    // Pushed out by (penetration - allowance) x correction.
    const FP expected = 0.2_FP - (contact.Penetration - host.Settings.PenetrationAllowance) * host.Settings.PenetrationCorrection;
    EXPECT_EQ(prop.Transform.Position.X, expected);
}

TEST_F(PhysicsStep, IgnoreCollisionOnAStaticContactStopsItsResolution) {
    host.SetStatics({Wall({FP::FromInt(2), FP::Zero}, {FP::One, FP::FromInt(3)}, 78)});
    DynamicBody body = OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Circle(1.1_FP), FP::One), host.Layer("Props"));
    body.Velocity = {FP::One, FP::Zero};
    FakeBody& prop = host.Add(DynamicDestructibleType, 0, {0.2_FP, FP::Zero}, body);
    // The handler runs before the contact is resolved, so a call made inside it can still cancel
    // the push and the change of speed in the same step.
    host.OnCollisionStaticHandler = [](StaticContact2D& contact) { contact.IgnoreCollision(); };
    host.Step();
    ASSERT_EQ(host.CollisionStatic.size(), 1u);
    // Plain motion for one tick, with no correction and no damping mixed in.
    const FP moved = 0.2_FP + FP::One * host.DeltaTime;
    EXPECT_EQ(prop.Transform.Position, (FPVector2{moved, FP::Zero}));
    EXPECT_EQ(prop.Body.Velocity, (FPVector2{FP::One, FP::Zero}));

    // Resolved when not ignored: the approach into the wall is stopped.
    host.OnCollisionStaticHandler = nullptr;
    // The contact is found afresh on each step: ignoring it once does not carry over to this one.
    host.Step();
    EXPECT_EQ(prop.Body.Velocity, FPVector2::Zero);
    EXPECT_LT(prop.Transform.Position.X, moved + host.DeltaTime);
}

TEST_F(PhysicsStep, StaticContactsAreResolvedUnreportedWhenTheSettingIsOff) {
    // Switches off the reporting alone. The prop still has to end left of where it started, which
    // shows that resolution does not depend on the callback.
    host.Settings.RaiseCollisionEventsForStatics = false;
    host.SetStatics({Wall({FP::FromInt(2), FP::Zero}, {FP::One, FP::FromInt(3)}, 80)});
    FakeBody& prop = host.Add(DynamicDestructibleType, 0, {0.2_FP, FP::Zero},
                              OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Circle(1.1_FP), FP::One), host.Layer("Props")));
    host.Step();
    EXPECT_TRUE(host.CollisionStatic.empty());
    EXPECT_LT(prop.Transform.Position.X, 0.2_FP);
}

// Body contacts come in body order wherever the bodies lie, a query made from a callback
// of the search leaves the pairs still to come alone, and a body switched off by a
// callback takes no further pair.
TEST_F(PhysicsStep, BodyContactsComeInBodyOrderWhateverCallbacksDo) {
    // Added first, the actor is body 0 and takes side A in all three contacts. The boxes lie
    // right, left and above, so an order based on position would differ from 1, 2, 3.
    host.Add(ActorType, 0, FPVector2::Zero, Actor());
    host.Add(ExitType, 1, {1.5_FP, FP::Zero}, TriggerBox("Rooms"));
    host.Add(ExitType, 2, {-1.5_FP, FP::Zero}, TriggerBox("Rooms"));
    host.Add(ExitType, 3, {FP::Zero, 0.5_FP}, TriggerBox("Rooms"));
    size_t queries = 0;
    // Runs a second search while the step is still walking through its own results. If both shared
    // one result buffer, the remaining pairs would be lost or replaced.
    host.DynamicFilter = [&](DynamicContact2D&) {
        queries += static_cast<size_t>(
            host.Physics().OverlapCircle({FP::FromInt(40), FP::FromInt(40)}, FP::One, PhysicsWorld2D::AllLayers).Count());
        return true;
    };
    host.Step();
    ASSERT_EQ(host.TriggerDynamic.size(), 3u);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(host.TriggerDynamic[static_cast<size_t>(k)].A.Entity.Index, 0);
        EXPECT_EQ(host.TriggerDynamic[static_cast<size_t>(k)].B.Entity.Index, k + 1);
    }
    // The area around (40, 40) holds no body, so any hit would mean the query picked up results of
    // the step's own search.
    EXPECT_EQ(queries, 0u);
    // Without the clear, the three contacts of the first step would be counted again below.
    host.TriggerDynamic.clear();
    host.DynamicFilter = [&](DynamicContact2D&) {
        // Disables the actor during its first contact. That contact is still kept, because the
        // filter returns true, but the two that would follow must be dropped.
        host.Bodies[0].Body.Enabled = false;
        return true;
    };
    host.Step();
    ASSERT_EQ(host.TriggerDynamic.size(), 1u);
    EXPECT_EQ(host.TriggerDynamic[0].B.Entity.Index, 1);
}

TEST_F(PhysicsStep, ManifoldFilterDropsTheContact) {
    host.SetStatics({Wall({FP::FromInt(2), FP::Zero}, {FP::One, FP::FromInt(3)}, 79)});
    FakeBody& prop = host.Add(DynamicDestructibleType, 0, {0.2_FP, FP::Zero},
                              OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Circle(1.1_FP), FP::One), host.Layer("Props")));
    // Returning false rejects the contact before it is reported or resolved, so the prop keeps its
    // exact starting x even though it overlaps the wall.
    host.StaticFilter = [](StaticContact2D& contact) { return contact.Collider->Id != 79; };
    host.Step();
    EXPECT_TRUE(host.CollisionStatic.empty());
    EXPECT_EQ(prop.Transform.Position.X, 0.2_FP);
}

TEST_F(PhysicsStep, SolidBodiesPushEachOtherApartByMass) {
    const int32_t props = host.Layer("Props");
    FakeBody& light = host.Add(DynamicDestructibleType, 0, FPVector2::Zero,
                               OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Circle(FP::One), FP::One), props));
    FakeBody& heavy = host.Add(DynamicDestructibleType, 1, {FP::One, FP::Zero},
                               OnLayer(DynamicBody::CreateDynamic(Shape2DConfig::Circle(FP::One), FP::FromInt(3)), props));
    host.Step();
    ASSERT_EQ(host.CollisionDynamic.size(), 1u);
    // The normal runs from the first body to the second, here from the light one at 0 to the heavy
    // one at 1.
    EXPECT_EQ(host.CollisionDynamic[0].Normal, FPVector2::Right);
    const FP lightMoved = -light.Transform.Position.X;
    const FP heavyMoved = heavy.Transform.Position.X - FP::One;
    EXPECT_GT(lightMoved, FP::Zero);
    EXPECT_GT(heavyMoved, FP::Zero);
    // The push is shared by inverse mass, 1 against 1/3, so the light body moves three times as
    // far. The tolerance takes up fixed-point rounding in the two shares.
    EXPECT_NEAR(lightMoved.ToDoubleForDisplay(), 3 * heavyMoved.ToDoubleForDisplay(), 0.0001);
    EXPECT_TRUE(host.Pairs.empty());
}

TEST_F(PhysicsStep, StaticTriggerSeesSolidBodiesButNotTriggers) {
    StaticCollider2D zone = Wall(FPVector2::Zero, {FP::FromInt(5), FP::FromInt(5)}, 90, FP::Zero, "Default");
    // As a trigger the zone reports a kinematic actor, which a solid wall does not. The exit lies
    // in the same place but is a trigger itself, so it is left out.
    zone.IsTrigger = true;
    host.SetStatics({zone});
    host.Add(ActorType, 0, FPVector2::Zero, Actor());
    host.Add(ExitType, 0, FPVector2::Zero, TriggerBox("Rooms"));
    host.Step();
    ASSERT_EQ(host.TriggerStatic.size(), 1u);
    EXPECT_EQ(host.TriggerStatic[0].Body.Entity.Type, ActorType);
    EXPECT_TRUE(host.CollisionStatic.empty());
}

// The least a concrete frame needs: the overrides return fixed values, as the system test reads
// none of them.
class TestFrame : public FrameBase {
public:
    TestFrame() : FrameBase(nullptr) {}
    uint64_t CalculateChecksum() const override { return 0; }
    std::vector<uint8_t> Serialize() const override { return {}; }
    bool Deserialize(std::span<const uint8_t>) override { return true; }
    std::string DumpFrame() const override { return {}; }
};

// A frame and a host in one object, so a system handed just the frame can still reach the host's
// bodies.
class HostFrame : public TestFrame, public FakePhysicsHost {};

TEST(PhysicsSystem, StepsTheFrameWhenItIsAPhysicsHost) {
    HostFrame frame;
    DynamicBody body = DynamicBody::CreateDynamic(Shape2DConfig::Circle(FP::One), FP::One);
    body.Velocity = {FP::FromInt(60), FP::Zero};
    FakeBody& moving = frame.Add(PickupType, 0, FPVector2::Zero, body);
    PhysicsSystem2D system;
    system.Update(frame);
    // Multiplied by DeltaTime and not written as 1, since a sixtieth has no exact binary fraction
    // and the product may fall just short.
    EXPECT_EQ(moving.Transform.Position.X, FP::FromInt(60) * frame.DeltaTime);
    // Any other frame is left alone.
    TestFrame plain;
    // The check is that the call returns normally for a frame that is no host.
    system.Update(plain);
}

// 64 pickups thrown about a walled yard: the bodies after 300 steps, bit for bit.
TEST(DeterminismPhysics, ThrownPickupsInAWalledYardGiveTheGoldenHash) {
    FakePhysicsHost host;
    PhysicsMaterial material;
    material.LinearDamping = 0.5_FP;
    material.Friction = 0.3_FP;
    material.Restitution = 0.5_FP;
    host.Materials[1] = material;
    const FP ten = FP::FromInt(10);
    host.SetStatics({Wall({-ten, FP::Zero}, {FP::Half, ten}, 100), Wall({ten, FP::Zero}, {FP::Half, ten}, 101),
                     Wall({FP::Zero, -ten}, {ten, FP::Half}, 102), Wall({FP::Zero, ten}, {ten, FP::Half}, 103),
                     Wall({FP::Two, FP::Two}, {FP::One, FP::Half}, 104, FP::Pi / 6, "Obstacles")});
    uint32_t seed = 12345;
    // A small generator written out here, so the layout does not depend on a library's random
    // numbers. The unsigned product wraps at 32 bits by definition, and the shift drops the low
    // bits, which repeat soonest in such a generator.
    auto next = [&seed](int32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int32_t i = 0; i < 64; ++i) {
        // next(1600) - 800 gives -800 to 799, so positions fall on both sides of the centre.
        // Braces evaluate from left to right, so x is drawn before y. Adding, removing or
        // reordering a draw moves all later bodies and changes the hash.
        const FPVector2 position{FP::FromRaw((next(1600) - 800) * 655), FP::FromRaw((next(1600) - 800) * 655)};
        const Shape2DConfig shape = i % 3 == 0 ? Shape2DConfig::Box({0.4_FP, 0.25_FP}) : Shape2DConfig::Circle(0.35_FP);
        // Masses cycle through 1, 2 and 3 with the index. As i % 3 also picks the shape, boxes
        // have mass 1 and circles 2 or 3.
        DynamicBody body = DynamicBody::CreateDynamic(shape, FP::FromInt(1 + i % 3), false, AssetRefT<PhysicsMaterial>{1});
        body.Layer = host.Layer(i % 2 == 0 ? "Props" : "PickupNoPhysics");
        FakeBody& added = host.Add(i % 2 == 0 ? DynamicDestructibleType : PickupType, i, position, body, FP::FromRaw(next(411774)));
        added.Body.AddLinearImpulse({FP::FromRaw((next(2000) - 1000) * 655), FP::FromRaw((next(2000) - 1000) * 655)});
    }
    host.Step(300);
    // Nothing got through the walls, and everything has nearly stopped.
    for (const FakeBody& body : host.Bodies) {
        EXPECT_LT(FPMath::Abs(body.Transform.Position.X), 9.5_FP);
        EXPECT_LT(FPMath::Abs(body.Transform.Position.Y), 9.5_FP);
        EXPECT_LT(body.Body.Velocity.Magnitude(), FP::Two);
    }
    uint64_t crc = 0;
    for (const FakeBody& body : host.Bodies) {
        // Each call continues from the previous crc, so the order of the bodies counts. The raw
        // bytes of the whole struct are hashed, which makes field order and size part of the
        // golden value.
        crc = Crc64::Compute(&body.Transform, sizeof(body.Transform), crc);
        crc = Crc64::Compute(&body.Body, sizeof(body.Body), crc);
    }
    // The contact totals go in as well, so a run that ends in the same state through a different
    // number of contacts still fails.
    const uint64_t counts[2] = {host.CollisionStatic.size(), host.CollisionDynamic.size()};
    crc = Crc64::Compute(counts, sizeof(counts), crc);
    EXPECT_EQ(crc, 0x35f9b786ecbad575u) << std::hex << crc << std::dec << " static " << host.CollisionStatic.size() << " dynamic "
                       << host.CollisionDynamic.size();
}

}  // namespace
}  // namespace Lockstep
