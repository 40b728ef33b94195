/*
 * Checks how LevelSystem fills a match from map data at set-up: spawn points, exits, bushes, doors
 * and pickups, then its pickup spawning and weighted loot draws. The Level fixture loads the JSON
 * below, starts a frame with LevelSystem and a recorder, and calls OnInit by hand. Several tests
 * replay the random draws on a second generator with the same seed and compare results. They
 * therefore depend on the number and order of draws as well as on the values, and an added,
 * dropped or moved draw breaks them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/Errors.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "sim/state/SystemBase.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/DoorData.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;
using Lockstep::Transform2D;

// The tests below count on these numbers. Five inmate and three cop points cost 4 + 2 shuffle
// draws, two exits set the range of the exit draw, and two pickup points plus one loot box point
// give three pickups. The two Default tables have a single entry each, so their result is certain
// although a draw is still made. Changing the length of a list here means recounting the replayed
// draws.
constexpr const char* LevelJson = R"([
  { "$class": "TimersData", "$path": "Timers" },
  { "$class": "LayerData", "$path": "LayerData" },
  { "$class": "GameplayData", "$path": "GameplayData" },
  { "$class": "PhysicsMaterial", "$path": "PickupPhysics", "LinearDamping": 2 },
  { "$class": "PickupDataWeapon", "$path": "RevolverPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.3 } },
  { "$class": "PickupDataAmmunition", "$path": "AmmoLightPickup", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.3 } },
  { "$class": "PickupDataLootBox", "$path": "LootBoxPickup", "shapeConfig": { "ShapeType": 2, "BoxExtents": [0.4, 0.4] } },
  { "$class": "LootableData", "$path": "DefaultWeaponsLootable", "allLoot": [ { "pickup": "RevolverPickup", "weight": 1 } ] },
  { "$class": "LootableData", "$path": "DefaultLootBoxLootable", "allLoot": [ { "pickup": "LootBoxPickup", "weight": 2 } ] },
  { "$class": "LootableData", "$path": "Weighted", "allLoot": [ { "pickup": "RevolverPickup", "weight": 1 },
    { "pickup": "AmmoLightPickup", "weight": 0 }, { "pickup": "LootBoxPickup", "weight": 3 } ] },
  { "$class": "LootableData", "$path": "Twice", "allLoot": [ { "pickup": "RevolverPickup", "weight": 1 },
    { "pickup": "RevolverPickup", "weight": 2 } ] },
  { "$class": "LootableData", "$path": "Weightless", "allLoot": [ { "pickup": "RevolverPickup", "weight": 0 } ] },
  { "$class": "ExitData", "$path": "Helipad", "maxExitPlaces": 4, "shapeConfig": { "ShapeType": 2, "BoxExtents": [2, 2] } },
  { "$class": "HideData", "$path": "Bush", "shapeConfig": { "ShapeType": 2, "BoxExtents": [1, 1] } },
  { "$class": "DoorData", "$path": "CellDoor", "shapeConfig": { "ShapeType": 2, "BoxExtents": [1, 0.5] },
    "shapeConfigBullet": { "ShapeType": 2, "BoxExtents": [1, 0.1] } },
  { "$class": "ZudiduMapData", "$path": "Map",
    "inmatesSpawnPointsData": { "positions": [ { "Position": [0, 0], "Rotation": 0.5 }, { "Position": [1, 0], "Rotation": 1 },
      { "Position": [2, 0], "Rotation": 1.5 }, { "Position": [3, 0], "Rotation": 2 }, { "Position": [4, 0], "Rotation": 2.5 } ] },
    "copsSpawnPointsData": { "positions": [ { "Position": [0, 9] }, { "Position": [1, 9] }, { "Position": [2, 9] } ] },
    "pickupsSpawnPointsData": { "positions": [ { "Position": [5, 5], "Rotation": 1 }, { "Position": [6, 5] } ] },
    "lootboxesSpawnPointsData": { "positions": [ { "Position": [7, 5] } ] },
    "exitMapDatas": [ { "transform": { "Position": [30, 0], "Rotation": 0.25 }, "dataGUID": "Helipad" },
                      { "transform": { "Position": [-30, 0] }, "dataGUID": "Helipad" } ],
    "hideMapDatas": [ { "transform": { "Position": [10, 10] }, "dataGUID": "Bush" } ],
    "doorMapDatas": [ { "transform": { "Position": [0, 4], "Rotation": 1.5 }, "dataGUID": "CellDoor" } ],
    "roomsData": [ { "roomName": "Yard",
      "triggers": [ { "position": { "Position": [5, 5] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [4, 4] } } ],
      "staticDestructibles": [ { "index": 0 }, { "index": 1 }, { "index": 2 }, { "index": 3 }, { "index": 4 },
        { "index": 5 }, { "index": 6 }, { "index": 7 }, { "index": 8 }, { "index": 9 } ] } ] }
])";

// Records CreateExitPoint and OnPickupInitialized.
class LevelRecorder : public SystemBase, public ISignalCreateExitPoint, public ISignalOnPickupInitialized {
public:
    // Nothing to do per frame: the recorder only listens to signals.
    void Update(Frame&) override {}
    // The pointer is stored as it comes, null included, since a test expects one call with a null
    // actor.
    void CreateExitPoint(Frame&, Actor* actor) override { ExitPoints.push_back(actor); }
    void OnPickupInitialized(Frame&, EntityRef pickup) override { Pickups.push_back(pickup); }
    std::vector<Actor*> ExitPoints;
    std::vector<EntityRef> Pickups;
};

// A generator whose next 64-bit draw is `output` (the draw's mixing steps run backwards).
Lockstep::RNGSession GeneratorDrawingOutput(uint64_t output) {
    // Undoes y = x ^ (x >> shift). The top `shift` bits of y are already those of x, and each
    // round makes another `shift` bits right. For a shift of 31 the loop runs 64 / 31 + 1 = 3
    // times, which covers 93 bits and so the whole word.
    const auto unshift = [](uint64_t y, int shift) {
        uint64_t x = y;
        for (int i = 0; i < 64 / shift + 1; ++i) {
            x = y ^ (x >> shift);
        }
        return x;
    };
    // Inverse of an odd number modulo 2^64 by Newton's method. Starting from a itself, the lowest
    // 3 bits are right, and each round doubles that: 6, 12, 24, 48, 96. Five rounds would cover 64
    // bits, so six are enough. An even number has no inverse, and both multipliers used below are
    // odd.
    const auto inverse = [](uint64_t a) {
        uint64_t x = a;
        for (int i = 0; i < 6; ++i) {
            x *= 2 - a * x;
        }
        return x;
    };
    // The steps go in the reverse order of the draw, which shifts by 30, multiplies, shifts by 27,
    // multiplies and shifts by 31.
    uint64_t z = unshift(output, 31);
    z *= inverse(0x94D049BB133111EBULL);
    z = unshift(z, 27);
    z *= inverse(0xBF58476D1CE4E5B9ULL);
    z = unshift(z, 30);
    Lockstep::RNGSession rng;
    // The draw adds this constant to the state before mixing, so the stored state has to lie one
    // step behind.
    rng._state = z - 0x9E3779B97F4A7C15ULL;
    return rng;
}

// Fixture that owns the system under test and the recorder. MatchFrameFixture supplies the asset
// database, the frame and the lists of entities.
class Level : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override { Load(LevelJson); }

    // The frame after LevelSystem's set-up (with a recorder behind it).
    Frame& SetUpLevel(RuntimeConfig config = {}) {
        // Both systems are made anew on each call, so a test that sets up many levels in a loop
        // starts each with empty recordings.
        level = std::make_shared<LevelSystem>();
        recorder = std::make_shared<LevelRecorder>();
        // The recorder has to be part of the frame before OnInit runs, because the exit and pickup
        // signals are sent during that call.
        Frame& f = Start(config, {level, recorder});
        level->OnInit(f);
        return f;
    }
    // A playerSpawnIndex of -1 stands for no player index, which leaves the shuffled inmate order
    // as it is.
    static RuntimeConfig Config(int32_t seed, int32_t playerSpawnIndex) {
        RuntimeConfig config;
        config.Seed = seed;
        config.gameConfig.playerSpawnIndex = playerSpawnIndex;
        return config;
    }
    // Returns a copy, so a test can shuffle the points without touching the map asset. Any name
    // other than "inmates" gives the cop points.
    std::vector<Transform2D> MapPoints(const char* which) {
        const auto* map = db.Find<ZudiduMapData>("Map");
        return std::string(which) == "inmates" ? map->inmatesSpawnPointsData.positions : map->copsSpawnPointsData.positions;
    }
    // Dereferences the lookup directly, so the layer name must exist and a frame must have been
    // started.
    int32_t Layer(const char* name) { return *frame->GetPhysicsLayers().NameToLayer(name); }

    std::shared_ptr<LevelSystem> level;
    std::shared_ptr<LevelRecorder> recorder;
};

// Sixty seeds put point 3 at different places after the shuffle, including cases where the swap
// has to move it.
TEST_F(Level, ThePlayersSpawnPointAlwaysEndsLast) {
    const std::vector<Transform2D> points = MapPoints("inmates");
    for (int32_t seed = 1; seed <= 60; ++seed) {
        Frame& f = SetUpLevel(Config(seed, 3));
        // The shuffle, then point 3 swapped with the last one.
        Lockstep::RNGSession rng(seed);
        std::vector<Transform2D> expected = points;
        Utils::Shuffle(std::span<Transform2D>(expected), rng);
        // Finds where the shuffle left point 3. The inmate positions all differ, so the search by
        // position is unambiguous and ends within the five entries.
        size_t at = 0;
        while (expected[at].Position != points[3].Position) {
            ++at;
        }
        std::swap(expected[at], expected[4]);
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(*f.Global()->randomizedInmateSpawnPoints(i), expected[static_cast<size_t>(i)]) << "seed " << seed;
        }
        // Holds for any shuffle, so it states the rule apart from the replay above. Index 5 lies
        // behind the five stored points and must keep its default value.
        EXPECT_EQ(*f.Global()->randomizedInmateSpawnPoints(4), points[3]) << "seed " << seed;
        EXPECT_EQ(*f.Global()->randomizedInmateSpawnPoints(5), Transform2D{});
    }
}

TEST_F(Level, WithoutAPlayerIndexTheShuffledOrderIsStored) {
    Frame& f = SetUpLevel(Config(9, -1));
    Lockstep::RNGSession rng(9);
    std::vector<Transform2D> inmates = MapPoints("inmates");
    std::vector<Transform2D> cops = MapPoints("cops");
    // One generator serves both shuffles, inmates first. Swapping these two lines would give
    // different orders for both lists.
    Utils::Shuffle(std::span<Transform2D>(inmates), rng);
    Utils::Shuffle(std::span<Transform2D>(cops), rng);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(*f.Global()->randomizedInmateSpawnPoints(i), inmates[static_cast<size_t>(i)]);
    }
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(*f.Global()->randomizedCopSpawnPoints(i), cops[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(*f.Global()->randomizedCopSpawnPoints(3), Transform2D{});
}

// Five inmate points allow the indices 0 to 4, so 5 is the first one out of range. The error
// already comes out of OnInit.
TEST_F(Level, APlayerIndexBeyondTheInmatePointsFailsTheAssertion) {
    EXPECT_THROW(SetUpLevel(Config(1, 5)), Lockstep::AssertionFailed);
}

TEST_F(Level, ExitsBushesAndDoorsAreTriggersOfTheMap) {
    Frame& f = SetUpLevel(Config(1, -1));
    const std::vector<Exit*> exits = All(f.GetAllExits(true));
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0]->Transform2D, (Transform2D{{30_FP, 0_FP}, 0.25_FP}));
    for (const Exit* exit : exits) {
        EXPECT_EQ(exit->Fields.exitData(f), db.Find<ExitData>("Helipad"));
        EXPECT_TRUE(exit->DynamicBody.IsTrigger);
        EXPECT_EQ(exit->DynamicBody.Layer, Layer("Rooms"));
        // The expected shape goes through WithBroadRadius first, because the body stores the shape
        // in that completed form and the plain asset shape need not compare equal.
        EXPECT_EQ(exit->DynamicBody.Shape, db.Find<ExitData>("Helipad")->shapeConfig.WithBroadRadius());
        // The free places start at the asset's maxExitPlaces, here 4.
        EXPECT_EQ(exit->Fields.currentExitPlaces, 4);
        EXPECT_FALSE(exit->Fields.chopperAvailable);
        EXPECT_EQ(exit->Fields.timeLeftForChopper, 120_FP);
        EXPECT_EQ(exit->Fields.escapingInmatesNumber, 0);
    }
    // The timed mode names its exit from the first frame.
    ASSERT_EQ(recorder->ExitPoints.size(), 1u);
    // The signal comes exactly once for the two exits, and with no actor, as no one has triggered
    // it at set-up.
    EXPECT_EQ(recorder->ExitPoints[0], nullptr);

    const std::vector<Hide*> hides = All(f.GetAllHides(true));
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0]->Fields.hideData(f), db.Find<HideData>("Bush"));
    EXPECT_TRUE(hides[0]->DynamicBody.IsTrigger);
    EXPECT_EQ(hides[0]->DynamicBody.Layer, Layer("Rooms"));

    const std::vector<Door*> doors = All(f.GetAllDoors(true));
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0]->Fields.doorData(f), db.Find<DoorData>("CellDoor"));
    // The door body takes shapeConfigBullet (1 by 0.1) and not the deeper shapeConfig (1 by 0.5).
    EXPECT_EQ(doors[0]->DynamicBody.Shape.BoxExtents, FPVector2(1_FP, 0.1_FP));  // the shape that stops shots
    EXPECT_TRUE(doors[0]->DynamicBody.Enabled);
    EXPECT_TRUE(doors[0]->DynamicBody.IsTrigger);
    EXPECT_EQ(doors[0]->DynamicBody.Layer, Layer("Props"));
    EXPECT_EQ(doors[0]->Transform2D.Rotation, 1.5_FP);
}

// With goldEscape on, set-up sends no CreateExitPoint signal and the chopper time starts at 60
// instead of the 120 of the timed mode.
TEST_F(Level, InTheMoneyModeNoExitIsNamedAndTheChopperWaitsItsOwnTime) {
    RuntimeConfig config = Config(1, -1);
    config.cheats.goldEscape = true;
    Frame& f = SetUpLevel(config);
    EXPECT_TRUE(recorder->ExitPoints.empty());
    for (const Exit* exit : All(f.GetAllExits(true))) {
        EXPECT_EQ(exit->Fields.timeLeftForChopper, 60_FP);
    }
}

TEST_F(Level, StillPickupsLieOnThePickupPointsTurnedByADrawnAngle) {
    Frame& f = SetUpLevel(Config(4, -1));
    const std::vector<Pickup*> pickups = All(f.GetAllPickups(true));
    ASSERT_EQ(pickups.size(), 3u);
    // The order is fixed: the pickup points in map order, then the loot box point. The results are
    // certain, because each default table holds one entry.
    EXPECT_EQ(pickups[0]->Fields.pickupData(f), db.Find<PickupData>("RevolverPickup"));
    EXPECT_EQ(pickups[1]->Fields.pickupData(f), db.Find<PickupData>("RevolverPickup"));
    EXPECT_EQ(pickups[2]->Fields.pickupData(f), db.Find<PickupData>("LootBoxPickup"));
    EXPECT_EQ(pickups[0]->Transform2D.Position, FPVector2(5_FP, 5_FP));
    EXPECT_EQ(pickups[2]->Transform2D.Position, FPVector2(7_FP, 5_FP));
    for (const Pickup* pickup : pickups) {
        // A pickup laid without a push has its body switched off and already sits on the landed
        // layer, PickupPhysics.
        EXPECT_FALSE(pickup->DynamicBody.Enabled);
        EXPECT_FALSE(pickup->DynamicBody.IsTrigger);
        EXPECT_EQ(pickup->DynamicBody.Layer, Layer("PickupPhysics"));
        EXPECT_EQ(pickup->DynamicBody.Material._id, db.Find("PickupPhysics")->Id());
        EXPECT_EQ(pickup->DynamicBody.Velocity, FPVector2::Zero);
    }
    // The draws after the shuffles (4 + 2) and the timed mode's exit (1): per point a loot
    // draw, then the angle.
    Lockstep::RNGSession rng(4);
    for (int i = 0; i < 7; ++i) {
        rng.NextUInt64();
    }
    FP angles[3];
    for (FP& angle : angles) {
        // The value is dropped and only the generator's step matters. The bounds may therefore
        // differ from the table's real total, which is 1 for the weapon table and 2 for the loot
        // boxes.
        rng.Next(FP::Zero, FP::One);  // the loot draw (a table's total weight)
        angle = FP::FromInt(rng.Next(0, 360));
    }
    for (size_t i = 0; i < 3; ++i) {
        FP degrees = angles[i];
        // Angles above 180 are brought into the half-turn range before the conversion to radians:
        // 270 becomes -90, while 180 stays as it is.
        if (degrees > 180_FP) {
            degrees -= 360_FP;
        }
        EXPECT_EQ(pickups[i]->Transform2D.Rotation, degrees * Utils::Deg2Rad());
    }
    // One OnPickupInitialized per pickup, sent while OnInit is still running.
    EXPECT_EQ(recorder->Pickups.size(), 3u);
}

// The switch holds back the pickups only. The door count shows that the rest of the map is still
// built.
TEST_F(Level, TheBypassSwitchLeavesThePointsEmpty) {
    RuntimeConfig config = Config(4, -1);
    config.cheats.bypassSpawnPickups = true;
    Frame& f = SetUpLevel(config);
    EXPECT_TRUE(All(f.GetAllPickups(true)).empty());
    EXPECT_EQ(All(f.GetAllDoors(true)).size(), 1u);
}

TEST_F(Level, SpawnedPickupsFlyWhenPushedAndAreTurnedIntoHalfATurn) {
    Frame& f = SetUpLevel(Config(1, -1));
    const PickupData* data = db.Find<PickupData>("AmmoLightPickup");
    struct Case {
        FP degrees;
        FP expected;
    };
    // 200 degrees turns into 200 - 360 = -160. Both 180 and -180 are kept, so the two ends of the
    // range are not folded into one.
    for (const Case& c : {Case{200_FP, -160_FP}, Case{180_FP, 180_FP}, Case{-180_FP, -180_FP}}) {
        Pickup* pickup = LevelSystem::SpawnPickup(f, data, {1_FP, 1_FP}, c.degrees, FPVector2::Zero, 0_FP);
        EXPECT_EQ(pickup->Transform2D.Rotation, c.expected * Utils::Deg2Rad()) << c.degrees.ToString();
    }
    // A push with force gives a velocity of direction times force, (0, 1) * 3 = (0, 3), enables
    // the body and puts the pickup on the layer used in flight.
    Pickup* flying = LevelSystem::SpawnPickup(f, data, {1_FP, 1_FP}, 0_FP, {0_FP, 1_FP}, 3_FP);
    EXPECT_TRUE(flying->DynamicBody.Enabled);
    EXPECT_EQ(flying->DynamicBody.Layer, Layer("PickupNoPhysics"));
    EXPECT_EQ(flying->DynamicBody.Velocity, FPVector2(0_FP, 3_FP));
    EXPECT_EQ(recorder->Pickups.back(), flying->EntityRef());
}

TEST_F(Level, ALootDrawPicksTheFirstEntryWhoseRunningSumIsAboveIt) {
    Frame& f = SetUpLevel(Config(1, -1));
    // Proves the backward-run generator first, since the cases below mean nothing if it draws
    // another value.
    ASSERT_EQ(GeneratorDrawingOutput(0x123456789ABCDEFULL).NextUInt64(), 0x123456789ABCDEFULL);
    // Weights 1, 0, 3: total 4, a draw r = total x (the top 32 bits of the draw) / 2^32.
    struct Case {
        uint64_t draw;
        const char* expected;
    };
    // The running sums are 1, 1 and 4. A draw of 0 is below the first sum. 2^62 has 2^30 in its
    // top 32 bits, so r = 4 * 2^30 / 2^32 = 1, which is not below 1 and passes on to the third
    // entry. The middle entry adds nothing to the sum and can't be reached.
    const Case cases[] = {
        {0, "RevolverPickup"},
        {(uint64_t{1} << 62) - (uint64_t{1} << 32), "RevolverPickup"},  // just below 1
        {uint64_t{1} << 62, "LootBoxPickup"},                            // exactly 1
        {~uint64_t{0}, "LootBoxPickup"},
    };
    for (const Case& c : cases) {
        *f.RNG() = GeneratorDrawingOutput(c.draw);
        EXPECT_EQ(level->GetRandomLootable(f, "Weighted"), c.expected) << std::hex << c.draw;
    }
    // Ordinary draws as well, to confirm that an entry of weight 0 never comes up.
    for (int32_t i = 0; i < 200; ++i) {
        EXPECT_NE(level->GetRandomLootable(f, "Weighted"), "AmmoLightPickup");
    }
}

// Compares the whole generator state after each request with a copy moved on by one 64-bit draw.
// An extra draw on the first request would shift everything drawn later in the match.
TEST_F(Level, EveryRequestMakesOneDrawTheFirstOneToo) {
    Frame& f = SetUpLevel(Config(1, -1));
    for (int i = 0; i < 2; ++i) {
        Lockstep::RNGSession expected = *f.RNG();
        expected.NextUInt64();
        level->GetRandomLootable(f, "Weighted");
        EXPECT_EQ(*f.RNG(), expected);
    }
}

TEST_F(Level, ATableWithoutWeightGivesNothingAndATableNamingAPickupTwiceIsAnError) {
    Frame& f = SetUpLevel(Config(1, -1));
    // An empty string is the answer for a total weight of 0. The duplicate entry in "Twice" raises
    // its error on request: loading the assets and setting up the level both pass with that table
    // present.
    EXPECT_EQ(level->GetRandomLootable(f, "Weightless"), "");
    EXPECT_THROW(level->GetRandomLootable(f, "Twice"), Lockstep::InvalidArgument);
}

// Runs three systems on one generator, so it also fixes the order between systems. The player
// index of 2 costs no draw, as the swap it causes is not random.
TEST_F(Level, FirstFrameDrawsGoRoomsThenSpawnPointsThenPickups) {
    RuntimeConfig config = Config(21, 2);
    Frame& f = Start(config);
    for (int32_t index = 3; index <= 5; ++index) {  // GameSystem, RoomSystem, LevelSystem
        systems[static_cast<size_t>(index)]->OnInit(f);
    }
    Lockstep::RNGSession rng(21);
    const FP ratio = rng.Next(0.1_FP, 0.2_FP);  // the yard's shiny share: 1 of its 10 props
    // The share is taken of the raw value, so 0.15 * 10 = 1.5 is floored to 1. With one shiny prop
    // the room makes one index draw, replayed on the next line. Another count would need as many
    // draws, which is why this is asserted first.
    ASSERT_EQ(FP::FloorToIntSinglePrecision(ratio.RawValue * 10), 1);
    rng.Next(0, 10);
    std::vector<Transform2D> inmates = MapPoints("inmates");
    // The shuffled inmates are not compared here. The shuffle is needed to move the generator to
    // where the cops' shuffle begins.
    Utils::Shuffle(std::span<Transform2D>(inmates), rng);
    std::vector<Transform2D> cops = MapPoints("cops");
    Utils::Shuffle(std::span<Transform2D>(cops), rng);
    rng.Next(0, 2);  // the timed mode's active exit
    for (int i = 0; i < 3; ++i) {
        rng.Next(FP::Zero, FP::One);
        rng.Next(0, 360);
    }
    // Equal states mean that the three set-ups together made exactly these draws, with none
    // before, between or after them.
    EXPECT_EQ(*f.RNG(), rng);
    EXPECT_EQ(*f.Global()->randomizedCopSpawnPoints(0), cops[0]);
    // The pickups joined the yard they lie in.
    for (const Pickup* pickup : All(f.GetAllPickups(true))) {
        // The pickups lie at x 5, 6 and 7 on y 5, within the yard's trigger around (5, 5). The
        // rooms were set up before the pickups appeared.
        EXPECT_NE(pickup->Fields.room, EntityRef::None);
    }
}

}  // namespace
}  // namespace Match
