/*
 * Follows destructible props from their start through damage, blasts and pushes to wreckage, on a
 * small map written out as JSON. StartWith makes a frame with the room, blast and destructible
 * systems plus a recorder that stores the signals they raise. Most tests then call the
 * destructible system directly instead of running whole ticks, and read the global records, the
 * prop entities and the recorder. Where an amount is random, a test copies the frame's random
 * session before the call and draws the same numbers in the same order. The last fixture runs Init
 * of the full system list on the data folder instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/Log.h"
#include "platform/sim/PhysicsContact2D.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/Simulator.h"
#include "platform/sim/StaticCollider2D.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/AOESystem.h"
#include "sim/systems/DestructibleSystem.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// Static props 0 to 7 (number 6 has no data): prop i stands at (i, -5) with 10 + i health
// and a money factor of 2. Movable props, all in the room "Cell" but the last:
//   0 Crate   20 health, mass 2, drag 0.2, at (1, 1) turned by 0.5, view "DynamicsProps/Crate"
//   1 Barrel  explodes (BarrelBlast, range 3.5), material Metal, at (3, 3)
//   2 Safe    invincible, at (-3, 3)
//   3 Mine    explodes, at (50, 50), in no room
// Effectors: Shove pushes with force 10 and does not hurt; Crush pushes and hurts 7; Cut
// hurts 7 and does not push.
constexpr const char* PropsJson = R"([
  { "$class": "LayerData", "$path": "LayerData", "hittablesMask": ["Obstacles", "Hitboxes", "Props"] },
  { "$class": "GameplayData", "$path": "GameplayData", "actorPushOnDynamic": "Shove" },
  { "$class": "GameplayData", "$path": "CrushingGameplay", "actorPushOnDynamic": "Crush" },
  { "$class": "PhysicsMaterial", "$path": "DefaultPhysicsMaterial" },
  { "$class": "PhysicsMaterial", "$path": "Metal" },
  { "$class": "PickupDataToken", "$path": "Token_BigPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 } },
  { "$class": "ActorData", "$path": "inmateData", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 } },
  { "$class": "AOEData", "$path": "BarrelBlast", "range": 3.5, "damages": true,
    "damageEffect": { "rangeInterval": [0, 3.5], "powerInterval": [80, 15] } },
  { "$class": "AOEData", "$path": "Shove", "delay": 0, "push": true,
    "pushEffect": { "rangeInterval": [0, 0], "powerInterval": [10, 10] } },
  { "$class": "AOEData", "$path": "Crush", "delay": 0, "push": true,
    "pushEffect": { "rangeInterval": [0, 0], "powerInterval": [10, 10] },
    "damages": true, "damageEffect": { "rangeInterval": [0, 0], "powerInterval": [7, 7] } },
  { "$class": "AOEData", "$path": "Cut", "delay": 0, "damages": true,
    "damageEffect": { "rangeInterval": [0, 0], "powerInterval": [7, 7] } },
  { "$class": "ZudiduMapData", "$path": "Map", "maxStaticDestructibles": 8, "maxDynamicDestructibles": 4, "tokenPerGame": 2,
    "roomsData": [ { "roomName": "Cell", "shinyRatio": [0, 0],
      "triggers": [ { "position": { "Position": [0, 0] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [10, 10] } } ] } ],
    "staticDestructiblesData": [
      { "index": 0, "baseHP": 10, "moneyValue": 2, "position": [0, -5] },
      { "index": 1, "baseHP": 11, "moneyValue": 2, "position": [1, -5] },
      { "index": 2, "baseHP": 12, "moneyValue": 2, "position": [2, -5] },
      { "index": 3, "baseHP": 13, "moneyValue": 2, "position": [3, -5] },
      { "index": 4, "baseHP": 14, "moneyValue": 2, "position": [4, -5] },
      { "index": 5, "baseHP": 15, "moneyValue": 2, "position": [5, -5] },
      { "index": 7, "baseHP": 17, "moneyValue": 2, "position": [7, -5] } ],
    "dynamicDestructiblesData": [
      { "type": 1, "index": 0, "prefabName": "Crate", "baseHP": 20, "moneyValue": 1, "mass": 2, "drag": 0.2,
        "position": [1, 1], "rotation": 0.5, "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 } },
      { "type": 1, "index": 1, "prefabName": "Barrel", "baseHP": 30, "damagingData": "BarrelBlast",
        "physicsMaterial": "Metal", "position": [3, 3], "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.4 } },
      { "type": 1, "index": 2, "prefabName": "Safe", "invincible": true, "position": [-3, 3],
        "shapeConfig": { "ShapeType": 2, "BoxExtents": [0.5, 0.5] } },
      { "type": 1, "index": 3, "prefabName": "Mine", "damagingData": "BarrelBlast", "position": [50, 50],
        "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.3 } } ] }
])";

// Records the signals the destructible rules raise, and their order.
class PropRecorder : public SystemBase,
                     public ISignalCreatePickup,
                     public ISignalSpawnMoney,
                     public ISignalOnCastAOE,
                     public ISignalDestroyDestructible,
                     public ISignalDestroyDynamicDestructible,
                     public ISignalOnHit {
public:
    struct Pickup {
        // Kept as a pointer, so tests can check by identity that it is the very asset the database
        // returns.
        const PickupData* data;
        FPVector2 position;
        FP rotation;
        FPVector2 direction;
        FP force;
        EntityRef persistent;
    };
    struct Money {
        FPVector2 position;
        FP amount;
    };
    struct Destroyed {
        int32_t index;
        bool dynamic;
    };

    // The recorder only listens and does nothing in a tick.
    void Update(Frame&) override {}
    // The handlers store their arguments and leave the frame alone. They draw no random numbers
    // either, so recording cannot shift the sequence that the tests replay from their copied
    // session.
    void CreatePickup(Frame&, const PickupData* data, FPVector2 position, FP rotation, FPVector2 direction, FP force,
                      EntityRef persistent) override {
        Pickups.push_back({data, position, rotation, direction, force, persistent});
        Order.emplace_back("CreatePickup");
    }
    void SpawnMoney(Frame&, FPVector2 position, FP amount) override {
        Moneys.push_back({position, amount});
        Order.emplace_back("SpawnMoney");
    }
    void OnCastAOE(Frame&, CastParams params, const HitEffector* data) override {
        Casts.push_back({params, data});
        Order.emplace_back("OnCastAOE");
    }
    void DestroyDestructible(Frame&, int32_t index, bool dynamic) override {
        DestroyedProps.push_back({index, dynamic});
        Order.emplace_back("DestroyDestructible");
    }
    void DestroyDynamicDestructible(Frame&, EntityRef destructible) override {
        DestroyedDynamics.push_back(destructible);
        Order.emplace_back("DestroyDynamicDestructible");
    }
    // Hits are kept out of Order, so the order checks compare only the signals raised when a prop
    // breaks.
    void OnHit(Frame&, HitEffectParams hit) override { Hits.push_back(hit); }

    std::vector<Pickup> Pickups;
    std::vector<Money> Moneys;
    std::vector<std::pair<CastParams, const HitEffector*>> Casts;
    std::vector<Destroyed> DestroyedProps;
    std::vector<EntityRef> DestroyedDynamics;
    std::vector<HitEffectParams> Hits;
    // One name per signal across all the other handlers. The separate lists above cannot tell
    // whether money came before the blast, but this one can.
    std::vector<std::string> Order;
};

// Props, actors and references fetched from the frame belong to the current start. A test that
// calls StartWith again gets a new frame and a new recorder, so it must fetch them again and finds
// the recorder's lists empty.
class Destructibles : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        // Takes messages of every level, not just errors. It captures this fixture, so TearDown
        // must remove it.
        Lockstep::Log::SetSink([this](Lockstep::LogLevel, std::string_view message) { logged.emplace_back(message); });
        Load(PropsJson);
        // The only view that is registered, and it has to be there before StartWith, which creates
        // the movable props. That is why the crate ends up with a view id and the barrel with 0.
        db.Add(std::make_unique<Lockstep::EntityView>(), "DynamicsProps/Crate");
        StartWith(7, {});
    }

    void TearDown() override { Lockstep::Log::SetSink(nullptr); }

    // A new frame with that seed; the rooms are made, then the shiny numbers are set (as the
    // rooms would pick them), then the destructibles start. `shuffled` is the order the
    // start walks the static numbers in.
    void StartWith(int32_t seed, const std::vector<int32_t>& shiny) {
        RuntimeConfig config;
        config.Seed = seed;
        rooms = std::make_shared<RoomSystem>();
        aoe = std::make_shared<AOESystem>();
        props = std::make_shared<DestructibleSystem>();
        recorder = std::make_shared<PropRecorder>();
        Start(config, {rooms, aoe, props, recorder});
        frame->Global()->gameplayData(db.Find<GameplayData>("GameplayData"));
        // The rooms come first because the start of the props assigns each movable prop to the
        // room it stands in and lists the explosive ones there. OnInit is called by hand, so the
        // order is fixed here and not by the system list.
        rooms->OnInit(*frame);
        for (const int32_t d : shiny) {
            // Set between the two OnInit calls: the props read these bits when they start. The
            // map's shinyRatio of [0, 0] makes the rooms pick none themselves, so the numbers
            // passed in are the only shiny ones.
            frame->Global()->shinyDestructibles.Set(d);
        }
        // A copy, taken just before the props start. It shuffles the same numbers 0 to 7 that
        // OnInit is about to shuffle, so both reach the same order while the frame's own session
        // stays untouched. The prediction holds only as long as that shuffle is the first thing
        // OnInit draws.
        Lockstep::RNGSession rng = *frame->RNG();
        // Eight entries, as in maxStaticDestructibles: number 6 is shuffled along although it has
        // no data.
        shuffled.assign(8, 0);
        std::iota(shuffled.begin(), shuffled.end(), 0);
        Utils::Shuffle(std::span<int32_t>(shuffled), rng);
        props->OnInit(*frame);
    }

    // Searches by map index and also finds a prop that is already broken, because breaking leaves
    // the entity in its pool. An unknown index gives null, and Damage does not check for that, so
    // it may only be used with movable props 0 to 3.
    DynamicDestructible* Prop(int32_t index) {
        DynamicDestructibleIterator it = frame->GetAllDynamicDestructibles(false);
        while (it.Next()) {
            if (it.Current->Fields.index == index) {
                return it.Current;
            }
        }
        return nullptr;
    }
    Room* Cell() {
        RoomIterator it = frame->GetAllRooms(true);
        // The map has a single room, so the first one is Cell.
        return it.Next() ? it.Current : nullptr;
    }
    // Sets a position and the data and nothing more. The actor is not run through the actor
    // system's setup, which is enough for tests that need a position and a reference to credit.
    Actor* AddActor(FPVector2 position) {
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = position;
        actor->Fields.actorData(db.Find<ActorData>("inmateData"));
        return actor;
    }
    // Both accessors return references into the frame's globals: they show later damage at once
    // and must not be kept across a StartWith.
    const DestructibleInfo& Static(int32_t d) { return *frame->Global()->destructiblesInfo(d); }
    const DestructibleInfo& Dynamic(int32_t d) { return *frame->Global()->dynamicDestructibleInfo(d); }
    void Damage(int32_t index, FP damage, EntityRef actor, bool dynamic) {
        // A static prop has no entity and is known by its number alone, so it passes None. The
        // same number can mean two props: 1 is a static prop with 11 health or, with dynamic set,
        // the barrel with 30.
        props->DamageDestructible(*frame, index, dynamic ? Prop(index)->EntityRef() : EntityRef::None, damage, actor, dynamic);
    }
    // Shooter and hit point keep their defaults. The direction matters only for an effector that
    // pushes, so a hit with Cut may carry one without effect.
    HitEffectParams HitOn(DynamicDestructible* prop, const char* effector, FPVector2 direction) {
        HitEffectParams hit;
        hit.target = prop->EntityRef();
        hit.hitEffect(db.Find<AOEData>(effector));
        hit.pushDirection = direction;
        return hit;
    }

    std::shared_ptr<RoomSystem> rooms;
    std::shared_ptr<AOESystem> aoe;
    std::shared_ptr<DestructibleSystem> props;
    std::shared_ptr<PropRecorder> recorder;
    std::vector<int32_t> shuffled;
    std::vector<std::string> logged;
};

// --- Start ---

TEST_F(Destructibles, TheStartTakesTheCountsAndTheTokensFromTheMap) {
    // The count comes from the map's maxStaticDestructibles and not from its list, which has only
    // seven entries because number 6 is left out.
    EXPECT_EQ(frame->Global()->maxStaticDestructibles, 8u);
    EXPECT_EQ(frame->Global()->maxDynamicDestructibles, 4u);
    EXPECT_EQ(frame->Global()->tokenRemaining, 2);
}

TEST_F(Destructibles, EveryStaticPropWithDataStartsWithItsOwnHealth) {
    for (int32_t d = 0; d < 8; ++d) {
        if (d == 6) {
            EXPECT_EQ(Static(d), DestructibleInfo{}) << "a number without data keeps its record";
            continue;
        }
        EXPECT_EQ(Static(d).health, FP::FromInt(10 + d)) << d;
        EXPECT_FALSE(Static(d).epic);
        EXPECT_FALSE(Static(d).spawnToken);
    }
    EXPECT_TRUE(EventsOf<EventOnDestructibleBecomeEpic>().empty());
}

TEST_F(Destructibles, ANumberWithoutDataIsLoggedAndSkipped) {
    // Drops whatever the start in SetUp logged, so the exact comparison below covers only the
    // start with number 6 marked shiny.
    logged.clear();
    StartWith(7, {6});
    EXPECT_EQ(logged, std::vector<std::string>{"static destructible dont exist, Index: 6"});
    EXPECT_EQ(Static(6), DestructibleInfo{});
    EXPECT_TRUE(EventsOf<EventOnDestructibleBecomeEpic>().empty());
}

// The shuffled list decides only which epic props get the tokens: a shiny number's own
// record becomes epic, with its own health, and is announced by its own number.
TEST_F(Destructibles, AShinyPropIsEpicUnderItsOwnNumberWhereverTheShuffleTakesIt) {
    // The first seed whose shuffle moves number 5 to another position.
    auto position = std::ptrdiff_t{5};
    // A shuffle that leaves 5 in place could not show whether a record is filed under its number
    // or under its shuffled position, so seeds are tried until 5 has moved. The ASSERT after the
    // loop fails if none of the 20 does.
    for (int32_t seed = 1; seed <= 20 && position == 5; ++seed) {
        StartWith(seed, {5});
        position = std::find(shuffled.begin(), shuffled.end(), 5) - shuffled.begin();
    }
    ASSERT_NE(position, 5);
    EXPECT_TRUE(Static(5).epic);
    EXPECT_TRUE(Static(5).spawnToken);
    EXPECT_EQ(Static(5).health, 15_FP);
    for (int32_t d = 0; d < 8; ++d) {
        if (d != 5) {
            EXPECT_FALSE(Static(d).epic) << d;
        }
    }
    // Health must not travel with the shuffle either: number 3 has 13 wherever it was visited, and
    // number 6 still has 0.
    for (int32_t d = 0; d < 8; ++d) {
        EXPECT_EQ(Static(d).health, d == 6 ? 0_FP : FP::FromInt(10 + d)) << d;
    }
    const auto events = EventsOf<EventOnDestructibleBecomeEpic>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->index(), 5_FP);
}

TEST_F(Destructibles, TheFirstEpicPropsInTheShuffledOrderCarryTheTokens) {
    const std::vector<int32_t> shiny = {0, 1, 2, 4, 7};
    // Several seeds give several orders, so a rule that hands the tokens to the lowest shiny
    // numbers would not pass by luck.
    for (int32_t seed = 1; seed <= 10; ++seed) {
        StartWith(seed, shiny);
        std::vector<int32_t> carriers;
        std::vector<int32_t> announced;
        // Replays the walk of the start. With the order 3 7 6 0 5 2 1 4, the shiny numbers are
        // announced as 7 0 2 1 4, and 7 and 0 carry the tokens.
        for (const int32_t d : shuffled) {
            if (std::find(shiny.begin(), shiny.end(), d) == shiny.end()) {
                continue;
            }
            announced.push_back(d);
            // 2 is the map's tokenPerGame and has to change together with it.
            if (carriers.size() < 2) {
                carriers.push_back(d);
            }
        }
        for (const int32_t d : shiny) {
            EXPECT_TRUE(Static(d).epic) << d;
            const bool carrier = std::find(carriers.begin(), carriers.end(), d) != carriers.end();
            EXPECT_EQ(Static(d).spawnToken, carrier) << "seed " << seed << ", number " << d;
        }
        std::vector<int32_t> events;
        for (const auto* event : EventsOf<EventOnDestructibleBecomeEpic>()) {
            events.push_back(event->index().TruncateToInt());
        }
        // Compared as a sequence, so the events must come in shuffled order and not merely name
        // the right props.
        EXPECT_EQ(events, announced) << "seed " << seed;
    }
}

TEST_F(Destructibles, TwoTokensPerGamePlaceExactlyTwoTokens) {
    StartWith(3, {0, 1, 2, 4, 7});
    Actor* breaker = AddActor({0_FP, 0_FP});
    for (const int32_t d : {0, 1, 2, 4, 7}) {
        // 100 is more than the highest static health, 17, so each prop breaks at one blow. All
        // five pay money, but only the two carriers drop a token.
        Damage(d, 100_FP, breaker->EntityRef(), false);
    }
    EXPECT_EQ(recorder->Moneys.size(), 5u);
    ASSERT_EQ(recorder->Pickups.size(), 2u);
    for (const PropRecorder::Pickup& token : recorder->Pickups) {
        EXPECT_EQ(token.data, db.Find<PickupData>("Token_BigPickup"));
    }
}

TEST_F(Destructibles, EachMovablePropGetsItsEntityBodyRoomAndRecord) {
    const Lockstep::PhysicsLayers& layers = frame->GetPhysicsLayers();
    const auto* defaultMaterial = db.Find<Lockstep::PhysicsMaterial>("DefaultPhysicsMaterial");
    struct Case {
        int32_t index;
        FPVector2 position;
        FP rotation;
        const char* material;
        bool invincible;
        FP blastRange;
        bool inRoom;
        FP health;
        FP mass;
    };
    // Where the JSON leaves a value out, the row expects the default of the data class: 20 health
    // for the safe and the mine, and mass 1 for all but the crate. The blast range of 3.5 is the
    // range of BarrelBlast, and 0 stands for a prop that does not explode.
    const Case cases[] = {
        {0, {1_FP, 1_FP}, 0.5_FP, "DefaultPhysicsMaterial", false, 0_FP, true, 20_FP, 2_FP},
        {1, {3_FP, 3_FP}, 0_FP, "Metal", false, 3.5_FP, true, 30_FP, 1_FP},
        {2, {-3_FP, 3_FP}, 0_FP, "DefaultPhysicsMaterial", true, 0_FP, true, 20_FP, 1_FP},
        {3, {50_FP, 50_FP}, 0_FP, "DefaultPhysicsMaterial", false, 3.5_FP, false, 20_FP, 1_FP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const DynamicDestructible* prop = Prop(c.index);
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(prop->Fields.alive);
        EXPECT_EQ(prop->Fields.invincible, c.invincible);
        EXPECT_EQ(prop->Fields.mass, c.mass);
        EXPECT_EQ(prop->Fields.maxDistToTargetBeforeActor, c.blastRange);
        // The mine at (50, 50) lies outside the room's box around the origin, so it must keep None
        // and still start alive with a body.
        EXPECT_EQ(prop->Fields.room, c.inRoom ? Cell()->EntityRef() : EntityRef::None);
        EXPECT_EQ(prop->Transform2D.Position, c.position);
        EXPECT_EQ(prop->Transform2D.Rotation, c.rotation);
        EXPECT_TRUE(prop->DynamicBody.IsDynamic());
        EXPECT_FALSE(prop->DynamicBody.IsTrigger);
        EXPECT_TRUE(prop->DynamicBody.Enabled);
        // The physics body has mass 1 even for the crate. The 2 from the data goes into the prop's
        // own mass field, the one that divides the force of a push.
        EXPECT_EQ(prop->DynamicBody.Mass, 1_FP);
        EXPECT_EQ(prop->DynamicBody.LayerName(layers), "Props");
        EXPECT_EQ(prop->DynamicBody.Material,
                  Lockstep::AssetRefT<Lockstep::PhysicsMaterial>::From(db.Find<Lockstep::PhysicsMaterial>(c.material)));
        EXPECT_EQ(Dynamic(c.index), (DestructibleInfo{c.health, false, false}));
    }
    EXPECT_NE(defaultMaterial, nullptr);
    // A view that is not in the database leaves the id at 0, and the prop is created all the same.
    EXPECT_EQ(Prop(0)->ViewTemplate.View._id, db.Find("DynamicsProps/Crate")->Id());
    EXPECT_EQ(Prop(1)->ViewTemplate.View._id, 0);
    // Only the barrel is a target in its room: the crate and the safe do not explode, and
    // the mine stands in no room.
    const Room* cell = Cell();
    EXPECT_EQ(cell->Fields.numberOfTargettableDynamics, 1);
    EXPECT_EQ(cell->Fields._destructiblesTargetable[0], Prop(1)->EntityRef());
}

// --- Rooms' targetable lists ---

TEST_F(Destructibles, ARoomListsAtMostEightTargetsAndForgetsOnlyListedOnes) {
    Room* cell = Cell();
    std::vector<DynamicDestructible*> extra;
    for (int i = 0; i < 9; ++i) {
        // Bare entities without data. They are listed all the same, so the choice to list only
        // explosive props is made before AddDestructibleInRoom is called.
        extra.push_back(frame->CreateDynamicDestructible());
    }
    for (DynamicDestructible* prop : extra) {
        DestructibleSystem::AddDestructibleInRoom(*frame, prop, cell);
    }
    // The barrel already holds slot 0, so extras 0 to 6 fill slots 1 to 7 and the last two are
    // dropped without any change to the list.
    EXPECT_EQ(cell->Fields.numberOfTargettableDynamics, 8);  // the barrel and 7 more
    EXPECT_EQ(cell->Fields._destructiblesTargetable[7], extra[6]->EntityRef());

    // Extra 8 never got a slot, so removing it must not lower the count.
    DestructibleSystem::RemoveDestructibleInRoom(*frame, extra[8], cell);
    EXPECT_EQ(cell->Fields.numberOfTargettableDynamics, 8);
    DestructibleSystem::RemoveDestructibleInRoom(*frame, extra[2], cell);
    EXPECT_EQ(cell->Fields.numberOfTargettableDynamics, 7);
    // Extra 2 sat in slot 3. Removing it leaves a hole there and the later entries do not move up,
    // so code that walks the list cannot stop at the count: here 7 targets are spread over 8
    // slots. The next one added fills the hole.
    EXPECT_EQ(cell->Fields._destructiblesTargetable[3], EntityRef::None);
    DestructibleSystem::AddDestructibleInRoom(*frame, extra[8], cell);
    EXPECT_EQ(cell->Fields._destructiblesTargetable[3], extra[8]->EntityRef());
}

// --- Damage and destruction ---

TEST_F(Destructibles, ACrateOfTwentyHitThreeTimesBySevenIsDamagedTwiceThenBreaksWithMoney) {
    // Both kinds go through the same three hits, each on a frame of its own so that events and
    // records from the first round do not count in the second.
    for (const bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic ? "movable crate" : "static crate");
        StartWith(7, {});
        // Static prop 7 would be a crate of 17; the map's crates of 20 health are given 20.
        frame->Global()->destructiblesInfo(7)->health = 20_FP;
        const int32_t index = dynamic ? 0 : 7;
        const FPVector2 position = dynamic ? FPVector2(1_FP, 1_FP) : FPVector2(7_FP, -5_FP);
        const FP moneyValue = dynamic ? 1_FP : 2_FP;
        Actor* breaker = AddActor({0_FP, 0_FP});

        // 20 - 7 = 13 and 13 - 7 = 6, so two hits leave the prop standing and raise none of the
        // recorded signals. The third would take it to -1 and breaks it.
        Damage(index, 7_FP, breaker->EntityRef(), dynamic);
        Damage(index, 7_FP, breaker->EntityRef(), dynamic);
        EXPECT_EQ((dynamic ? Dynamic(index) : Static(index)).health, 6_FP);
        EXPECT_TRUE(recorder->Order.empty());
        // Copied after the second hit, so the next number drawn is the money for the breaking one.
        // A draw of 5 would pay 10 for the static crate with its factor of 2, and 5 for the
        // movable one.
        Lockstep::RNGSession rng = *frame->RNG();
        Damage(index, 7_FP, breaker->EntityRef(), dynamic);

        ASSERT_EQ(recorder->Moneys.size(), 1u);
        EXPECT_EQ(recorder->Moneys[0].position, position);
        EXPECT_EQ(recorder->Moneys[0].amount, rng.Next(4_FP, 7_FP) * moneyValue);
        // Equal sessions show that breaking a plain prop draws exactly one number. A further draw
        // would change each later random result of the match.
        EXPECT_EQ(*frame->RNG(), rng);
        EXPECT_TRUE(recorder->Pickups.empty());
        EXPECT_TRUE(recorder->Casts.empty());
        ASSERT_EQ(recorder->DestroyedProps.size(), 1u);
        EXPECT_EQ(recorder->DestroyedProps[0].index, index);
        EXPECT_EQ(recorder->DestroyedProps[0].dynamic, dynamic);
        if (dynamic) {
            const DynamicDestructible* prop = Prop(index);
            // Three hits but two events: the hit that breaks the prop raises the destroyed event
            // in place of the damaged one.
            EXPECT_EQ(EventsOf<EventOnDynamicDestructibleDamaged>().size(), 2u);
            const auto destroyed = EventsOf<EventOnDynamicDestructibleDestroyed>();
            ASSERT_EQ(destroyed.size(), 1u);
            EXPECT_EQ(destroyed[0]->destructible(), prop->EntityRef());
            EXPECT_EQ(destroyed[0]->actor(), breaker->EntityRef());
            // A movable prop raises both destroy signals, the one by number first and then the one
            // by entity. A static prop has no entity and raises only the first.
            EXPECT_EQ(recorder->Order,
                      (std::vector<std::string>{"SpawnMoney", "DestroyDestructible", "DestroyDynamicDestructible"}));
            EXPECT_FALSE(prop->Fields.alive);
            // The entity remains, so its body has to be switched off and stopped, or the wreck
            // would still collide and slide.
            EXPECT_FALSE(prop->DynamicBody.Enabled);
            EXPECT_EQ(prop->DynamicBody.Velocity, FPVector2::Zero);
            EXPECT_NE(frame->GetDynamicDestructible(EntityRefDynamicDestructible(prop->EntityRef())), nullptr)
                << "a broken prop stays in its pool";
        } else {
            const auto damaged = EventsOf<EventOnDestructibleDamaged>();
            ASSERT_EQ(damaged.size(), 2u);
            EXPECT_EQ(damaged[0]->index(), FP::FromInt(index));
            const auto destroyed = EventsOf<EventOnDestructibleDestroyed>();
            ASSERT_EQ(destroyed.size(), 1u);
            EXPECT_EQ(destroyed[0]->index(), FP::FromInt(index));
            EXPECT_EQ(destroyed[0]->actor(), breaker->EntityRef());
            EXPECT_EQ(recorder->Order, (std::vector<std::string>{"SpawnMoney", "DestroyDestructible"}));
            // This bit is what later lets bodies pass through the collider of the broken static
            // prop.
            EXPECT_TRUE(frame->Global()->disabledStaticDestructibles.IsSet(index));
        }
    }
}

TEST_F(Destructibles, AnEpicTokenCarrierDropsTheTokenThenShinyMoney) {
    StartWith(7, {5});
    ASSERT_TRUE(Static(5).spawnToken);
    Actor* breaker = AddActor({0_FP, 0_FP});
    // The carrier draws the token's rotation first and the money second. The copy must draw in
    // that same order and with the same types, or both expected values would be wrong.
    Lockstep::RNGSession rng = *frame->RNG();
    const FP rotation = FP::FromInt(rng.Next(-180, 180));
    const FP amount = rng.Next(25_FP, 33_FP);
    // Exactly the prop's health: 15 - 15 = 0 already breaks it.
    Damage(5, 15_FP, breaker->EntityRef(), false);

    ASSERT_EQ(recorder->Pickups.size(), 1u);
    const PropRecorder::Pickup& token = recorder->Pickups[0];
    EXPECT_EQ(token.data, db.Find<PickupData>("Token_BigPickup"));
    EXPECT_EQ(token.position, FPVector2(5_FP, -5_FP));
    EXPECT_EQ(token.rotation, rotation);
    EXPECT_EQ(token.direction, FPVector2::Zero);
    EXPECT_EQ(token.force, 0_FP);
    EXPECT_EQ(token.persistent, EntityRef::None);
    ASSERT_EQ(recorder->Moneys.size(), 1u);
    EXPECT_EQ(recorder->Moneys[0].amount, amount);  // no money factor for an epic prop
    EXPECT_EQ(recorder->Order, (std::vector<std::string>{"CreatePickup", "SpawnMoney", "DestroyDestructible"}));
}

TEST_F(Destructibles, AnEpicPropWithoutATokenDropsOnlyShinyMoney) {
    // Three shiny props share two tokens, so exactly one is left without, whichever way seed 7
    // shuffles them.
    StartWith(7, {0, 1, 2});
    int32_t without = -1;
    for (const int32_t d : {0, 1, 2}) {
        if (!Static(d).spawnToken) {
            without = d;
        }
    }
    ASSERT_GE(without, 0);
    Lockstep::RNGSession rng = *frame->RNG();
    // None is accepted as the actor, so damage need not be credited to anyone. Without a token
    // there is no rotation to draw, and the money is the first number taken from the session.
    Damage(without, 50_FP, EntityRef::None, false);
    EXPECT_TRUE(recorder->Pickups.empty());
    ASSERT_EQ(recorder->Moneys.size(), 1u);
    EXPECT_EQ(recorder->Moneys[0].amount, rng.Next(25_FP, 33_FP));
}

TEST_F(Destructibles, AnInvinciblePropIsShovedButNeverDamaged) {
    DynamicDestructible* safe = Prop(2);
    // Crush both pushes and hurts. The push of 10 on mass 1 gives a velocity of 10, while the 7
    // damage is skipped and the health stays at 20.
    props->OnHit(*frame, HitOn(safe, "Crush", {1_FP, 0_FP}));
    EXPECT_EQ(safe->Pushable.velocity, FPVector2(10_FP, 0_FP));
    EXPECT_EQ(Dynamic(2).health, 20_FP);
    EXPECT_TRUE(EventsOf<EventOnDynamicDestructibleDamaged>().empty());
    EXPECT_TRUE(safe->Fields.alive);
}

TEST_F(Destructibles, ABrokenPropTakesNoMoreDamage) {
    Damage(0, 50_FP, EntityRef::None, true);
    // Read back instead of written as a number, so the test does not fix what an overkill of 50 on
    // 20 leaves. It only asks that a second blow changes nothing and pays no second time.
    const FP health = Dynamic(0).health;
    Damage(0, 50_FP, EntityRef::None, true);
    EXPECT_EQ(Dynamic(0).health, health);
    EXPECT_EQ(recorder->Moneys.size(), 1u);
}

TEST_F(Destructibles, AnExplosivePropShovedAwayBlastsAndPaysWhereItsDataStands) {
    DynamicDestructible* barrel = Prop(1);
    // Moved away from (3, 3), where the map data puts it, so that the two positions differ. The
    // blast and the money are both expected at the data's position, not at the entity's.
    barrel->Transform2D.Position = {8_FP, -2_FP};
    Actor* breaker = AddActor({0_FP, 0_FP});
    Damage(1, 30_FP, breaker->EntityRef(), true);

    ASSERT_EQ(recorder->Casts.size(), 1u);
    const CastParams& cast = recorder->Casts[0].first;
    EXPECT_EQ(recorder->Casts[0].second, db.Find<AOEData>("BarrelBlast"));
    EXPECT_EQ(cast.shooter, breaker->EntityRef());
    EXPECT_EQ(cast.spawnPos, FPVector2(3_FP, 3_FP));
    EXPECT_EQ(cast.target, EntityRef::None);
    EXPECT_EQ(cast.ignoredActor, EntityRef::None);
    EXPECT_EQ(cast.attachedActor, EntityRef::None);
    EXPECT_EQ(cast.burstIndex, 0);
    ASSERT_EQ(recorder->Moneys.size(), 1u);
    EXPECT_EQ(recorder->Moneys[0].position, FPVector2(3_FP, 3_FP));
    // The money comes before the blast, and both destroy signals come after it.
    EXPECT_EQ(recorder->Order, (std::vector<std::string>{"SpawnMoney", "OnCastAOE", "DestroyDestructible",
                                                         "DestroyDynamicDestructible"}));
    // No longer a target in its room.
    EXPECT_EQ(Cell()->Fields.numberOfTargettableDynamics, 0);
    // A broken prop must leave the room's list, or it would still be offered as a target.
    EXPECT_EQ(Cell()->Fields._destructiblesTargetable[0], EntityRef::None);
}

TEST_F(Destructibles, AnExplodingBarrelsBlastBreaksTheCrateBesideItAndShovesIt) {
    // The barrel at (3, 3) breaks; its blast (range 3.5, 80 near to 15 at 3.5) goes off 14
    // updates later and reaches the crate at (1, 1), about 2.83 away, for more than its 20.
    Actor* breaker = AddActor({-8_FP, -8_FP});
    Damage(1, 30_FP, breaker->EntityRef(), true);
    for (int update = 0; update < 14; ++update) {
        // Only the blast system is updated, so no prop slides meanwhile, and the damage reaches
        // the crate through the signals the blast raises.
        aoe->Update(*frame);
        frame->PostSimulateCleanup();
    }
    const DynamicDestructible* crate = Prop(0);
    EXPECT_FALSE(crate->Fields.alive);
    const auto destroyed = EventsOf<EventOnDynamicDestructibleDestroyed>();
    // The cleanup in the loop does not clear events: entry 0 is the barrel, broken before the
    // loop, and entry 1 is the crate.
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[1]->destructible(), crate->EntityRef());
    EXPECT_EQ(destroyed[1]->actor(), breaker->EntityRef()) << "the blast is credited to who broke the barrel";
    // The safe at (-3, 3) is 6 away from the blast's centre, well beyond its range of 3.5.
    EXPECT_TRUE(Prop(2)->Fields.alive) << "the safe, out of reach, still stands";
}

// --- Pushes and sliding ---

TEST_F(Destructibles, APushOfForceTenOnMassTwoSlidesAtFiveAndSlowsByItsDrag) {
    DynamicDestructible* crate = Prop(0);
    props->OnHit(*frame, HitOn(crate, "Shove", {1_FP, 0_FP}));
    // Force divided by the prop's own mass: 10 / 2 = 5.
    EXPECT_EQ(crate->Pushable.velocity, FPVector2(5_FP, 0_FP));
    EXPECT_EQ(crate->Pushable.direction, FPVector2(1_FP, 0_FP));
    EXPECT_EQ(Dynamic(0).health, 20_FP);  // a shove does not hurt

    const FP dt = frame->DeltaTime();
    props->Update(*frame);
    // An update moves the prop with its old velocity first and slows it afterwards, so this first
    // step still uses the full 5. At 1/60 s it covers about 0.083, and the velocity then drops to
    // about 4.983. With the order turned round both checks would fail.
    EXPECT_EQ(crate->Transform2D.Position, FPVector2(1_FP + 5_FP * dt, 1_FP));
    EXPECT_EQ(crate->Pushable.velocity.X, 5_FP * (FP::One - 0.2_FP * dt));

    int ticks = 1;
    // Drag takes a share of the velocity and so never brings it to exactly zero. The slide ends at
    // the threshold, and the tick limit keeps the test from hanging if that is never reached.
    while (crate->Pushable.velocity.Magnitude() > DestructibleSystem::SlideThreshold && ticks < 5000) {
        props->Update(*frame);
        ++ticks;
    }
    ASSERT_LT(ticks, 5000);
    const FPVector2 rest = crate->Transform2D.Position;
    const FPVector2 small = crate->Pushable.velocity;
    EXPECT_GT(small.X, 0_FP);
    props->Update(*frame);
    EXPECT_EQ(crate->Transform2D.Position, rest);
    // At or below the threshold an update neither moves nor slows the prop. Code that asks whether
    // a prop is at rest must therefore compare with SlideThreshold and not with zero.
    EXPECT_EQ(crate->Pushable.velocity, small) << "a prop at rest keeps its small velocity";
}

TEST_F(Destructibles, AHitThatDoesNotPushLeavesThePropWhereItIs) {
    DynamicDestructible* crate = Prop(0);
    props->OnHit(*frame, HitOn(crate, "Cut", {1_FP, 0_FP}));
    EXPECT_EQ(crate->Pushable.velocity, FPVector2::Zero);
    EXPECT_EQ(Dynamic(0).health, 13_FP);
    EXPECT_EQ(EventsOf<EventOnDynamicDestructibleDamaged>().size(), 1u);
}

TEST_F(Destructibles, HitsOnOtherTargetsAreNotTheProps) {
    Actor* actor = AddActor({1_FP, 1_FP});
    HitEffectParams hit = HitOn(Prop(0), "Crush", {1_FP, 0_FP});
    // The actor stands exactly where the crate does, so only the target reference can tell that
    // the hit is not for the prop.
    hit.target = actor->EntityRef();
    props->OnHit(*frame, hit);
    EXPECT_EQ(Prop(0)->Pushable.velocity, FPVector2::Zero);
    EXPECT_EQ(Dynamic(0).health, 20_FP);
}

TEST_F(Destructibles, AnActorWalkingIntoAPropShovesItThroughTheGameplayEffector) {
    struct Case {
        const char* gameplay;
        FP health;
    };
    for (const Case& c : {Case{"GameplayData", 20_FP}, Case{"CrushingGameplay", 13_FP}}) {
        SCOPED_TRACE(c.gameplay);
        StartWith(7, {});
        // Set after StartWith, which puts the default gameplay data in place each time.
        frame->Global()->gameplayData(db.Find<GameplayData>(c.gameplay));
        DynamicDestructible* crate = Prop(0);
        Actor* walker = AddActor({1_FP, -2_FP});
        // Raised as a signal, not called as a method. The destructible system answers with an
        // OnHit signal of its own, which reaches the recorder and comes back to the system that
        // pushes and hurts the prop.
        frame->Signals().OnCollisionActorDestructible(walker->EntityRef(), crate->EntityRef());

        ASSERT_EQ(recorder->Hits.size(), 1u);
        const HitEffectParams& hit = recorder->Hits[0];
        EXPECT_EQ(hit.target, crate->EntityRef());
        EXPECT_EQ(hit.shooter, walker->EntityRef());
        EXPECT_EQ(hit.hitPoint, FPVector2(1_FP, -2_FP));
        EXPECT_EQ(hit.hitDist, 0_FP);
        EXPECT_EQ(hit.hitEffect(*frame), db.Find<GameplayData>(c.gameplay)->actorPushOnDynamic.Instance(db));
        EXPECT_EQ(hit.damagingObject, EntityRef::None);
        // From the walker at (1, -2) to the crate at (1, 1) is (0, 3), or (0, 1) at length one.
        // The force of 10 on mass 2 then gives the velocity (0, 5) below.
        EXPECT_EQ(hit.pushDirection, FPVector2(0_FP, 1_FP));
        EXPECT_EQ(crate->Pushable.velocity, FPVector2(0_FP, 5_FP));
        EXPECT_EQ(Dynamic(0).health, c.health);
    }
}

TEST_F(Destructibles, StaticContactsIgnoreWreckageAndStopSlidingProps) {
    frame->Global()->disabledStaticDestructibles.Set(0);
    DynamicDestructible* crate = Prop(0);
    Actor* actor = AddActor({0_FP, 0_FP});
    struct Case {
        int32_t colliderId;
        Entity* entity;
        bool ignored;
        bool stopped;
    };
    // A static prop's collider id is its number plus one, so id 1 is prop 0 and id 2 is prop 1.
    // Only a contact with a destroyed number is ignored, for props and actors alike. A sliding
    // prop stops in all three of its rows, the ignored one included, while the actor's contact
    // leaves the crate's velocity alone.
    const Case cases[] = {
        {1, &crate->_entity, true, true},    // destroyed static prop 0
        {2, &crate->_entity, false, true},   // standing static prop 1
        {1000, &crate->_entity, false, true},  // a wall
        {1, &actor->_entity, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colliderId);
        // Set again for each row, since the row before may have stopped the crate.
        crate->Pushable.velocity = {3_FP, 0_FP};
        Lockstep::StaticCollider2D collider;
        collider.Id = c.colliderId;
        Lockstep::StaticContact2D contact;
        contact.Collider = &collider;
        // The info refers back to the contact, so the Ignore flag that the system sets through it
        // can be read from the contact afterwards. The contact and its collider must outlive the
        // call.
        StaticCollisionInfo info = StaticCollisionInfo::FromManifold(contact);
        info.Entity = c.entity;
        props->OnCollisionStatic(*frame, info);
        EXPECT_EQ(contact.Ignore, c.ignored);
        EXPECT_EQ(crate->Pushable.velocity == FPVector2::Zero, c.stopped);
    }
}

TEST_F(Destructibles, AHidingPlaceFollowsItsOccupantAndStaysWhenHeIsGone) {
    DynamicDestructible* crate = Prop(0);
    Actor* hider = AddActor({4_FP, 4_FP});
    hider->Transform2D.Rotation = 1_FP;
    crate->Fields.playerHide = hider->EntityRef();
    // Fast enough to slide if nothing held it. The exact position below shows that following the
    // occupant replaces sliding for that update.
    crate->Pushable.velocity = {5_FP, 0_FP};
    props->Update(*frame);
    EXPECT_EQ(crate->Transform2D.Position, FPVector2(4_FP, 4_FP));
    EXPECT_EQ(crate->Transform2D.Rotation, 1_FP);

    frame->DestroyActor(hider);
    // The cleanup completes the removal before the next update, which then meets a reference to an
    // actor who is gone. The crate has to stay at (4, 4), and the velocity given earlier must not
    // carry it off.
    frame->PostSimulateCleanup();
    props->Update(*frame);
    EXPECT_EQ(crate->Transform2D.Position, FPVector2(4_FP, 4_FP));
}


// --- The default map ---

class DefaultMapDestructibles : public ::testing::Test, protected Testing::MatchFrameFixture {};

TEST_F(DefaultMapDestructibles, TheMatchStartsWithEveryPropStandingAndTwoTokenCarriers) {
    RegisterMatchAssetClasses(db);
    ASSERT_TRUE(db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders).Ok());
    context->Assets = &db;
    for (int32_t seed : {1, 2, 3}) {
        RuntimeConfig config;
        config.Seed = seed;
        Start(config);
        // A temporary simulator is enough because only Init is needed. No tick runs, so the checks
        // see the props exactly as the match starts.
        Lockstep::Simulator(systems).Init(*frame);
        const ZudiduMapData* map = ZudiduUtils::GetMap(*frame);
        const _globals_& g = *frame->Global();
        ASSERT_EQ(g.maxStaticDestructibles, static_cast<uint32_t>(map->maxStaticDestructibles));
        int32_t epic = 0;
        int32_t carriers = 0;
        // Walks the map's entries instead of counting up to the maximum, so numbers without data
        // are not checked.
        for (const DestructibleData& data : map->staticDestructiblesData) {
            const DestructibleInfo& info = *g.destructiblesInfo(data.index);
            EXPECT_EQ(info.health, data.baseHP) << data.index;
            EXPECT_EQ(info.epic, g.shinyDestructibles.IsSet(data.index)) << data.index;
            epic += info.epic ? 1 : 0;
            carriers += info.spawnToken ? 1 : 0;
        }
        // With fewer epic props than tokens the carriers could never reach tokenPerGame, so this
        // is asserted first to show that the rooms picked enough shiny props.
        ASSERT_GE(epic, map->tokenPerGame) << "seed " << seed;
        EXPECT_EQ(carriers, map->tokenPerGame) << "seed " << seed;
        EXPECT_EQ(EventsOf<EventOnDestructibleBecomeEpic>().size(), static_cast<size_t>(epic));

        int32_t movable = 0;
        DynamicDestructibleIterator it = frame->GetAllDynamicDestructibles(false);
        while (it.Next()) {
            ++movable;
            EXPECT_TRUE(it.Current->Fields.alive);
            // On the default map each movable prop must stand inside some room, unlike the mine of
            // the small test map.
            EXPECT_NE(it.Current->Fields.room, EntityRef::None) << "movable prop " << it.Current->Fields.index;
        }
        EXPECT_EQ(movable, map->maxDynamicDestructibles);
    }
}

}  // namespace
}  // namespace Match
