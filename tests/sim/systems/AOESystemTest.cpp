/*
 * Runs the area effect system on a small map and checks whom an effect strikes, when, and with
 * what values. A test casts an effect through its data asset, then ticks the system until the
 * delay has run out. The strike leaves as signals: OnHit for actors and movable props,
 * DamageDestructible for the map's static props. A recorder system in the same frame collects both
 * kinds, and the tests read its lists. Other tests cover the cast itself: the fields it fills, the
 * event it raises, wrong data and a full pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/Errors.h"
#include "platform/sim/Log.h"
#include "sim/systems/AOESystem.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/ProjectileData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// Effects of the tests, all centred on (0, 0) unless said otherwise:
//   Blast       range 3, default delay, spares its owner, damages 100 near to 20 at 4
//   OwnerBlast  the same, but it may strike its owner
//   Instant     delay 0, range 3, neither damages nor pushes
//   Point       delay 0, range 0
// The map's static colliders on "Obstacles": prop 0 (id 1) a box whose nearest side is 2
// from the centre, prop 1 (id 2) the same below, and a collider with id 1000 on the left;
// the global record says there are 3 static props.
constexpr const char* AreaJson = R"([
  { "$class": "LayerData", "$path": "LayerData", "hittablesMask": ["Obstacles", "Hitboxes", "Props"] },
  { "$class": "ActorData", "$path": "inmateData", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 } },
  { "$class": "AOEData", "$path": "Blast", "range": 3, "canHitOwner": false,
    "damages": true, "damageEffect": { "rangeInterval": [0, 4], "powerInterval": [100, 20] },
    "push": true, "pushEffect": { "rangeInterval": [0, 4], "powerInterval": [8, 4] } },
  { "$class": "AOEData", "$path": "OwnerBlast", "range": 3, "canHitOwner": true,
    "damages": true, "damageEffect": { "rangeInterval": [0, 4], "powerInterval": [100, 20] } },
  { "$class": "AOEData", "$path": "Instant", "range": 3, "delay": 0 },
  { "$class": "AOEData", "$path": "Point", "range": 0, "delay": 0, "damages": true,
    "damageEffect": { "rangeInterval": [0, 0], "powerInterval": [5, 5] } },
  { "$class": "ProjectileData", "$path": "Bullet", "speed": 10, "range": 5 },
  { "$class": "ZudiduMapData", "$path": "Map",
    "staticColliders": [
      { "Shape": { "ShapeType": 2, "BoxExtents": [0.5, 0.5] }, "Transform": { "Position": [2.5, 0] }, "Layer": "Obstacles", "Id": 1 },
      { "Shape": { "ShapeType": 2, "BoxExtents": [0.5, 0.5] }, "Transform": { "Position": [0, -2.5] }, "Layer": "Obstacles", "Id": 2 },
      { "Shape": { "ShapeType": 2, "BoxExtents": [0.5, 0.5] }, "Transform": { "Position": [-2.5, 0] }, "Layer": "Obstacles", "Id": 1000 }
    ] }
])";

// Records what the effects hand on.
class HitRecorder : public SystemBase, public ISignalOnHit, public ISignalDamageDestructible {
public:
    // One DamageDestructible signal as received. A static prop is named by its index, with
    // destructible None and dynamic false.
    struct Damage {
        int32_t index;
        EntityRef destructible;
        FP damage;
        EntityRef actor;
        bool dynamic;
    };

    void Update(Frame&) override {}
    void OnHit(Frame&, HitEffectParams hit) override { Hits.push_back(hit); }
    void DamageDestructible(Frame&, int32_t index, EntityRef destructible, FP damage, EntityRef actor, bool dynamic) override {
        Damages.push_back({index, destructible, damage, actor, dynamic});
    }

    std::vector<HitEffectParams> Hits;
    std::vector<Damage> Damages;
};

class AreaEffects : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        Load(AreaJson);
        aoe = std::make_shared<AOESystem>();
        recorder = std::make_shared<HitRecorder>();
        Start({}, {aoe, recorder});
        // A static prop's index is its collider id less one. With a count of 3, ids 1 and 2 pass
        // as indices 0 and 1, while id 1000 lies far beyond.
        frame->Global()->maxStaticDestructibles = 3;
    }

    const AOEData* Data(const char* path) { return db.Find<AOEData>(path); }
    // Makes an actor whose body is the circle of radius 0.5 from inmateData, so an effect can
    // reach his rim before his centre.
    Actor* AddActor(FPVector2 position) {
        const ActorData* data = db.Find<ActorData>("inmateData");
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = position;
        actor->Fields.actorData(data);
        actor->DynamicBody = Lockstep::DynamicBody::CreateKinematic(data->shapeConfig);
        // Hitboxes is one of the layers in hittablesMask, which is how effects find the actor. Set
        // it after the body is assigned, since the assignment replaces the whole body.
        actor->DynamicBody.SetLayer("Hitboxes", frame->GetPhysicsLayers());
        return actor;
    }
    // Casts through the data asset and returns the live effect the iterator gives first, or null
    // if there is none. When the pool is full nothing new is made, so the result is then an older
    // effect.
    AOE* Cast(const char* path, EntityRef shooter, FPVector2 at = {}, EntityRef ignored = EntityRef::None,
              EntityRef attached = EntityRef::None) {
        CastParams cast;
        cast.shooter = shooter;
        cast.spawnPos = at;
        cast.ignoredActor = ignored;
        cast.attachedActor = attached;
        Data(path)->OnCast(*frame, cast);
        AOEIterator it = frame->GetAllAOEs(true);
        return it.Next() ? it.Current : nullptr;  // the newest
    }
    // One update of the area system alone, followed by the frame's clean-up, so that the tests can
    // count updates exactly. The recorder still gets its signals, because it is in the frame's
    // system list.
    void Tick() {
        aoe->Update(*frame);
        frame->PostSimulateCleanup();
    }
    int32_t LiveEffects() {
        int32_t n = 0;
        AOEIterator it = frame->GetAllAOEs(true);
        while (it.Next()) {
            ++n;
        }
        return n;
    }
    // The struck entities in the order of their hits; static props do not appear here, as they are
    // reported through Damages.
    std::vector<EntityRef> Targets() const {
        std::vector<EntityRef> targets;
        for (const HitEffectParams& hit : recorder->Hits) {
            targets.push_back(hit.target);
        }
        return targets;
    }

    std::shared_ptr<AOESystem> aoe;
    std::shared_ptr<HitRecorder> recorder;
};

TEST_F(AreaEffects, TheDefaultDelayStrikesOnTheFourteenthUpdateOnce) {
    Actor* shooter = AddActor({10_FP, 10_FP});
    Actor* victim = AddActor({0_FP, 1_FP});
    AOE* effect = Cast("Blast", shooter->EntityRef());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Fields.delayTimer.RawValue, 13107);
    for (int update = 1; update <= 13; ++update) {
        Tick();
        EXPECT_TRUE(recorder->Hits.empty()) << "update " << update;
    }
    // The timer loses 1092 raw units an update: 13107 - 12 x 1092 = 3 is still above zero, and the
    // 13th update brings it to -1089. An update strikes only if the timer had run out before it
    // began, hence the 14th.
    EXPECT_EQ(effect->Fields.delayTimer.RawValue, -1089);
    Tick();
    ASSERT_EQ(Targets(), std::vector<EntityRef>{victim->EntityRef()});
    EXPECT_EQ(LiveEffects(), 0);
    for (int update = 0; update < 20; ++update) {
        Tick();
    }
    EXPECT_EQ(recorder->Hits.size(), 1u);
}

TEST_F(AreaEffects, DelayZeroStrikesInTheFirstUpdate) {
    Actor* victim = AddActor({1_FP, 0_FP});
    Cast("Instant", EntityRef::None);
    // The timer starts at 0, which already counts as run out when the first update looks at it.
    Tick();
    EXPECT_EQ(Targets(), std::vector<EntityRef>{victim->EntityRef()});
}

TEST_F(AreaEffects, ACastMakesTheEffectAndTellsThePresentation) {
    Actor* shooter = AddActor({4_FP, 0_FP});
    Actor* spared = AddActor({5_FP, 0_FP});
    CastParams cast;
    cast.shooter = shooter->EntityRef();
    cast.spawnPos = {1_FP, 2_FP};
    cast.ignoredActor = spared->EntityRef();
    cast.attachedActor = shooter->EntityRef();
    struct Case {
        const char* data;
        EntityRef slot0;
    };
    for (const Case& c : {Case{"Blast", shooter->EntityRef()}, Case{"OwnerBlast", EntityRef::None}}) {
        Data(c.data)->OnCast(*frame, cast);
        AOEIterator it = frame->GetAllAOEs(true);
        // No tick runs between the two cases, so the first effect is still alive in the second
        // one; the test relies on the iterator giving the newest effect first.
        ASSERT_TRUE(it.Next());
        const AOE& effect = *it.Current;
        EXPECT_EQ(effect.Transform2D.Position, cast.spawnPos);
        EXPECT_EQ(effect.Fields.AOEData(*frame), Data(c.data));
        EXPECT_EQ(effect.Fields.delayTimer, 0.2_FP);
        EXPECT_EQ(effect.Fields.shooter, cast.shooter);
        EXPECT_EQ(effect.Fields.attachedActor, cast.attachedActor);
        // Slot 0 holds the shooter when the data spares the owner and stays None otherwise. Slot 1
        // takes the cast's ignored actor in both cases.
        EXPECT_EQ(effect.Fields._ignoredActors[0], c.slot0) << c.data;
        EXPECT_EQ(effect.Fields._ignoredActors[1], spared->EntityRef());
        const auto events = EventsOf<EventOnCastAOE>();
        ASSERT_FALSE(events.empty());
        // Events of the earlier case may still be in the list, so the last one is compared.
        EXPECT_EQ(events.back()->castParams(), cast);
        EXPECT_EQ(events.back()->data(), AssetRefHitEffector::From(Data(c.data)));
    }
}

TEST_F(AreaEffects, TheOwnerIsSparedUnlessTheDataLetsItStrikeHim) {
    struct Case {
        const char* data;
        bool ownerStruck;
    };
    for (const Case& c : {Case{"Blast", false}, Case{"OwnerBlast", true}}) {
        SCOPED_TRACE(c.data);
        Actor* owner = AddActor({0_FP, 1_FP});
        // The recorder outlives a case, so hits from the previous one must not count towards this
        // one.
        recorder->Hits.clear();
        Cast(c.data, owner->EntityRef());
        for (int update = 0; update < 14; ++update) {
            Tick();
        }
        ASSERT_EQ(recorder->Hits.size(), c.ownerStruck ? 1u : 0u);
        if (c.ownerStruck) {
            EXPECT_EQ(recorder->Hits[0].target, owner->EntityRef());
            // The flag marks a hit on the shooter himself; the tests that strike somebody else
            // expect it false.
            EXPECT_TRUE(recorder->Hits[0].damageShooter);
        }
        owner->DynamicBody.Enabled = false;  // out of the next case's way
    }
}

TEST_F(AreaEffects, AnActorHitCountsFromHisRimAndIsPushedAwayFromTheCentre) {
    Actor* shooter = AddActor({20_FP, 0_FP});
    Actor* victim = AddActor({0_FP, 2_FP});
    AOE* effect = Cast("Blast", shooter->EntityRef());
    // Taken before the ticks, because the effect is destroyed once it has struck and its record
    // can no longer be asked for its reference.
    const EntityRef effectRef = effect->EntityRef();
    for (int update = 0; update < 14; ++update) {
        Tick();
    }
    ASSERT_EQ(recorder->Hits.size(), 1u);
    const HitEffectParams& hit = recorder->Hits[0];
    EXPECT_EQ(hit.target, victim->EntityRef());
    EXPECT_EQ(hit.shooter, shooter->EntityRef());
    // The hit point is the centre of the effect, not the place where the circle touches the actor.
    EXPECT_EQ(hit.hitPoint, FPVector2(0_FP, 0_FP));
    EXPECT_EQ(hit.hitDist, 1.5_FP);  // 2 between the centres, less the radius 0.5
    EXPECT_EQ(hit.hitEffect(*frame), Data("Blast"));
    EXPECT_EQ(hit.damagingObject, effectRef);
    // From the centre (0, 0) to the victim at (0, 2), scaled to length 1.
    EXPECT_EQ(hit.pushDirection, FPVector2(0_FP, 1_FP));
    EXPECT_FALSE(hit.damageShooter);
    EXPECT_FALSE(hit.resetVelocity);
}

TEST_F(AreaEffects, TheBlastOfAProjectileSparesTheActorItStruck) {
    Actor* shooter = AddActor({20_FP, 0_FP});
    // He covers the centre, so only the ignored reference passed to the cast can keep him out of
    // the targets.
    Actor* struck = AddActor({0_FP, 0.5_FP});
    Actor* beside = AddActor({0_FP, -1_FP});
    Cast("Instant", shooter->EntityRef(), {}, struck->EntityRef());
    Tick();
    EXPECT_EQ(Targets(), std::vector<EntityRef>{beside->EntityRef()});
}

TEST_F(AreaEffects, AnAttachedEffectFollowsItsActorAndKeepsItsLastCentreWhenHeIsGone) {
    Actor* wielder = AddActor({0_FP, 0_FP});
    // Blast is used for its delay: the effect has to stay alive over both ticks for its position
    // to be read.
    AOE* effect = Cast("Blast", wielder->EntityRef(), {}, EntityRef::None, wielder->EntityRef());
    wielder->Transform2D.Position = {7_FP, 1_FP};
    Tick();
    EXPECT_EQ(effect->Transform2D.Position, FPVector2(7_FP, 1_FP));

    frame->DestroyActor(wielder);
    frame->PostSimulateCleanup();
    // The attached reference now names an actor that is gone, so the update must leave the
    // position as it was.
    Tick();
    EXPECT_EQ(effect->Transform2D.Position, FPVector2(7_FP, 1_FP));
}

TEST_F(AreaEffects, StandingStaticPropsTakeDamageByTheDistanceOfTheirNearestPoint) {
    Actor* shooter = AddActor({20_FP, 0_FP});
    frame->Global()->disabledStaticDestructibles.Set(1);  // prop 1 is already wreckage
    Cast("Blast", shooter->EntityRef());
    for (int update = 0; update < 14; ++update) {
        Tick();
    }
    // Prop 0 only: its nearest side is 2 from the centre (its centre 2.5); the collider
    // with id 1000 is not a static prop.
    ASSERT_EQ(recorder->Damages.size(), 1u);
    const HitRecorder::Damage& damage = recorder->Damages[0];
    EXPECT_EQ(damage.index, 0);
    EXPECT_EQ(damage.destructible, EntityRef::None);
    // Power falls evenly from 100 at 0 to 20 at 4, so at distance 2 it is 100 - 80 x 2 / 4 = 60.
    // Measured to the box's centre, 2.5 away, it would be 50.
    EXPECT_EQ(damage.damage, 60_FP);
    EXPECT_EQ(damage.actor, shooter->EntityRef());
    EXPECT_FALSE(damage.dynamic);
    EXPECT_TRUE(recorder->Hits.empty());
}

TEST_F(AreaEffects, AnEffectThatDoesNotDamageLeavesStaticPropsAlone) {
    Cast("Instant", EntityRef::None);
    Tick();
    // Both props have their nearest side at 2, within the range of 3, so distance is not what
    // spares them.
    EXPECT_TRUE(recorder->Damages.empty());
}

TEST_F(AreaEffects, PropsBeyondTheCountOfStaticPropsAreNotStaticProps) {
    // Index 0 is below the count and index 1 is not, although both boxes are equally near the
    // centre.
    frame->Global()->maxStaticDestructibles = 1;
    Cast("OwnerBlast", EntityRef::None);
    for (int update = 0; update < 14; ++update) {
        Tick();
    }
    ASSERT_EQ(recorder->Damages.size(), 1u);
    EXPECT_EQ(recorder->Damages[0].index, 0);
}

TEST_F(AreaEffects, AMovablePropIsHitFromTheCentreDistance) {
    DynamicDestructible* prop = frame->CreateDynamicDestructible();
    prop->Transform2D.Position = {-1_FP, 1_FP};
    prop->DynamicBody = Lockstep::DynamicBody::CreateDynamic(Lockstep::Shape2DConfig::Circle(0.5_FP), 1_FP);
    prop->DynamicBody.SetLayer("Props", frame->GetPhysicsLayers());
    AOE* effect = Cast("Instant", EntityRef::None, {-1_FP, -2_FP});
    const EntityRef effectRef = effect->EntityRef();
    Tick();
    ASSERT_EQ(recorder->Hits.size(), 1u);
    const HitEffectParams& hit = recorder->Hits[0];
    EXPECT_EQ(hit.target, prop->EntityRef());
    // From y = -2 to y = 1 is 3; the prop's radius of 0.5 is not taken off, unlike for an actor.
    EXPECT_EQ(hit.hitDist, 3_FP);
    EXPECT_EQ(hit.hitPoint, FPVector2(-1_FP, -2_FP));
    EXPECT_EQ(hit.pushDirection, FPVector2(0_FP, 1_FP));
    EXPECT_EQ(hit.damagingObject, effectRef);
    EXPECT_FALSE(hit.damageShooter);
}

TEST_F(AreaEffects, RangeZeroFindsOnlyWhatCoversTheCentre) {
    // At 0.25 his circle of radius 0.5 contains the centre. The second actor's rim is still 1 away
    // from it.
    Actor* covering = AddActor({0.25_FP, 0_FP});
    AddActor({1.5_FP, 0_FP});
    Cast("Point", EntityRef::None);
    Tick();
    EXPECT_EQ(Targets(), std::vector<EntityRef>{covering->EntityRef()});
    // Point does damage, but the nearest sides of the static boxes are 2 away and a range of 0
    // does not reach them.
    EXPECT_TRUE(recorder->Damages.empty());
}

TEST_F(AreaEffects, ACastOfAnotherEffectorKindIsADataFault) {
    CastParams cast;
    // Calls the system directly, since the Data helper looks up only AOEData and could not pass a
    // projectile.
    EXPECT_THROW(aoe->OnCastAOE(*frame, cast, db.Find<ProjectileData>("Bullet")), Lockstep::AssertionFailed);
    EXPECT_THROW(aoe->OnCastAOE(*frame, cast, nullptr), Lockstep::AssertionFailed);
}

TEST_F(AreaEffects, ACastIntoAFullPoolIsDroppedAndTheFrameGoesOn) {
    std::vector<std::string> warnings;
    Lockstep::Log::SetSink([&warnings](Lockstep::LogLevel level, std::string_view message) {
        if (level == Lockstep::LogLevel::Warn) {
            warnings.emplace_back(message);
        }
    });
    // No tick runs in between, so even effects with delay 0 pile up: 128 fill the pool and the
    // 129th finds no room.
    for (int i = 0; i < 129; ++i) {
        Cast("Instant", EntityRef::None);
    }
    // The sink holds a reference to the local warnings list, so it is removed before the first
    // ASSERT that could leave the test early.
    Lockstep::Log::SetSink(nullptr);
    EXPECT_EQ(LiveEffects(), 128);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Instant\""), std::string::npos) << warnings[0];
    // The dropped cast raises no event, so the presentation is told only of effects that exist.
    EXPECT_EQ(EventsOf<EventOnCastAOE>().size(), 128u);
    Tick();
    EXPECT_EQ(LiveEffects(), 0);
}

}  // namespace
}  // namespace Match
