/*
 * Checks the byte form of a Frame: Serialize packs player data, the global record and the entity
 * store into three blocks, plus a fourth when blackboard memory exists, and Deserialize must take
 * in a whole snapshot or reject it and change nothing. Scenario drives a frame through three fixed
 * ticks as the usual starting point; tests then compare bytes, checksums or memory, or read single
 * fields through a BitStream. The rejection test spoils a snapshot, in its packed bytes or in the
 * frame before it is serialised, and matches the logged reason. The last tests cover the text dump
 * and pin the snapshot's size and checksum.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/AIAssetClasses.h"
#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/ByteBlocks.h"
#include "platform/sim/Crc64.h"
#include "sim/state/Frame.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Blocks = std::vector<std::vector<uint8_t>>;
using Testing::LogCapture;
using Testing::PlayerPayload;

// The flag picks what CalculateChecksum covers: true takes the serialised bytes, false the memory
// image of the records. The context holds no asset database, so a frame from here cannot take a
// blackboard block.
std::unique_ptr<Frame> NewFrame(bool crossPlatform) {
    Lockstep::SessionConfig session;
    session.PlayerCount = 4;
    session.ChecksumCrossPlatformDeterminism = crossPlatform;
    RuntimeConfig config;
    config.Seed = 1234;
    config.Map.Guid = "map-guid";
    config.RecordingFlags = RecordingFlags::Default;
    return std::make_unique<Frame>(std::make_shared<Lockstep::FrameContext>(), Frame::SystemList{}, session,
                                   std::make_shared<const RuntimeConfig>(config), nullptr, FP::One / 60, 60);
}

// Three ticks of creations, field writes, destructions (so that free lists are not empty),
// inputs and two players' data.
std::unique_ptr<Frame> Scenario(bool crossPlatform = true) {
    auto frame = NewFrame(crossPlatform);
    frame->SetNumber(1);
    RuntimePlayer bob;
    bob.nickname = "Bob";
    bob.characterIndex = 2;
    frame->SetPlayerPayload(0, PlayerPayload(bob, 17));
    RuntimePlayer zoe;
    // The last letter takes two bytes in UTF-8, and the actor number below is negative, so the
    // snapshot has to carry more than plain ASCII and positive numbers.
    zoe.nickname = "Zo\xC3\xAB";
    frame->SetPlayerPayload(2, PlayerPayload(zoe, -3));
    // Turns the payloads set above into entries of the player data map, so it has to come after
    // them.
    frame->UpdatePlayerData();
    for (int32_t tick = 1; tick <= 3; ++tick) {
        frame->SetNumber(tick);
        frame->PreSimulatePrepare();
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = {FP::FromInt(tick), FP::FromInt(-tick)};
        actor->Fields.nickname[0] = u'B';
        actor->Fields.alive = tick != 2;
        actor->Fields.player = Lockstep::PlayerRef::FromPlayer(tick);
        actor->NavMeshAgent.WaypointCount = tick;
        for (int i = 0; i < 3; ++i) {
            Pickup* pickup = frame->CreatePickup();
            pickup->Fields.value = FP::FromInt(frame->RNG()->Next(1, 50));
            // Keeps the middle pickup of each tick. The two destroyed slots are reused in the next
            // tick, so the pool's Count goes 3, 4, 5 over the three ticks instead of 3, 6, 9.
            if (i != 1) {
                frame->DestroyPickup(pickup);
            }
        }
        frame->CreateRoom()->Fields._players[tick] = actor->EntityRef();
        Input input;
        // Each tick serves a different player: players 1 and 3 hold fire, player 2 does not.
        input.fire = Button::FromBool(tick != 2);
        input.movement = {FP::Half, FP::One};
        input.ui = UI_INPUTS::INVENTORY_1;
        frame->SetPlayerInput(tick, input);
        frame->Global()->elapsedTime += frame->DeltaTime();
        frame->Global()->destructiblesInfo(tick)->epic = true;
        frame->Global()->shinyDestructibles.Set(100 + tick);
        frame->PostSimulateCleanup();
    }
    return frame;
}

// EXPECT is used because ASSERT cannot stand in a function that returns a value; after a failed
// split the test goes on with an empty list.
Blocks SplitBlocks(const std::vector<uint8_t>& bytes) {
    auto blocks = Lockstep::ByteBlocks::Split(bytes);
    EXPECT_TRUE(blocks.has_value());
    return blocks.value_or(Blocks{});
}

std::vector<uint8_t> Pack(const Blocks& blocks) { return Lockstep::ByteBlocks::Pack(blocks); }

// Compares raw memory, so free slots and any padding must match too, not only the fields of live
// entities.
bool SameBlocks(const Frame& a, const Frame& b) {
    return std::memcmp(a.Global(), b.Global(), sizeof(_globals_)) == 0 &&
           std::memcmp(a.Entities(), b.Entities(), sizeof(_entities_)) == 0;
}

TEST(FrameSerializer, WithoutBlackboardMemoryASnapshotIsExactlyThreeBlocks) {
    EXPECT_EQ(SplitBlocks(Scenario()->Serialize()).size(), 3u);
    EXPECT_EQ(SplitBlocks(NewFrame(true)->Serialize()).size(), 3u);
}

// Frames of a match whose assets hold a blackboard layout ("Board": an int and an entity).
struct WithBoards {
    // The classes must be registered before the text is loaded, as $class names one of them.
    WithBoards() {
        Lockstep::RegisterAIAssetClasses(db);
        const Lockstep::AssetLoadResult loaded = db.LoadText(
            R"({"$class": "AIBlackboard", "$path": "Board", "Entries": [{"Key": "Steps", "Type": "int"},
                {"Key": "Target", "Type": "EntityRef"}]})",
            "board.json");
        EXPECT_TRUE(loaded.Ok());
        context->Assets = &db;
    }
    // The frames share one context, which points at db, so the WithBoards object has to outlive
    // them.
    std::unique_ptr<Frame> Make() {
        return std::make_unique<Frame>(context, Frame::SystemList{}, Lockstep::SessionConfig{},
                                       std::make_shared<const RuntimeConfig>(), nullptr, FP::One / 60, 60);
    }
    Lockstep::AssetDatabase db;
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
};

TEST(FrameSerializer, BlackboardMemoryIsAFourthBlockThatARoundTripRestores) {
    WithBoards boards;
    auto source = boards.Make();
    Actor* bot = source->CreateActor();
    const Lockstep::EntityId id = bot->EntityRef().ToEntityId();
    // Allocation has to precede Set, because it ties the entity to the layout that defines Steps.
    source->Blackboards().Allocate(id, bot->AIBlackboardComponent, *boards.db.Find<Lockstep::AIBlackboard>("Board"));
    source->Blackboards().Set(id, "Steps", int32_t{12});
    const std::vector<uint8_t> bytes = source->Serialize();
    const Blocks blocks = SplitBlocks(bytes);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[3], source->Blackboards().GetBytes());

    auto target = boards.Make();
    ASSERT_TRUE(target->Deserialize(bytes));
    EXPECT_EQ(target->Blackboards().GetInt(id, "Steps"), 12);
    EXPECT_EQ(target->Serialize(), bytes);
    EXPECT_EQ(target->CalculateChecksum(), source->CalculateChecksum());

    // A snapshot without memory leaves the store as it is; a spoiled block leaves the whole
    // frame as it was.
    ASSERT_TRUE(target->Deserialize(boards.Make()->Serialize()));
    // The snapshot just loaded has no blackboard block, so the 12 is still the value from the
    // earlier load.
    EXPECT_EQ(target->Blackboards().GetInt(id, "Steps"), 12);
    Blocks spoiled = blocks;
    // One byte too many is enough to make the block unreadable, while the packing around it stays
    // valid.
    spoiled[3].push_back(0);
    const std::vector<uint8_t> before = target->Serialize();
    LogCapture log;
    EXPECT_FALSE(target->Deserialize(Pack(spoiled)));
    EXPECT_EQ(target->Serialize(), before);
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_NE(log.Errors[0].find("the blackboard block cannot be read"), std::string::npos);
}

TEST(FrameSerializer, ARoundTripIntoAnEmptyFrameGivesTheSameChecksumAndRestoresPoolsAndPlayers) {
    auto source = Scenario();
    auto target = NewFrame(true);
    // Shows that the frames differ beforehand, so the equality below is the work of Deserialize.
    ASSERT_NE(source->CalculateChecksum(), target->CalculateChecksum());
    ASSERT_TRUE(target->Deserialize(source->Serialize()));

    EXPECT_EQ(target->CalculateChecksum(), source->CalculateChecksum());
    // Headers, links, versions and free slots are restored byte for byte, so the memory
    // image checksum agrees too.
    EXPECT_TRUE(SameBlocks(*source, *target));
    const EntityCollectionHeader& pickups = target->Entities()->PickupHeader;
    EXPECT_EQ(pickups.Count, 5);  // freed slots are reused before untouched ones
    EXPECT_EQ(pickups.FreePtr, source->Entities()->PickupHeader.FreePtr);
    EXPECT_NE(pickups.FreePtr, -1);
    // Versions are odd in free slots and even in live ones: 1 when untouched, 2 once created, odd
    // again when freed.
    EXPECT_EQ(target->Entities()->Pickup(pickups.FreePtr)->_entity._ref._version % 2, 1);
    // Both copies are made in the memory-image mode, so the two states are compared under the
    // second kind of checksum as well.
    auto copy = NewFrame(false);
    copy->CopyFrom(*target);
    auto original = NewFrame(false);
    original->CopyFrom(*source);
    EXPECT_EQ(copy->CalculateChecksum(), original->CalculateChecksum());

    ASSERT_EQ(target->PlayerDataMap().Count(), 2u);
    const RuntimePlayerData* bob = target->PlayerDataMap().Find(0);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->ActorId, 17);
    EXPECT_EQ(bob->Data, source->PlayerDataMap().Find(0)->Data);
    EXPECT_EQ(bob->Player->nickname, "Bob");
    EXPECT_EQ(bob->Player->characterIndex, 2);
    EXPECT_EQ(target->GetPlayerData(Lockstep::PlayerRef::FromPlayer(2))->nickname, "Zo\xC3\xAB");
    EXPECT_EQ(target->PlayerDataMap().Find(2)->ActorId, -3);
    // Serialising the restored frame again has to give the same bytes, so nothing may be lost or
    // reordered on the way.
    EXPECT_EQ(target->Serialize(), source->Serialize());
}

TEST(FrameSerializer, TheSameStateSerialisesToTheSameBytesAndChecksumsInBothModes) {
    // Each call plays the scenario afresh, so an uninitialised byte or an address in the output
    // could make the two differ.
    EXPECT_EQ(Scenario()->Serialize(), Scenario()->Serialize());
    EXPECT_EQ(Scenario(true)->CalculateChecksum(), Scenario(true)->CalculateChecksum());
    EXPECT_EQ(Scenario(false)->CalculateChecksum(), Scenario(false)->CalculateChecksum());
    // The modes cover different data for the same state, so checksums can be compared only between
    // frames with the same setting.
    EXPECT_NE(Scenario(true)->CalculateChecksum(), Scenario(false)->CalculateChecksum());
}

TEST(FrameSerializer, ChangingOneFlagOfAnUntouchedSlotChangesBothChecksums) {
    for (bool crossPlatform : {true, false}) {
        auto frame = Scenario(crossPlatform);
        const uint64_t before = frame->CalculateChecksum();
        // The scenario creates no weapon; both modes must cover the whole store, not just the
        // slots in use.
        frame->Entities()->Weapon(127)->_entity._flags = EntityFlags::NotCullable;
        EXPECT_NE(frame->CalculateChecksum(), before) << crossPlatform;
    }
}

TEST(FrameSerializer, TheEntityHeaderWritesItsNextLinkBeforeItsPreviousOne) {
    auto frame = NewFrame(true);
    // Two are needed: the second gives slot 0 a _prev of 1, which differs from its _next of -1, so
    // the order of the links can be read off.
    frame->CreateAOE();
    frame->CreateAOE();  // slot 1 heads the used list: slot 0 has _next -1, _prev 1
    const Blocks blocks = SplitBlocks(frame->Serialize());
    // The entity-store block starts with slot 0 of the AOE pool, so its header can be read without
    // skipping anything.
    Lockstep::BitStream stream(blocks[2]);
    EXPECT_EQ(stream.ReadInt32(), 1);  // _flags: Active
    EXPECT_EQ(stream.ReadInt32(), 0);  // _ref: index, version, type
    EXPECT_EQ(stream.ReadInt32(), 2);
    EXPECT_EQ(stream.ReadInt32(), 1);
    EXPECT_EQ(stream.ReadInt32(), -1);  // _next
    EXPECT_EQ(stream.ReadInt32(), 1);   // _prev

    // Swapping the two links changes the serialised form.
    AOE* slot0 = frame->Entities()->AOE(0);
    std::swap(slot0->_entity._next, slot0->_entity._prev);
    EXPECT_NE(SplitBlocks(frame->Serialize())[2], blocks[2]);
}

TEST(FrameSerializer, TheBlocksHoldTheirFieldsInTheWrittenOrder) {
    auto frame = Scenario();
    // Eight different bytes, so a swapped half or a wrong byte order cannot pass unseen.
    frame->Global()->NavMeshRegions = 0x0102030405060708ull;
    frame->Global()->maxStaticDestructibles = 77;
    const Blocks blocks = SplitBlocks(frame->Serialize());

    // Player data: count, then per entry index, actor, payload, record.
    Lockstep::BitStream players(blocks[0]);
    EXPECT_EQ(players.ReadInt32(), 2);
    EXPECT_EQ(players.ReadInt32(), 0);
    EXPECT_EQ(players.ReadInt32(), 17);
    EXPECT_EQ(players.ReadByteArray(), frame->PlayerDataMap().Find(0)->Data);
    EXPECT_EQ(players.ReadString(), "Bob");
    // The first 2 is Bob's characterIndex, the next one the player index that opens the second
    // entry.
    EXPECT_EQ(players.ReadInt32(), 2);
    EXPECT_EQ(players.ReadInt32(), 2);

    // Globals: DeltaTime (low half first), NavMeshRegions, maxStaticDestructibles, ...
    Lockstep::BitStream globals(blocks[1]);
    // With 16 fractional bits 1/60 is 65536 / 60, cut to 1092, so the low half holds 1092 and the
    // high half 0.
    EXPECT_EQ(globals.ReadUInt32(), static_cast<uint32_t>((FP::One / 60).RawValue));
    EXPECT_EQ(globals.ReadUInt32(), 0u);
    EXPECT_EQ(globals.ReadUInt64(), 0x0102030405060708ull);
    EXPECT_EQ(globals.ReadUInt32(), 77u);
    // Snapshot buttons take three frame numbers each: 16 plain fields, then 22 inputs of
    // 2 x 64 + 64 + 32 + 5 x 96 + 96 bits.
    EXPECT_GT(blocks[1].size(), 22u * (128 + 64 + 32 + 480 + 96) / 8);
    // The entity store: 2496 slots and 11 headers, in well under the memory image.
    EXPECT_LT(blocks[2].size(), sizeof(_entities_));
}

TEST(FrameSerializer, DeserialisingAddsToThePlayerDataMapWithoutEmptyingIt) {
    auto source = Scenario();
    auto target = NewFrame(true);
    RuntimePlayer kim;
    kim.nickname = "Kim";
    target->SetPlayerPayload(3, PlayerPayload(kim, 4));
    RuntimePlayer old;
    old.nickname = "Old";
    target->SetPlayerPayload(0, PlayerPayload(old, 9));
    target->UpdatePlayerData();
    ASSERT_TRUE(target->Deserialize(source->Serialize()));
    // Players 0 and 3 were there and the snapshot brings 0 and 2, so the union has three. Player 0
    // takes the snapshot's record in place of the old one.
    EXPECT_EQ(target->PlayerDataMap().Count(), 3u);
    EXPECT_EQ(target->GetPlayerData(Lockstep::PlayerRef::FromPlayer(3))->nickname, "Kim");
    EXPECT_EQ(target->GetPlayerData(Lockstep::PlayerRef::FromPlayer(0))->nickname, "Bob");
}

// A snapshot spoiled in one way, and the start of the reason logged for it.
struct Spoiled {
    const char* Name;
    // Gets a good snapshot and returns the spoiled one; cases that change a frame before
    // serialising it ignore the argument.
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> Make;
    const char* Reason;
};

std::vector<uint8_t> WithBlock(const std::vector<uint8_t>& bytes, size_t index,
                               const std::function<void(std::vector<uint8_t>&)>& change) {
    // Splitting and repacking keeps the outer framing valid, so only the content of the chosen
    // block is wrong.
    Blocks blocks = SplitBlocks(bytes);
    change(blocks[index]);
    return Pack(blocks);
}

// The bytes of a scenario frame that was changed first.
std::vector<uint8_t> WithScenario(const std::function<void(Frame&)>& change) {
    // The change is made before serialising, so lengths and framing come out right and only the
    // consistency checks can catch it.
    auto frame = Scenario();
    change(*frame);
    return frame->Serialize();
}

// The same, with a change of its entity store.
std::vector<uint8_t> WithStore(const std::function<void(_entities_&)>& change) {
    return WithScenario([&](Frame& frame) { change(*frame.Entities()); });
}

TEST(FrameSerializer, MalformedBytesAreRejectedWithAReasonAndLeaveTheFrameUntouched) {
    // The cases run from the packing through the single blocks to the pool lists and references.
    // Numbers are little-endian, so x[0] is the low byte of the player count and x[4] that of the
    // first player's index: 5 there, followed by player 2, breaks the ascending order. The looping
    // list sends actor 0, the tail of 2, 1, 0, back to 2. Moving FreePtr one link on leaves a
    // freed pickup slot in neither list.
    const std::vector<Spoiled> cases = {
        {"empty", [](const auto&) { return std::vector<uint8_t>{}; }, "it has 0 blocks instead of 3 or 4"},
        {"cut in the middle", [](const auto& b) { return std::vector<uint8_t>(b.begin(), b.begin() + b.size() / 2); },
         "the byte blocks are cut short"},
        {"two blocks", [](const auto& b) { Blocks x = SplitBlocks(b); x.pop_back(); return Pack(x); }, "it has 2 blocks"},
        {"a blackboard block and no assets", [](const auto& b) { Blocks x = SplitBlocks(b); x.push_back({1, 2}); return Pack(x); },
         "the blackboard block cannot be read: the frame has no asset database"},
        {"five blocks", [](const auto& b) { Blocks x = SplitBlocks(b); x.push_back({}); x.push_back({}); return Pack(x); },
         "it has 5 blocks instead of 3 or 4"},
        {"23 player entries", [](const auto& b) { return WithBlock(b, 0, [](auto& x) { x[0] = 23; }); },
         "the player-data block holds 23"},
        {"player block cut", [](const auto& b) { return WithBlock(b, 0, [](auto& x) { x.resize(x.size() - 3); }); },
         "the player-data block is cut short"},
        {"player block with a byte left over", [](const auto& b) { return WithBlock(b, 0, [](auto& x) { x.push_back(0); }); },
         "the player-data block has bytes left over"},
        {"players out of order", [](const auto& b) { return WithBlock(b, 0, [](auto& x) { x[4] = 5; }); },
         "the player-data block names player 2 after player 5"},
        {"globals cut by a byte", [](const auto& b) { return WithBlock(b, 1, [](auto& x) { x.pop_back(); }); },
         "the global-record block is cut short"},
        {"entities with a byte left over", [](const auto& b) { return WithBlock(b, 2, [](auto& x) { x.push_back(0); }); },
         "the entity-store block has 1 bytes left over"},
        {"a used list that loops", [](const auto&) { return WithStore([](_entities_& s) { s.Actor(0)->_entity._next = 2; }); },
         "the entity store is inconsistent: Actor pool: the used list is broken"},
        {"a count beyond the capacity", [](const auto&) { return WithStore([](_entities_& s) { s.DoorHeader.Count = 121; }); },
         "the entity store is inconsistent: Door pool: Count 121"},
        {"a slot naming another index",
         [](const auto&) { return WithStore([](_entities_& s) { s.Weapon(5)->_entity._ref._index = 6; }); },
         "the entity store is inconsistent: Weapon slot 5"},
        {"a free slot left out of the free list",
         [](const auto&) { return WithStore([](_entities_& s) { s.PickupHeader.FreePtr = s.Pickup(s.PickupHeader.FreePtr)->_entity._next; }); },
         "the entity store is inconsistent: Pickup pool: slot"},
        {"a used-list head beyond Count", [](const auto&) { return WithStore([](_entities_& s) { s.RoomHeader.UsedPtr = 50; }); },
         "the entity store is inconsistent: Room pool: a list head"},
        {"too many waypoints",
         [](const auto&) { return WithStore([](_entities_& s) { s.Actor(1)->NavMeshAgent.WaypointCount = 33; }); },
         "the entity store is inconsistent: Actor slot 1: the navigation agent"},
        {"a typed reference past its pool",
         [](const auto&) { return WithStore([](_entities_& s) { s.Actor(0)->Fields.killer = EntityRefActor(64, 1); }); },
         "the entity store is inconsistent: Actor slot 0: killer names Actor 64, outside its pool of 64"},
        {"a negative typed reference",
         [](const auto&) { return WithStore([](_entities_& s) { s.Weapon(3)->Fields.actor = EntityRefActor(-1, 1); }); },
         "the entity store is inconsistent: Weapon slot 3: actor names Actor -1, outside its pool of 64"},
        {"a reference past its pool in a nested record",
         [](const auto&) {
             // The pool holds 64 actors with indices 0 to 63, so 70 is out of range. The check has
             // to reach into the array of records inside a door.
             return WithStore([](_entities_& s) { s.Door(2)->Fields._actors[3].actor = EntityRef{70, 1, EntityTypes::Actor}; });
         },
         "the entity store is inconsistent: Door slot 2: actor names Actor 70, outside its pool of 64"},
        {"a reference of a type that is no kind",
         [](const auto&) { return WithStore([](_entities_& s) { s.AOE(0)->Fields.shooter._type = static_cast<EntityTypes>(12); }); },
         "the entity store is inconsistent: AOE slot 0: shooter names no kind (type 12)"},
        {"a room that is a door",
         [](const auto&) {
             // Index 0 is within the door pool, so only the kind of the reference is wrong.
             return WithStore([](_entities_& s) { s.RoomTrigger(5)->Fields.room = EntityRef{0, 1, EntityTypes::Door}; });
         },
         "the entity store is inconsistent: RoomTrigger slot 5: room names Door 0, which is not of kind Room"},
        {"a room's player that is a pickup",
         [](const auto&) {
             // Pickup 1 is live, the one kept in tick 1, so the reference names a real entity and
             // only its kind is wrong.
             return WithStore([](_entities_& s) { s.Room(0)->Fields._players[1] = s.Pickup(1)->EntityRef(); });
         },
         "the entity store is inconsistent: Room slot 0: players names Pickup 1, which is not of kind Actor"},
        {"a global reference past its pool",
         [](const auto&) { return WithScenario([](Frame& f) { f.Global()->exitActive = EntityRefExit(8, 1); }); },
         "the global record is inconsistent: exitActive names Exit 8, outside its pool of 8"},
    };
    const std::vector<uint8_t> good = Scenario()->Serialize();
    for (const Spoiled& spoiled : cases) {
        SCOPED_TRACE(spoiled.Name);
        // The target gets a player and an exit of its own, so a rejected load that wrote even a
        // part of the snapshot would show in the comparison below.
        auto target = NewFrame(true);
        RuntimePlayer kim;
        kim.nickname = "Kim";
        target->SetPlayerPayload(3, PlayerPayload(kim, 4));
        target->UpdatePlayerData();
        target->CreateExit()->Fields.currentExitPlaces = 5;
        const std::vector<uint8_t> before = target->Serialize();

        // Made after the setup and once per case, so only the messages of this one Deserialize are
        // counted.
        LogCapture log;
        EXPECT_FALSE(target->Deserialize(spoiled.Make(good)));
        ASSERT_EQ(log.Errors.size(), 1u);
        EXPECT_NE(log.Errors[0].find(std::string("Frame::Deserialize: rejected (") + spoiled.Reason), std::string::npos)
            << log.Errors[0];
        EXPECT_EQ(target->Serialize(), before);
        EXPECT_EQ(target->PlayerDataMap().Count(), 1u);
    }
}

TEST(FrameSerializer, TheDumpListsConfigurationPlayersGlobalsAndEntitiesInThatOrder) {
    auto frame = Scenario();
    const std::string dump = frame->DumpFrame();
    const std::string head =
        "RuntimeConfig\n\nSeed: 1234\nMap.Guid: map-guid\nSimulationConfig.Guid: \nRecordingFlags: Default\n\n"
        "RuntimePlayer 0\n\nRuntimePlayer 2\n\nGlobals\n  DeltaTime: 0.01666259765625\n";
    EXPECT_EQ(dump.substr(0, head.size()), head);
    const size_t globals = dump.find("\nGlobals\n");
    const size_t entities = dump.find("\nEntities\n");
    ASSERT_NE(entities, std::string::npos);
    EXPECT_LT(globals, entities);

    // elapsedTime is three steps of 1092 / 65536, or 3276 / 65536, a little under 0.05. Player 1
    // pressed fire in tick 1, hence _frameDown 1, and AOE[0] shows that slots never used are
    // dumped too.
    for (const char* line : {"  elapsedTime: 0.04998779296875\n", "  input[1]\n", "    fire: {_frameUp: 0, _frameDown: 1, _frameCurrent: 1}\n",
                             "    ui: 3\n", "  destructiblesInfo[2]: {health: 0, epic: true, spawnToken: false}\n",
                             "  AOE[0]\n    _entity\n      _flags: 0\n      _ref: {_index: 0, _version: 1, _type: 1}\n      _next: -1\n      _prev: -1\n",
                             "  Actor[0]\n", "      nickname: \"B\"\n", "      alive: true\n", "  WeaponHeader: {Count: 0, FreePtr: -1, UsedPtr: -1}\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    }
}

TEST(DeterminismFrameSerializer, TheScenarioSnapshotHasAFixedSizeAndChecksum) {
    const std::vector<uint8_t> bytes = Scenario()->Serialize();
    // Both constants depend on Scenario and on the order and width of the written fields, so a
    // deliberate change to any of these means new values.
    EXPECT_EQ(bytes.size(), 760316u);
    EXPECT_EQ(Lockstep::Crc64::Compute(bytes), 11166405934537490602ull);
    // In cross-platform mode the checksum is the Crc64 of the serialised bytes, here taken from a
    // second run of the scenario.
    EXPECT_EQ(Scenario(true)->CalculateChecksum(), Lockstep::Crc64::Compute(bytes));
}

}  // namespace
}  // namespace Match
