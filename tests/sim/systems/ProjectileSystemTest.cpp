/*
 * Tests the life of a projectile: where a cast puts it, how it is turned, how far it flies and
 * what its impact reports. Cast() calls an effector's OnCast for a shooter; Step() and Fly() then
 * run ProjectileSystem::Update followed by the frame's cleanup. A CombatRecorder in the system
 * list collects the resulting casts, hits and damages, and EventsOf reads the frame's events.
 * Tests that need a straight shot use the three-pellet weapon with burst index 1, because a single
 * projectile gets a random offset. A bullet covers about 0.67 units per tick, which explains the
 * start positions in the impact tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/DynamicBody.h"
#include "platform/sim/Errors.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/systems/ProjectileSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/WeaponSystem.h"
#include "sim/systems/data/ProjectileData.h"
#include "sim/systems/data/WeaponData.h"
#include "tests/sim/systems/CombatRecorder.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;
using Lockstep::DynamicBody;
using Lockstep::Shape2DConfig;

// Bullets of 30 damage, shells that blast where they land, weapons of one projectile and of
// three pellets (spread 10 both). The map has a wall across y = 4 (id 50) and a static prop
// across y = 2 (static destructible 0, id 1), both wider than any test shot.
constexpr const char* ProjectileTestData = R"([
  { "$class": "LayerData", "$path": "LayerData", "hitTestMask": ["Walls", "Obstacles", "Hitboxes", "Props"] },
  { "$class": "ProjectileData", "$path": "Bullet", "size": 0.05, "speed": 40, "range": 20,
    "damages": true, "damageEffect": { "rangeInterval": [0, 0], "powerInterval": [30, 30] } },
  { "$class": "AOEData", "$path": "Blast", "range": 2 },
  { "$class": "ProjectileData", "$path": "Shell", "size": 0.05, "speed": 40, "range": 20, "aoeDamage": "Blast" },
  { "$class": "ProjectileData", "$path": "Still", "speed": 0, "range": 1 },
  { "$class": "WeaponData", "$path": "Pistol", "weaponType": 1, "damagingData": "Bullet" },
  { "$class": "WeaponData", "$path": "Fan", "weaponType": 2, "projectilesPerShot": 3, "damagingData": "Bullet" },
  { "$class": "ZudiduMapData", "$path": "Map", "staticColliders": [
    { "Shape": { "ShapeType": 2, "BoxExtents": [20, 0.5] }, "Transform": { "Position": [0, 4.5] }, "Layer": "Walls", "Id": 50 },
    { "Shape": { "ShapeType": 2, "BoxExtents": [20, 0.25] }, "Transform": { "Position": [0, 2.25] }, "Layer": "Obstacles", "Id": 1 }
  ] }
])";

// Inheriting MatchFrameFixture lets the tests use db, frame and EventsOf by their plain names.
// Recorder and frame are new for each test, so counts start at zero.
class Projectiles : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        Load(ProjectileTestData);
        // The view that a Bullet projectile has to show; the first test compares the projectile's
        // view id with this asset's. It is added as an object because the JSON above does not
        // describe it.
        db.Add(std::make_unique<Lockstep::EntityView>(), "Projectiles/Bullet");
        recorder = std::make_shared<Testing::CombatRecorder>();
        projectiles = std::make_shared<ProjectileSystem>();
        // A list that is not empty replaces the default systems, so this frame has just the
        // recorder and the projectile system, and no other system reacts to a hit.
        Start({}, {recorder, projectiles});
    }

    // An actor holding the weapon in slot 1, with a hit box of that radius (none for 0).
    Actor* AddActor(FPVector2 position, FP radius = 0_FP, const char* weapon = "Pistol") {
        Actor* actor = frame->CreateActor();
        actor->Fields.alive = true;
        actor->Transform2D.Position = position;
        // Without a body the sweeps cannot find the actor, so a shooter of radius 0 does not stand
        // in the way of any shot.
        if (radius > 0_FP) {
            actor->DynamicBody = DynamicBody::CreateKinematic(Shape2DConfig::Circle(radius));
            // Hitboxes is one of the layers in the test data's hitTestMask; the sweeps would miss
            // a body on a layer outside that mask.
            actor->DynamicBody.SetLayer("Hitboxes", frame->GetPhysicsLayers());
        }
        Weapon* held = frame->CreateWeapon();
        held->Fields.weaponData(db.Find<WeaponData>(weapon));
        *actor->Fields.weapons(1) = EntityRefWeapon(held->EntityRef());
        // Makes slot 1 the current weapon. A cast takes the number of pellets from it, so the
        // weapon's name decides whether the direction is drawn at random (Pistol) or fixed by the
        // burst index (Fan).
        actor->Fields.currentWeaponIndex = 1;
        return actor;
    }
    // The projectile a cast of the effector by the actor creates (null when none).
    Projectile* Cast(Actor* shooter, const char* effector = "Bullet", int32_t burstIndex = 0) {
        CastParams params;
        params.shooter = shooter->EntityRef();
        params.spawnPos = {9_FP, 9_FP};  // not where a projectile starts
        params.burstIndex = burstIndex;
        // Creating a projectile changes UsedPtr, which then holds the index of the newest one. An
        // unchanged value after the cast means that nothing was created.
        const int32_t before = frame->Entities()->ProjectileHeader.UsedPtr;
        db.Find<HitEffector>(effector)->OnCast(*frame, params);
        const int32_t newest = frame->Entities()->ProjectileHeader.UsedPtr;
        return newest == before ? nullptr : frame->Entities()->Projectile(newest);
    }
    bool Alive(const Projectile* projectile) {
        return frame->GetProjectile(EntityRefProjectile(projectile->EntityRef())) != nullptr;
    }
    // One tick of the projectiles, with the end-of-tick destruction.
    void Step() {
        projectiles->Update(*frame);
        // Has to follow Update: the destruction of a finished projectile takes effect here, and
        // until then its record can still be read.
        frame->PostSimulateCleanup();
    }
    // Steps until the projectile is gone (at most `limit` ticks); the number of steps.
    int Fly(const Projectile* projectile, int limit = 100) {
        // Copied before the first step, because once the projectile is destroyed its record can no
        // longer be relied on to give its own ref.
        const EntityRef ref = projectile->EntityRef();
        int steps = 0;
        while (steps < limit && frame->GetProjectile(EntityRefProjectile(ref)) != nullptr) {
            Step();
            ++steps;
        }
        // Equals limit when the projectile did not go in time, so a caller that cares has to
        // compare the result with a smaller number.
        return steps;
    }

    // Both objects are shared with the frame's system list, so the tests read and call the same
    // instances that the frame uses.
    std::shared_ptr<Testing::CombatRecorder> recorder;
    std::shared_ptr<ProjectileSystem> projectiles;
};

// --- Creation and flight ---

// Exact raw results of the flight and of the spread.
class DeterminismProjectileFlight : public Projectiles {};

TEST_F(Projectiles, ACastStartsAtTheShooterWithItsDataAndView) {
    Actor* shooter = AddActor({1_FP, -3_FP});
    shooter->Transform2D.Rotation = 0.5_FP;
    Projectile* projectile = Cast(shooter, "Bullet");
    ASSERT_NE(projectile, nullptr);
    // The start comes from the shooter's transform, not from the (9, 9) that Cast passes as
    // spawnPos. previousPos begins at the same point, so no stretch of path lies behind a new
    // projectile.
    EXPECT_EQ(projectile->Transform2D.Position, shooter->Transform2D.Position);
    EXPECT_EQ(projectile->Fields.previousPos, shooter->Transform2D.Position);
    EXPECT_EQ(projectile->Fields.shooter, shooter->EntityRef());
    EXPECT_EQ(projectile->Fields.projectileData(*frame), db.Find<HitEffector>("Bullet"));
    EXPECT_EQ(projectile->Fields.lifeTimer, 0.5_FP);  // range 20 / speed 40
    EXPECT_EQ(projectile->ViewTemplate.View._id, db.Find("Projectiles/Bullet")->Id());
}

TEST_F(DeterminismProjectileFlight, AProjectileOfSpeed40AndRange20MovesThirtyTwoTimes) {
    Actor* shooter = AddActor({25_FP, 0_FP}, 0_FP, "Fan");  // clear of the map's colliders
    Projectile* projectile = Cast(shooter, "Bullet", 1);  // the middle pellet: rotation 0
    ASSERT_EQ(projectile->Transform2D.Rotation, 0_FP);
    const EntityRef ref = projectile->EntityRef();
    int moves = 0;
    // The bound of 100 ends the loop even if the projectile is never removed.
    while (frame->GetProjectile(EntityRefProjectile(ref)) != nullptr && moves < 100) {
        const FPVector2 before = projectile->Transform2D.Position;
        projectiles->Update(*frame);
        // Speed times tick length in raw units: 65536 / 60 is 1092 after truncation, and 40 * 1092
        // = 43680, about 0.6665. The position is read before the cleanup, while the record still
        // exists.
        EXPECT_EQ(projectile->Transform2D.Position - before, FPVector2(0_FP, FP::FromRaw(43680))) << moves;
        ++moves;
        frame->PostSimulateCleanup();
    }
    // The life of 0.5 is 32768 raw and each tick takes 1092. After 30 ticks 8 are left, the 31st
    // brings the timer below zero, and one more move follows before the projectile is gone. The
    // flight is therefore about 21.3 long, a little more than the range of 20.
    EXPECT_EQ(moves, 32);
}

TEST_F(DeterminismProjectileFlight, ThreePelletsFanOutEvenlyWithoutADraw) {
    Actor* shooter = AddActor({0_FP, 0_FP}, 0_FP, "Fan");
    // A copy of the generator's state; finding it unchanged at the end shows that the three casts
    // drew nothing.
    const Lockstep::RNGSession rng = *frame->RNG();
    std::vector<int64_t> offsets;
    for (int32_t j = 0; j < 3; ++j) {
        offsets.push_back(Cast(shooter, "Bullet", j)->Transform2D.Rotation.RawValue);
    }
    // The middle pellet flies straight and the outer two differ only in sign. Raw values are
    // compared, so a change in rounding shows up here.
    EXPECT_EQ(offsets, (std::vector<int64_t>{-9362, 0, 9362}));
    EXPECT_EQ(*frame->RNG(), rng);
}

TEST_F(DeterminismProjectileFlight, OneProjectileDrawsItsOffsetWithinHalfTheSpread) {
    Actor* shooter = AddActor({0_FP, 0_FP});
    shooter->Transform2D.Rotation = 1_FP;
    Lockstep::RNGSession expected = *frame->RNG();
    // Repeats the draw on a copy of the generator: a spread of 10 degrees reaches 5 to either side
    // of the shooter's rotation.
    const FP offset = expected.Next(Utils::Deg2Rad() * -5_FP, Utils::Deg2Rad() * 5_FP);
    EXPECT_EQ(Cast(shooter)->Transform2D.Rotation, 1_FP + offset);
    // Equal states mean that the cast made this one draw and no other.
    EXPECT_EQ(*frame->RNG(), expected);
    EXPECT_LE(Lockstep::FPMath::Abs(offset), Utils::Deg2Rad() * 5_FP);
}

TEST_F(Projectiles, AShooterWithATargetAimsAtItWhateverItsFacing) {
    // With Fan and burst index 1 there is no offset, so the resulting rotation is the aim itself.
    Actor* shooter = AddActor({1_FP, 1_FP}, 0_FP, "Fan");
    shooter->Transform2D.Rotation = 2_FP;
    Actor* target = AddActor({4_FP, 1_FP});  // along +X
    DynamicDestructible* prop = frame->CreateDynamicDestructible();
    prop->Transform2D.Position = {1_FP, -2_FP};  // along -Y
    // Directions from the shooter at (1, 1): (4, 1) - (1, 1) = (3, 0) for the target and (1, -2) -
    // (1, 1) = (0, -3) for the prop. Rotations are measured from Up.
    const FP towardsTarget = FPVector2::SignedAngle(FPVector2::Up, {3_FP, 0_FP});
    const FP towardsProp = FPVector2::SignedAngle(FPVector2::Up, {0_FP, -3_FP});

    shooter->Fields.dynamicTarget = EntityRefDynamicDestructible(prop->EntityRef());
    EXPECT_EQ(Cast(shooter, "Bullet", 1)->Transform2D.Rotation, towardsProp);
    // dynamicTarget stays set, so the next cast has to choose between two live targets.
    shooter->Fields.actorTarget = EntityRefActor(target->EntityRef());
    EXPECT_EQ(Cast(shooter, "Bullet", 1)->Transform2D.Rotation, towardsTarget);  // the actor first
    // Targets that are gone leave the shooter's own rotation.
    frame->DestroyActor(target);
    frame->DestroyDynamicDestructible(prop);
    // Both refs are still stored in the shooter, but they no longer resolve to an entity.
    EXPECT_EQ(Cast(shooter, "Bullet", 1)->Transform2D.Rotation, 2_FP);
}

TEST_F(Projectiles, AShotsProjectileFliesInTheTickOfTheShot) {
    Actor* shooter = AddActor({25_FP, 0_FP});
    Weapon* pistol = frame->GetWeapon(*shooter->Fields.weapons(1));
    pistol->Fields.ammoInMagazine = 3;
    // Goes through the weapon system instead of the Cast helper, so this covers the path from a
    // shot to its projectile.
    WeaponSystem::Fire(*frame, pistol, shooter, 1);
    ProjectileIterator created = frame->GetAllProjectiles(true);
    ASSERT_TRUE(created.Next());
    Projectile* projectile = created.Current;
    EXPECT_EQ(projectile->Fields.shooter, shooter->EntityRef());
    projectiles->Update(*frame);  // the projectile system runs after the weapons
    // The Pistol's random offset leaves the exact position open, so the test asks only that the
    // projectile has moved.
    EXPECT_NE(projectile->Transform2D.Position, shooter->Transform2D.Position);
    EXPECT_EQ(projectile->Fields.lifeTimer, 0.5_FP - frame->DeltaTime());
}

TEST_F(Projectiles, ACastIntoAFullPoolCreatesNothing) {
    Actor* shooter = AddActor({0_FP, 0_FP});
    // 128 is the size of the pool: the loop shows that this many fit, and the cast that follows
    // shows that one more does not.
    for (int i = 0; i < 128; ++i) {
        ASSERT_NE(frame->CreateProjectile(), nullptr);
    }
    EXPECT_EQ(Cast(shooter), nullptr);
}

TEST_F(Projectiles, ZeroSpeedIsAnAssertionThatNamesTheAsset) {
    Actor* shooter = AddActor({0_FP, 0_FP});
    try {
        // The life of a projectile is range / speed, which has no value for a speed of 0. The cast
        // throws, and the message has to name the asset so that the data can be corrected.
        Cast(shooter, "Still");
        FAIL() << "a speed of 0 was accepted";
    } catch (const Lockstep::AssertionFailed& e) {
        EXPECT_NE(std::string(e.what()).find("\"Still\": speed is 0"), std::string::npos) << e.what();
    }
}

TEST_F(Projectiles, RemapExtrapolatesAndEqualBoundsGiveTheLowerTarget) {
    // The result is not clamped: 100 + 15 / 10 * (20 - 100) = -20, although the targets span 20 to
    // 100.
    EXPECT_EQ(ProjectileSystem::Remap(15_FP, 0_FP, 10_FP, 100_FP, 20_FP), -20_FP);
    EXPECT_EQ(ProjectileSystem::Remap(5_FP, 0_FP, 10_FP, 100_FP, 20_FP), 60_FP);
    // Equal source bounds would mean a division by zero, so the lower target is returned instead.
    EXPECT_EQ(ProjectileSystem::Remap(5_FP, 2_FP, 2_FP, 100_FP, 20_FP), 100_FP);
    EXPECT_EQ(ProjectileSystem::Remap(5_FP, 0_FP, 10_FP, 7_FP, 7_FP), 7_FP);
}

// --- Impacts ---

TEST_F(Projectiles, TheShooterIsPassedAndTheNearerOfTwoActorsIsHit) {
    // The shot starts in the middle of the shooter's own hit box, which must not count as a hit.
    Actor* shooter = AddActor({0_FP, 0_FP}, 0.3_FP, "Fan");
    Actor* farther = AddActor({0_FP, 0.62_FP}, 0.05_FP);  // listed before the nearer one
    // The first sweep runs from 0 to about 0.67. This box begins at 0.45 - 0.1 = 0.35 and the
    // farther one at 0.62 - 0.05 = 0.57, so both lie within the same tick and distance has to
    // decide, not the order of creation.
    Actor* nearer = AddActor({0_FP, 0.45_FP}, 0.1_FP);
    Projectile* projectile = Cast(shooter, "Bullet", 1);
    const EntityRef ref = projectile->EntityRef();
    Step();

    ASSERT_EQ(recorder->Hits.size(), 1u);
    const HitEffectParams& hit = recorder->Hits[0];
    EXPECT_EQ(hit.target, nearer->EntityRef());
    EXPECT_NE(hit.target, farther->EntityRef());
    EXPECT_EQ(hit.shooter, shooter->EntityRef());
    // The position after the full move, about 0.67, and not the point of contact near 0.35.
    EXPECT_EQ(hit.hitPoint, FPVector2(0_FP, FP::FromRaw(43680)));  // where the projectile is
    EXPECT_EQ(hit.hitDist, 0_FP);
    EXPECT_EQ(hit.hitEffect(*frame), db.Find<HitEffector>("Bullet"));
    EXPECT_EQ(hit.damagingObject, ref);
    EXPECT_EQ(hit.pushDirection.X, 0_FP);
    // A fixed-point direction can be slightly off unit length, hence the tolerance.
    EXPECT_NEAR(hit.pushDirection.Y.ToDoubleForDisplay(), 1.0, 1e-4);
    EXPECT_FALSE(hit.resetVelocity);
    EXPECT_FALSE(hit.damageShooter);
    // The collision event has to exist by the time the hit is signalled.
    EXPECT_TRUE(recorder->CollisionEventBeforeHit[0]);

    const auto collisions = EventsOf<EventOnProjectileCollision>();
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0]->hitType(), HIT_TYPE::DYNAMIC);
    EXPECT_EQ(collisions[0]->target(), nearer->EntityRef());
    EXPECT_EQ(collisions[0]->projectile(), ref);
    EXPECT_EQ(collisions[0]->projectileData()._id, db.Find("Bullet")->Id());
    EXPECT_EQ(frame->GetProjectile(EntityRefProjectile(ref)), nullptr);
}

TEST_F(Projectiles, AWallStopsTheProjectile) {
    // Past the prop, below the wall; the sweep that reaches the wall starts 0.63 before it.
    Actor* shooter = AddActor({0_FP, 2.7_FP}, 0_FP, "Fan");
    Projectile* projectile = Cast(shooter, "Bullet", 1);
    // The second sweep, from about 3.37 to 4.03, crosses the wall. Fewer than the 32 ticks of a
    // full flight shows that the wall ended it and not the timer.
    EXPECT_LT(Fly(projectile), 32);
    EXPECT_TRUE(recorder->Hits.empty());
    EXPECT_TRUE(recorder->Damages.empty());
    const auto collisions = EventsOf<EventOnProjectileCollision>();
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0]->hitType(), HIT_TYPE::STATIC);
    EXPECT_EQ(collisions[0]->target(), EntityRef::None);
    EXPECT_EQ(collisions[0]->point().Y, 4_FP);  // the wall's face
}

TEST_F(Projectiles, AStandingPropIsDamagedAndADestroyedOneLetsTheProjectileThrough) {
    struct Case {
        bool destroyed;
        FP stoppedAt;
    };
    // With a maximum of 1, destructible 0 is the one static prop. The wall, with id 50, is then
    // not taken for a prop.
    frame->Global()->maxStaticDestructibles = 1;
    // Both cases use the same frame and the destroyed bit is not cleared again, so the standing
    // prop has to come first.
    for (const Case& c : {Case{false, 2_FP}, Case{true, 4_FP}}) {
        if (c.destroyed) {
            frame->Global()->disabledStaticDestructibles.Set(0);
        }
        // The sweeps that reach the prop and the wall start 0.63 before them.
        Actor* shooter = AddActor({0_FP, 0.7_FP}, 0_FP, "Fan");
        // The recorder and the events keep the entries of the first case, so the second is judged
        // by the growth of the list and by its last entry.
        const size_t damages = recorder->Damages.size();
        Fly(Cast(shooter, "Bullet", 1));
        const auto collisions = EventsOf<EventOnProjectileCollision>();
        ASSERT_FALSE(collisions.empty());
        EXPECT_EQ(collisions.back()->hitType(), HIT_TYPE::STATIC);
        // Standing: the second sweep, from about 1.37 to 2.03, meets the prop's face at 2.
        // Destroyed: the fifth, from about 3.37 to 4.03, meets the wall's face at 4.
        EXPECT_EQ(collisions.back()->point().Y, c.stoppedAt) << c.destroyed;
        if (c.destroyed) {
            EXPECT_EQ(recorder->Damages.size(), damages);
        } else {
            ASSERT_EQ(recorder->Damages.size(), damages + 1);
            const Testing::CombatRecorder::Damage& damage = recorder->Damages.back();
            EXPECT_EQ(damage.index, 0);
            // A static prop is identified by its index and has no entity to refer to.
            EXPECT_EQ(damage.destructible, EntityRef::None);
            EXPECT_EQ(damage.damage, 30_FP);
            EXPECT_EQ(damage.actor, shooter->EntityRef());
            EXPECT_FALSE(damage.dynamic);
        }
    }
}

TEST_F(Projectiles, ADynamicDestructibleTakesTheDamageAndStopsTheProjectile) {
    Actor* shooter = AddActor({0_FP, 0_FP}, 0_FP, "Fan");
    DynamicDestructible* crate = frame->CreateDynamicDestructible();
    crate->Transform2D.Position = {0_FP, 1_FP};
    crate->DynamicBody = DynamicBody::CreateDynamic(Shape2DConfig::Circle(0.3_FP), FP::One);
    crate->DynamicBody.SetLayer("Props", frame->GetPhysicsLayers());
    crate->Fields.index = 7;
    Fly(Cast(shooter, "Bullet", 1));
    // The first entry is the cast that created the bullet.
    EXPECT_EQ(recorder->Log, (std::vector<std::string>{"projectile", "damage"}));
    const Testing::CombatRecorder::Damage& damage = recorder->Damages.at(0);
    EXPECT_EQ(damage.index, 7);
    EXPECT_EQ(damage.destructible, crate->EntityRef());
    EXPECT_EQ(damage.damage, 30_FP);
    EXPECT_TRUE(damage.dynamic);
    ASSERT_EQ(EventsOf<EventOnProjectileCollision>().size(), 1u);
    // A movable prop is reported as STATIC like a wall, while an actor gives DYNAMIC. It is the
    // damage record's dynamic flag that tells movable props from static ones.
    EXPECT_EQ(EventsOf<EventOnProjectileCollision>()[0]->hitType(), HIT_TYPE::STATIC);
    EXPECT_TRUE(recorder->Hits.empty());
}

TEST_F(Projectiles, AShellBlastsWhereItLandsSparingTheActorItStruck) {
    Actor* shooter = AddActor({0_FP, 0_FP}, 0.3_FP, "Fan");
    Actor* target = AddActor({0_FP, 0.45_FP}, 0.1_FP);
    Cast(shooter, "Shell", 1);
    // One tick is enough, since the target's near edge at 0.35 lies within the first sweep.
    Step();
    // The blast's cast, the collision event, then the hit.
    EXPECT_EQ(recorder->Log, (std::vector<std::string>{"projectile", "aoe", "hit"}));
    EXPECT_TRUE(recorder->CollisionEventBeforeHit.at(0));
    // Entry 0 is the shell's own cast, made by the helper.
    const Testing::CombatRecorder::Cast& blast = recorder->Casts.at(1);
    EXPECT_EQ(blast.effector, db.Find<HitEffector>("Blast"));
    EXPECT_EQ(blast.params.shooter, shooter->EntityRef());
    // The struck actor gets the direct hit, so the blast is told to leave him out.
    EXPECT_EQ(blast.params.ignoredActor, target->EntityRef());
    EXPECT_EQ(blast.params.spawnPos, FPVector2(0_FP, FP::FromRaw(43680)));  // where the shell was
    EXPECT_EQ(blast.params.attachedActor, EntityRef::None);
    EXPECT_EQ(blast.params.target, EntityRef::None);

    // On a wall the blast spares nobody; a shell that does not damage leaves the prop be.
    frame->Global()->maxStaticDestructibles = 1;
    // Starts away from the first pair of actors and flies up into the static prop at y = 2.
    Actor* second = AddActor({3_FP, 0_FP}, 0_FP, "Fan");
    Fly(Cast(second, "Shell", 1));
    EXPECT_EQ(recorder->Casts.back().effector, db.Find<HitEffector>("Blast"));
    EXPECT_EQ(recorder->Casts.back().params.ignoredActor, EntityRef::None);
    // Covers both shots: unlike Bullet, the Shell asset does not set "damages".
    EXPECT_TRUE(recorder->Damages.empty());
}

}  // namespace
}  // namespace Match
