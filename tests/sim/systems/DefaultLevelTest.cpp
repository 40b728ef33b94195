/*
 * Builds the opening frame of a match from the data folder and compares what the systems created
 * with the map asset they read. SetUp hooks the log before loading, so errors from the load
 * through Init are collected, then keeps the map for the tests. The first test only reads the
 * frame, while the second puts an actor together by hand, runs one tick and then drives its mover
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/Log.h"
#include "platform/sim/Simulator.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// The first frame of a match on the default data: the clock, the rooms and the level are
// set up from data/ with nothing logged as an error, and a tick of the whole system list
// runs on it.
class DefaultLevel : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to take it out before the fixture dies;
        // googletest calls TearDown even when an ASSERT in SetUp fails. Levels other than Error
        // are dropped.
        Lockstep::Log::SetSink([this](Lockstep::LogLevel level, std::string_view message) {
            if (level == Lockstep::LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        RegisterMatchAssetClasses(db);
        const Lockstep::AssetLoadResult loaded = db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders);
        ASSERT_TRUE(loaded.Ok()) << (loaded.Errors.empty() ? "" : loaded.Errors.front());
        context->Assets = &db;
        RuntimeConfig config;
        config.Seed = 1234;
        Start(config);
        simulator = std::make_unique<Lockstep::Simulator>(systems);
        simulator->Init(*frame);
        map = ZudiduUtils::GetMap(*frame);
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override { Lockstep::Log::SetSink(nullptr); }

    // The iterator comes in by value, so counting uses up a copy and leaves the caller's own where
    // it was.
    template <class K>
    static int32_t Count(EntityIterator<K> it) {
        int32_t n = 0;
        while (it.Next()) {
            ++n;
        }
        return n;
    }

    std::vector<std::string> errors;
    std::unique_ptr<Lockstep::Simulator> simulator;
    const ZudiduMapData* map = nullptr;
};

TEST_F(DefaultLevel, TheMapBecomesRoomsSpawnPointsExitsBushesDoorsAndPickups) {
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Frame& f = *frame;
    EXPECT_EQ(Count(f.GetAllRooms(true)), static_cast<int32_t>(map->roomsData.size()));
    EXPECT_EQ(Count(f.GetAllExits(true)), static_cast<int32_t>(map->exitMapDatas.size()));
    EXPECT_EQ(Count(f.GetAllHides(true)), static_cast<int32_t>(map->hideMapDatas.size()));
    EXPECT_EQ(Count(f.GetAllDoors(true)), static_cast<int32_t>(map->doorMapDatas.size()));
    // Weapon points and loot box points both become pickups, so 12 of one and 5 of the other would
    // give 17.
    EXPECT_EQ(Count(f.GetAllPickups(true)),
              static_cast<int32_t>(map->pickupsSpawnPointsData.positions.size() + map->lootboxesSpawnPointsData.positions.size()));

    // Every map point is in the shuffled tables once; the default player index 0 ends last.
    std::set<std::pair<int64_t, int64_t>> inmates;
    const size_t inmateCount = map->inmatesSpawnPointsData.positions.size();
    for (size_t i = 0; i < inmateCount; ++i) {
        const FPVector2 p = f.Global()->randomizedInmateSpawnPoints(static_cast<int32_t>(i))->Position;
        // Raw fixed-point numbers compare exactly. A point that came up twice would collapse into
        // one entry and leave the set smaller than the count.
        inmates.insert({p.X.RawValue, p.Y.RawValue});
    }
    EXPECT_EQ(inmates.size(), inmateCount);
    // With 4 points, for example, index 3 of the table must hold the map's point 0.
    EXPECT_EQ(*f.Global()->randomizedInmateSpawnPoints(static_cast<int32_t>(inmateCount) - 1),
              map->inmatesSpawnPointsData.positions[0]);

    // Every room has a shiny share and each weapon point a pickup lying in a room.
    RoomIterator rooms = f.GetAllRooms(true);
    while (rooms.Next()) {
        // Slot 0 is enough to show that a room got at least one trigger entity.
        EXPECT_NE(rooms.Current->Fields._triggers[0], EntityRef::None);
    }
    PickupIterator pickups = f.GetAllPickups(true);
    while (pickups.Next()) {
        EXPECT_NE(pickups.Current->Fields.room, EntityRef::None)
            << "a pickup at " << pickups.Current->Transform2D.Position.ToString() << " lies in no room";
    }
}

TEST_F(DefaultLevel, AnActorOnASpawnPointIsInARoomAfterOneTickAndWalksWithTheMover) {
    Frame& f = *frame;
    const ActorData* inmate = db.Find<ActorData>("inmateData");
    ASSERT_NE(inmate, nullptr);
    const KCCData* kcc = inmate->kcc.Instance(db);
    ASSERT_NE(kcc, nullptr);
    Actor* actor = f.CreateActor();
    actor->Fields.actorData(inmate);
    actor->Transform2D = *f.Global()->randomizedInmateSpawnPoints(0);
    actor->DynamicBody = Lockstep::DynamicBody::CreateKinematic(inmate->shapeConfig);
    // The layer has to be set after the body is created, since the assignment above replaces the
    // whole body and any layer set on it earlier.
    actor->DynamicBody.SetLayer("Hitboxes", f.GetPhysicsLayers());
    kcc->Init(actor->KCC);
    const FPVector2 start = actor->Transform2D.Position;

    f.SetNumber(1);
    simulator->Simulate(f);
    // The room is looked up from the position saved before the tick, so a move during the tick
    // cannot change which room is expected.
    const Room* room = ZudiduUtils::GetRoomForPosition(f, start);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(ZudiduUtils::IsInSameRoom(f, room->EntityRef(), *actor));
    EXPECT_FALSE(EventsOf<EventOnRoomEnter>().empty());

    for (int tick = 0; tick < 30; ++tick) {
        // The mover is called directly, outside the simulator. Only a change of position is asked
        // for, not a distance, so the result does not depend on how far 30 moves carry the actor.
        kcc->Move(f, actor->EntityRef(), {0_FP, 2_FP});
    }
    EXPECT_NE(actor->Transform2D.Position, start);
}

}  // namespace
}  // namespace Match
