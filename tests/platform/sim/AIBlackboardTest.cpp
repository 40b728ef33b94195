/*
 * Checks the per-entity blackboard memories of the bots: how a board lays out its keys, how a
 * store allocates, initialises, copies, frees and serialises memories, and how faulty data or
 * misuse is reported. The fixture loads one board and its initializer from a data file; tests then
 * allocate a memory for an entity, write the initializer's values into it, and read or change keys
 * by name. The store finds a memory by entity id, and the component only records the board and the
 * sizes. Serialised blocks name a board by its asset id, so restoring one needs a database that
 * holds that board.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIBlackboardInitializer.h"
#include "platform/sim/AIBlackboardStore.h"
#include "platform/sim/AIConfig.h"
#include "platform/sim/Log.h"
#include "tests/platform/sim/FakeAIFrame.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

using namespace Testing;

// Gives two lower-case digits per byte in memory order, so a multi-byte number in the result shows
// its byte order: the int32 1 stored little-endian reads "01000000".
std::string Hex(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t byte : bytes) {
        // Two digits and the terminating zero that snprintf writes.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

// botdata/TestBoard.json: the board "TestBoard" (Target EntityRef, Alert bool, Counter FP,
// Home FPVector2, Steps int), its initializer and the configuration "TestConfig".
class AIBlackboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestNodes(db);
        const AssetLoadResult result = db.LoadFile(BotDataFolder() + "/TestBoard.json");
        // The streamed message is evaluated only when the assertion fails, so Errors.front() is
        // not reached with an empty list after a good load.
        ASSERT_TRUE(result.Ok()) << result.Errors.front();
        board = db.Find<AIBlackboard>("TestBoard");
        initializer = db.Find<AIBlackboardInitializer>("TestBoardInitializer");
    }

    // A memory for each entity, initialised.
    void Fill(AIBlackboardStore& store, std::initializer_list<EntityId> entities) {
        // Allocate must come first, since Initialize throws for an entity without memory. The
        // component is thrown away: the values live in the store under the entity's id, so tests
        // that don't look at the component need not keep it.
        for (const EntityId e : entities) {
            AIBlackboardComponent component;
            store.Allocate(e, component, *board);
            store.Initialize(e, *initializer);
        }
    }

    AssetDatabase db;
    // Looked up in db once the file has loaded, and null until then. Tests that load more text
    // into db go on using these pointers.
    const AIBlackboard* board = nullptr;
    const AIBlackboardInitializer* initializer = nullptr;
    AIBlackboardStore store;
    // The fields are index, version and type. The bot's index 3 is below the target's 5, so its
    // memory comes first in the serialised block, whatever the order of allocation.
    const EntityId bot{3, 4, 2};
    const EntityId target{5, 6, 2};
};

// Each offset is the sum of the sizes before it: an EntityRef takes 12 bytes, a bool 1, an FP 8,
// an FPVector2 16 and an int 4. Alert therefore starts at 12 and Counter at 13, which is not
// aligned, and the total is 37 + 4 = 41.
TEST_F(AIBlackboardTest, TheLayoutPacksTheKeysInOrderWithoutPadding) {
    ASSERT_TRUE(board->Errors().empty());
    const std::vector<std::pair<std::string, int32_t>> expected = {{"Target", 0}, {"Alert", 12}, {"Counter", 13}, {"Home", 21}, {"Steps", 37}};
    ASSERT_EQ(board->Slots().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(board->Slots()[i].Key, expected[i].first);
        EXPECT_EQ(board->Slots()[i].Offset, expected[i].second);
        EXPECT_EQ(board->FindSlot(expected[i].first), &board->Slots()[i]);
    }
    EXPECT_EQ(board->BytesSize(), 41);
    // One byte for each key, which holds its type. These bytes follow the values in the entity's
    // data.
    EXPECT_EQ(board->GenericDataSize(), 5);
    // Keys are compared with their case.
    EXPECT_EQ(board->FindSlot("steps"), nullptr);
}

TEST_F(AIBlackboardTest, FaultyEntriesAreLoggedAndLeftOut) {
    std::vector<std::string> logged;
    Log::SetSink([&](LogLevel, std::string_view message) { logged.emplace_back(message); });
    const AssetLoadResult result = db.LoadText(R"({"$class": "AIBlackboard", "$path": "Bad", "Entries": [
        {"Key": "A", "Type": "int"}, {"Key": "", "Type": "FP"}, {"Key": "A", "Type": "bool"},
        {"Key": "B", "Type": "float"}, {"Key": "C", "Type": "bool"}]})",
                                               "bad.json");
    // Reset before the first assertion that can return early, because the sink holds a reference
    // to the local vector.
    Log::SetSink({});
    // Faulty entries don't fail the load; the board stays usable with the entries that are left.
    ASSERT_TRUE(result.Ok());
    const auto* bad = db.Find<AIBlackboard>("Bad");
    EXPECT_EQ(bad->Errors(), (std::vector<std::string>{"entry 1 has no key", "the key 'A' is listed twice",
                                                       "the key 'B' has the unknown type 'float' (EntityRef, FP, FPVector2, int or bool)"}));
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[1], "AIBlackboard 'Bad': the key 'A' is listed twice; the entry is left out");
    ASSERT_EQ(bad->Slots().size(), 2u);
    // A rejected entry takes up no space: A fills bytes 0 to 3, so C follows at 4. Of the two
    // entries named A the first wins and stays an int.
    EXPECT_EQ(bad->FindSlot("C")->Offset, 4);
    EXPECT_EQ(bad->FindSlot("A")->Type, AIBlackboardValueType::Int);
}

TEST_F(AIBlackboardTest, AllocateSetsTheComponentAndZeroesTheKeys) {
    AIBlackboardComponent component;
    store.Allocate(bot, component, *board);
    EXPECT_EQ(component._Board._id, board->Id());
    EXPECT_EQ(component.BytesSize, 41);
    EXPECT_EQ(component.GenericDataSize, 5);
    EXPECT_TRUE(store.Has(bot));
    EXPECT_FALSE(store.Has(EntityId{3, 6, 2}));  // another version is another entity
    EXPECT_EQ(store.BoardOf(bot), board);
    EXPECT_EQ(store.GetEntityRef(bot, "Target"), EntityId::None());
    EXPECT_FALSE(store.GetBool(bot, "Alert"));
    EXPECT_EQ(store.GetFP(bot, "Counter"), FP::Zero);
    EXPECT_EQ(store.GetFPVector2(bot, "Home"), FPVector2::Zero);
    EXPECT_EQ(store.GetInt(bot, "Steps"), 0);
    // The 41 bytes of values and the 5 type bytes. GetData answers an entity without memory with
    // an empty span, where the typed getters throw.
    EXPECT_EQ(store.GetData(bot).size(), 46u);
    EXPECT_TRUE(store.GetData(target).empty());
}

TEST_F(AIBlackboardTest, EveryTypeReadsBackWhatWasWritten) {
    Fill(store, {bot});
    store.Set(bot, "Target", target);
    // The initializer sets Alert to true, so only a write that took effect reads back as false.
    // The negative and extreme numbers below would show a lost sign or a value cut to fewer bits.
    store.Set(bot, "Alert", false);
    store.Set(bot, "Counter", FP::FromRaw(-1));
    store.Set(bot, "Home", FPVector2{FP::MaxValue, FP::MinValue});
    store.Set(bot, "Steps", INT32_MIN);
    EXPECT_EQ(store.GetEntityRef(bot, "Target"), target);
    EXPECT_FALSE(store.GetBool(bot, "Alert"));
    EXPECT_EQ(store.GetFP(bot, "Counter"), FP::FromRaw(-1));
    EXPECT_EQ(store.GetFPVector2(bot, "Home"), (FPVector2{FP::MaxValue, FP::MinValue}));
    EXPECT_EQ(store.GetInt(bot, "Steps"), INT32_MIN);
}

TEST_F(AIBlackboardTest, MisuseNamesTheEntityTheBoardAndTheKey) {
    Fill(store, {bot});
    // Returns the text of the Error thrown, or a fixed text if nothing is thrown, so that a
    // missing exception shows up as an ordinary mismatch. Both returns build a std::string because
    // the lambda's return type is deduced and must be the same.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { store.GetFP(target, "Counter"); }),
              "AIBlackboardStore: the entity (index 5, version 6, type 2) has no blackboard memory");
    EXPECT_EQ(message([&] { store.Set(bot, "Count", FP::One); }), "AIBlackboardStore: the board 'TestBoard' has no key 'Count'");
    EXPECT_EQ(message([&] { store.GetFP(bot, "Target"); }),
              "AIBlackboardStore: the key 'Target' of the board 'TestBoard' holds EntityRef, not FP");
    // The type must match exactly: a bool isn't widened to an int key, nor is an int narrowed to a
    // bool key.
    EXPECT_THROW(store.Set(bot, "Steps", true), InvalidCast);
    EXPECT_THROW(store.Set(bot, "Alert", 1), InvalidCast);
    EXPECT_THROW(store.Initialize(target, *initializer), InvalidArgument);
    AIBlackboardComponent component;
    EXPECT_THROW(store.Allocate(EntityId::None(), component, *board), AssertionFailed);
    EXPECT_THROW(store.Allocate(target, component, AIBlackboard()), AssertionFailed);
    // An Allocate that was refused leaves no memory behind.
    EXPECT_FALSE(store.Has(target));
}

TEST_F(AIBlackboardTest, InitializeWritesTheInitializersValuesAndZeroesTheRest) {
    Fill(store, {bot});
    EXPECT_EQ(store.GetFP(bot, "Counter"), FP::FromInt(10));
    EXPECT_EQ(store.GetFPVector2(bot, "Home"), (FPVector2{FP::FromDecimal("1.5"), -FP::Two}));
    EXPECT_TRUE(store.GetBool(bot, "Alert"));
    store.Set(bot, "Target", target);
    store.Set(bot, "Steps", 7);
    // Initialize starts the whole memory afresh and doesn't merge: Target and Steps have no value
    // in the initializer, so what was written to them goes back to zero.
    store.Initialize(bot, *initializer);
    EXPECT_EQ(store.GetEntityRef(bot, "Target"), EntityId::None());
    EXPECT_EQ(store.GetInt(bot, "Steps"), 0);
    EXPECT_EQ(store.GetFP(bot, "Counter"), FP::FromInt(10));
}

TEST_F(AIBlackboardTest, AnInitializerIsCheckedAgainstItsBoard) {
    std::vector<std::string> logged;
    Log::SetSink([&](LogLevel, std::string_view message) { logged.emplace_back(message); });
    ASSERT_TRUE(db.LoadText(R"([{"$class": "AIBlackboardInitializer", "$path": "Odd", "Board": "TestBoard",
                                 "FPValues": [{"Key": "Steps", "Value": 4}, {"Key": "Counter", "Value": 2}],
                                 "IntValues": [{"Key": "Lives", "Value": 3}]},
                                {"$class": "AIBlackboard", "$path": "OtherBoard", "Entries": [{"Key": "Steps", "Type": "int"}]},
                                {"$class": "AIBlackboardInitializer", "$path": "Other", "Board": "OtherBoard"}])",
                            "odd.json")
                    .Ok());
    Log::SetSink({});
    const auto* odd = db.Find<AIBlackboardInitializer>("Odd");
    EXPECT_EQ(odd->Errors(), (std::vector<std::string>{"the key 'Steps' holds int, not FP", "the board 'TestBoard' has no key 'Lives'"}));
    EXPECT_EQ(logged.front(), "AIBlackboardInitializer 'Odd': the key 'Steps' holds int, not FP; the value is left out");
    // The faulty initializer can still be used: Counter gets its 2, while the value meant for
    // Steps was dropped and leaves it at zero.
    Fill(store, {bot});
    store.Initialize(bot, *odd);
    EXPECT_EQ(store.GetFP(bot, "Counter"), FP::Two);
    EXPECT_EQ(store.GetInt(bot, "Steps"), 0);
    try {
        // The initializer must name the entity's own board. A key of the same name and type, as
        // Steps is on both boards, is not enough.
        store.Initialize(bot, *db.Find<AIBlackboardInitializer>("Other"));
        FAIL() << "no exception";
    } catch (const InvalidArgument& error) {
        EXPECT_STREQ(error.what(), "AIBlackboardStore::Initialize: the initializer 'Other' is not for the board 'TestBoard' of the "
                                   "entity (index 3, version 4, type 2)");
    }
}

TEST_F(AIBlackboardTest, FreeRemovesOneMemoryAndClearsItsComponent) {
    // By index these two lie on either side of the bot, so replacing or freeing one memory would
    // expose a mix-up with its neighbours.
    const EntityId first{1, 2, 2};
    const EntityId last{9, 2, 2};
    Fill(store, {bot, first, last});
    store.Set(first, "Steps", 1);
    store.Set(bot, "Steps", 2);
    store.Set(last, "Steps", 3);
    AIBlackboardComponent component;
    store.Allocate(bot, component, *board);  // again: a fresh memory in place of the old one
    EXPECT_EQ(store.Count(), 3u);
    EXPECT_EQ(store.GetInt(bot, "Steps"), 0);
    // Free resets whichever component it is handed; here that is the one filled for the bot, while
    // the memory removed is that of the entity named.
    store.Free(first, component);
    EXPECT_EQ(component, AIBlackboardComponent{});
    EXPECT_FALSE(store.Has(first));
    EXPECT_EQ(store.GetInt(bot, "Steps"), 0);
    EXPECT_EQ(store.GetInt(last, "Steps"), 3);
    EXPECT_EQ(store.GetFP(last, "Counter"), FP::FromInt(10));
    store.Free(first, component);  // nothing left to free
    EXPECT_EQ(store.Count(), 2u);
    store.Clear();
    EXPECT_EQ(store.Count(), 0u);
    // An empty store writes no bytes at all, not even a count of 0.
    EXPECT_TRUE(store.GetBytes().empty());
}

TEST_F(AIBlackboardTest, ValuesSurviveCopyFromAndTheCopyIsIndependent) {
    Fill(store, {bot, target});
    store.Set(bot, "Target", target);
    store.Set(bot, "Home", FPVector2{FP::One, FP::Two});
    AIBlackboardStore copy;
    Fill(copy, {EntityId{7, 2, 2}});
    // Replaces the whole content: the memory the copy held before is gone afterwards.
    copy.CopyFrom(store);
    EXPECT_FALSE(copy.Has(EntityId{7, 2, 2}));
    EXPECT_EQ(copy.GetEntityRef(bot, "Target"), target);
    EXPECT_EQ(copy.GetFPVector2(bot, "Home"), (FPVector2{FP::One, FP::Two}));
    copy.Set(bot, "Steps", 5);
    // A write to the copy must not reach the source, or a frame copied from another would change
    // it.
    EXPECT_EQ(store.GetInt(bot, "Steps"), 0);
    EXPECT_EQ(copy.GetBytes().size(), store.GetBytes().size());
}

TEST_F(AIBlackboardTest, AFrameCopiesItsBlackboardsWithItsAgents) {
    FakeAIFrame frame(db);
    FakeAIFrame::Bot& b = frame.AddBot();
    frame.Blackboards.Allocate(b.Entity, b.Board, *board);
    frame.Blackboards.Set(b.Entity, "Counter", FP::FromInt(3));
    FakeAIFrame predicted(db);
    predicted.CopyFrom(frame);
    EXPECT_EQ(predicted.Blackboards.GetFP(b.Entity, "Counter"), FP::FromInt(3));
    // The component and the memory travel together; the component describes the memory that the
    // entity has in the copied store.
    EXPECT_EQ(predicted.Bots.front().Board, b.Board);
}

TEST_F(AIBlackboardTest, TheBytesRoundTrip) {
    // Allocated out of entity order on purpose. Index 0 is a valid entity here, as its version and
    // type are set.
    Fill(store, {target, bot, EntityId{0, 2, 7}});
    store.Set(bot, "Target", target);
    store.Set(target, "Steps", -9);
    store.Set(EntityId{0, 2, 7}, "Home", FPVector2{FP::FromRaw(1), FP::FromRaw(-1)});
    const std::vector<uint8_t> bytes = store.GetBytes();
    AIBlackboardStore restored;
    std::string error;
    ASSERT_TRUE(restored.SetBytes(bytes, db, error)) << error;
    EXPECT_EQ(restored.Count(), 3u);
    EXPECT_EQ(restored.GetEntityRef(bot, "Target"), target);
    EXPECT_EQ(restored.GetInt(target, "Steps"), -9);
    EXPECT_EQ(restored.GetFPVector2(EntityId{0, 2, 7}, "Home"), (FPVector2{FP::FromRaw(1), FP::FromRaw(-1)}));
    EXPECT_EQ(restored.BoardOf(bot), board);
    // Writing the restored store again gives the same bytes, so neither the order nor the type
    // bytes depend on how the store was filled.
    EXPECT_EQ(restored.GetBytes(), bytes);
}

TEST_F(AIBlackboardTest, BytesThatGetBytesCannotHaveWrittenAreRefusedAndChangeNothing) {
    Fill(store, {bot, target});
    const std::vector<uint8_t> good = store.GetBytes();
    // The block begins with a 4-byte count. Each memory then has a 20-byte header (index, version,
    // type, board id and data size, 4 bytes each) and its 46 bytes of data, so the second begins
    // at 70.
    const size_t second = 4 + 20 + 46;  // where the second memory begins
    // Changes a fresh copy of the good block, so that each case differs from it in one respect.
    const auto with = [&](const std::function<void(std::vector<uint8_t>&)>& change) {
        std::vector<uint8_t> bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        std::vector<uint8_t> Bytes;
        const char* Error;
    };
    // In the first memory the index is at byte 4, the version at 8, the type at 12, the board id
    // at 16, the size at 20 and the data at 24. Byte 24 + 41 = 65 is thus the first type byte,
    // where 2 would make Target an FP instead of an EntityRef. Index 2 in the second memory sorts
    // before the first one's 3. The count 2147483647 is the largest int32 and is refused as a
    // count, not as missing data.
    const Case cases[] = {
        {{}, "the blackboard block is cut short"},
        {with([](auto& b) { b.pop_back(); }), "the blackboard block is cut short"},
        {with([](auto& b) { b.push_back(0); }), "the blackboard block has 1 bytes left over"},
        {with([](auto& b) { b[0] = 0; }), "the blackboard block holds 0 memories"},
        {with([](auto& b) { b[0] = b[1] = b[2] = 0xff; b[3] = 0x7f; }), "the blackboard block holds 2147483647 memories"},
        {with([](auto& b) { b[12] = 0; }), "the blackboard memory of the entity (index 3, version 4, type 0) names no entity"},
        {with([&](auto& b) { b[second] = 2; }), "the blackboard memory of the entity (index 2, version 6, type 2) is out of entity order"},
        {with([](auto& b) { b[16] = 2; }),
         "the blackboard memory of the entity (index 3, version 4, type 2) names the asset id 2, which is no blackboard"},
        {with([](auto& b) { b[16] = 40; }),
         "the blackboard memory of the entity (index 3, version 4, type 2) names the asset id 40, which is no blackboard"},
        {with([](auto& b) { b[20] = 45; }),
         "the blackboard memory of the entity (index 3, version 4, type 2) holds 45 bytes; the board 'TestBoard' needs 46"},
        {with([](auto& b) { b[24 + 41] = 2; }),
         "the blackboard memory of the entity (index 3, version 4, type 2) does not follow the layout of the board 'TestBoard'"},
    };
    // Holds a memory of its own, so the checks after each refusal show that SetBytes doesn't
    // replace anything until the whole block has passed.
    AIBlackboardStore kept;
    Fill(kept, {EntityId{8, 2, 2}});
    kept.Set(EntityId{8, 2, 2}, "Steps", 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        std::string error;
        EXPECT_FALSE(kept.SetBytes(c.Bytes, db, error));
        EXPECT_EQ(error, c.Error);
        EXPECT_EQ(kept.Count(), 1u);
        EXPECT_EQ(kept.GetInt(EntityId{8, 2, 2}, "Steps"), 12);
    }
}

// The serialised form is the frame's fourth block: its bytes must be the same on every peer.
class DeterminismAIBlackboard : public AIBlackboardTest {};

// Written out byte by byte, because a round trip alone would also pass if writer and reader
// changed together.
TEST_F(DeterminismAIBlackboard, TheBlockIsLittleEndianInEntityOrder) {
    Fill(store, {bot});
    store.Set(bot, "Target", target);
    store.Set(bot, "Steps", -2);
    // An FP is written as its raw 64-bit value, 65536 to the unit: 10 is 0x0a0000, 1.5 is
    // 0x018000, and -2 is -131072, whose low bytes are 00 00 fe ff. The type bytes come last in
    // key order, with 1 for EntityRef, 2 for FP, 3 for FPVector2, 4 for int and 5 for bool.
    EXPECT_EQ(Hex(store.GetBytes()),
              "01000000"                  // one memory
              "03000000" "04000000" "02000000"  // entity index 3, version 4, type 2
              "01000000" "2e000000"       // board id 1, 46 bytes
              "050000000600000002000000"  // Target
              "01"                        // Alert
              "00000a0000000000"          // Counter 10
              "0080010000000000" "0000feffffffffff"  // Home (1.5, -2)
              "feffffff"                  // Steps -2
              "0105020304");              // the key types
}

TEST_F(AIBlackboardTest, AConfigAnswersByTypeAndKey) {
    const auto* config = db.Find<AIConfig>("TestConfig");
    EXPECT_EQ(config->FindFP("Reach"), FP::FromDecimal("2.5"));  // the first of two
    EXPECT_EQ(config->FindFPVector2("Spread"), (FPVector2{FP::One, FP::FromInt(3)}));
    EXPECT_EQ(config->FindInt("Rounds"), 3);
    // The result is an optional, so this passes only if the key exists and holds false; a missing
    // key would give nullopt, which doesn't equal false.
    EXPECT_EQ(config->FindBool("Aggressive"), false);
    // Reach exists as an FP. Asking for it as an int finds nothing and converts nothing.
    EXPECT_EQ(config->FindInt("Reach"), std::nullopt);
    EXPECT_EQ(config->FindFP("reach"), std::nullopt);
}

}  // namespace
}  // namespace Lockstep
