/*
 * Loads small state graphs from JSON text into an asset database and checks how a root resolves
 * its tree, how it reports faults and how logical decisions evaluate. The fixture owns the
 * database and routes the log into a vector, so results can be compared with what was logged. Load
 * adds a shared action and decision, reads the graph and returns the asset at the path Root, which
 * by then can answer for its parents, levels and errors. The decision test skips Load and asks its
 * assets against a fake frame that holds the flags and records which of them were asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/HFSMLogicDecisions.h"
#include "platform/sim/HFSMManager.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/Log.h"
#include "tests/platform/sim/FakeAIFrame.h"

namespace Lockstep {
namespace {

using namespace Testing;

class HFSMRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Renew();
        Log::SetSink([this](LogLevel, std::string_view message) { logged.emplace_back(message); });
    }
    // The sink captures this, so it has to go before the fixture is destroyed; a later log call
    // would otherwise write into a dead vector.
    void TearDown() override { Log::SetSink({}); }

    // A fresh database with the test nodes, and an empty log.
    void Renew() {
        // Replacing the whole database lets the next graph use the same paths, such as "Root" and
        // "S", without meeting the assets of the graph before it.
        database = std::make_unique<AssetDatabase>();
        RegisterTestNodes(*database);
        logged.clear();
    }

    // Loads the assets of `json` (an array) beside an action "A" and a decision "D".
    const HFSMRoot* Load(const std::string& json) {
        // The prefix ends inside an open array after a comma, and substr(1) drops the opening
        // bracket of `json` so that its elements continue that array: "[{...}]" adds "{...}]". So
        // `json` must begin with '[' as its very first character and hold at least one element.
        const std::string text = R"([{"$class": "LogAction", "$path": "A", "Label": "a"},
                                     {"$class": "FlagDecision", "$path": "D", "Flag": "d"}, )" +
                                 json.substr(1);
        const AssetLoadResult result = database->LoadText(text, "graph.json");
        // Faults of a graph, such as an initial state outside the tree, do not count as load
        // errors: the text still loads, and the root keeps them in its own Errors().
        EXPECT_TRUE(result.Ok()) << result.Errors.front();
        return database->Find<HFSMRoot>("Root");
    }
    AssetDatabase& Db() { return *database; }

    std::unique_ptr<AssetDatabase> database;
    std::vector<std::string> logged;
};

// Leaf sits below Mid, which sits below Top, so the levels run 0, 1, 2 from the top. Stray is
// loaded as an asset but no root or parent lists it, which separates being in the database from
// being in the tree.
TEST_F(HFSMRootTest, WorksOutEachStatesParentAndLevel) {
    const HFSMRoot* root = Load(R"([
        {"$class": "HFSMRoot", "$path": "Root", "States": ["Top", "Other"], "InitialState": "Leaf"},
        {"$class": "HFSMState", "$path": "Top", "Children": ["Mid"]},
        {"$class": "HFSMState", "$path": "Mid", "Children": ["Leaf", "Sibling"]},
        {"$class": "HFSMState", "$path": "Leaf"},
        {"$class": "HFSMState", "$path": "Sibling"},
        {"$class": "HFSMState", "$path": "Other"},
        {"$class": "HFSMState", "$path": "Stray"}])");
    ASSERT_TRUE(root->IsValid()) << root->Errors().front();
    const auto* leaf = Db().Find<HFSMState>("Leaf");
    // The root names Leaf directly, so an initial state may lie at any depth of the tree, not just
    // among the top states.
    EXPECT_EQ(root->ResolvedInitialState(), leaf);
    EXPECT_EQ(root->LevelOf(Db().Find<HFSMState>("Other")), 0);
    EXPECT_EQ(root->LevelOf(leaf), 2);
    EXPECT_EQ(root->ParentOf(leaf), Db().Find<HFSMState>("Mid"));
    EXPECT_EQ(root->ParentOf(Db().Find<HFSMState>("Top")), nullptr);
    HFSMRoot::StateChain chain{};
    // A chain runs from the top state down to the state asked for, and its length is the level
    // plus one: Leaf at level 2 gives 3 entries.
    ASSERT_EQ(root->ChainOf(leaf, chain), 3);
    EXPECT_EQ(chain[0], Db().Find<HFSMState>("Top"));
    EXPECT_EQ(chain[1], Db().Find<HFSMState>("Mid"));
    EXPECT_EQ(chain[2], leaf);
    EXPECT_FALSE(root->Contains(Db().Find<HFSMState>("Stray")));
    // -1 marks a state outside the tree, since 0 is already the level of a top state such as
    // Other.
    EXPECT_EQ(root->LevelOf(Db().Find<HFSMState>("Stray")), -1);
    EXPECT_EQ(root->ChainOf(nullptr, chain), 0);
    EXPECT_TRUE(logged.empty());
}

TEST_F(HFSMRootTest, ReportsEveryFaultOfItsGraph) {
    struct Case {
        const char* Graph;
        const char* Error;
    };
    // Every graph here has exactly one fault and names the full text expected for it. In the loop
    // case, And "Loop" holds D and "Back", and Not "Back" leads to "Loop" again; D is the decision
    // that Load supplies. In the nesting case S0 is at level 0, so S7 at level 7 is the eighth and
    // last level allowed, and S8 is the first state too deep.
    const Case cases[] = {
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S", "S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S"}])",
         "the state 'S' is in its tree twice"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "T"},
             {"$class": "HFSMState", "$path": "S"}, {"$class": "HFSMState", "$path": "T"}])",
         "the initial state 'T' is not in its tree"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": null},
             {"$class": "HFSMState", "$path": "S"}])",
         "it names no initial state"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S", null], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S"}])",
         "'States[1]' names no state"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S", "Children": [null]}])",
         "state 'S': 'Children[0]' names no state"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S", "Transitions": [{"State": "T"}]}, {"$class": "HFSMState", "$path": "T"}])",
         "state 'S': 'Transitions[0]' goes to 'T', which is not in its tree"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S", "Transitions": [{"State": null}]}])",
         "state 'S': 'Transitions[0]' names no state"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S", "EventNames": ["Go"]},
             {"$class": "HFSMState", "$path": "S", "Transitions": [{"State": "S", "Event": "Stop"}]}])",
         "state 'S': 'Transitions[0]' waits for the event 'Stop', which it does not register"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S", "EventNames": ["Go", "Go"]},
             {"$class": "HFSMState", "$path": "S"}])",
         "the event 'Go' is registered twice"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S", "EventNames": [""]},
             {"$class": "HFSMState", "$path": "S"}])",
         "'EventNames[0]' is empty"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S", "OnEnter": ["A"], "OnUpdate": ["A", null]}])",
         "state 'S': 'OnUpdate[1]' names no action"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S", "Transitions": [{"State": "S", "Decision": "Loop"}]},
             {"$class": "HFSMAndDecision", "$path": "Loop", "Decisions": ["D", "Back"]},
             {"$class": "HFSMNotDecision", "$path": "Back", "Decision": "Loop"}])",
         "state 'S': 'Transitions[0]': the decision 'Loop' contains itself"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S", "Transitions": [{"State": "S", "Decision": "Not"}]},
             {"$class": "HFSMNotDecision", "$path": "Not"}])",
         "state 'S': 'Transitions[0]': the decision 'Not' has an operand 0 that names no decision"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S0"], "InitialState": "S0"},
             {"$class": "HFSMState", "$path": "S0", "Children": ["S1"]}, {"$class": "HFSMState", "$path": "S1", "Children": ["S2"]},
             {"$class": "HFSMState", "$path": "S2", "Children": ["S3"]}, {"$class": "HFSMState", "$path": "S3", "Children": ["S4"]},
             {"$class": "HFSMState", "$path": "S4", "Children": ["S5"]}, {"$class": "HFSMState", "$path": "S5", "Children": ["S6"]},
             {"$class": "HFSMState", "$path": "S6", "Children": ["S7"]}, {"$class": "HFSMState", "$path": "S7", "Children": ["S8"]},
             {"$class": "HFSMState", "$path": "S8"}])",
         "the state 'S8' is nested deeper than 8 levels"},
        {R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "S"},
             {"$class": "HFSMState", "$path": "S", "Children": ["S"]}])",
         "the state 'S' is in its tree twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Graph);
        // Load runs once per case, so the log must be emptied as well as the database: the check
        // below compares the entire log with a single line.
        Renew();
        const HFSMRoot* root = Load(c.Graph);
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(root->IsValid());
        // Comparing the whole vector also proves that one fault does not set off follow-up errors.
        // A state that is its own child, for instance, is reported once as being in the tree twice
        // and is not followed round forever.
        EXPECT_EQ(root->Errors(), std::vector<std::string>{c.Error});
        // The log repeats the same error with the root's path in front, so both places must change
        // together when a message is reworded.
        EXPECT_EQ(logged, std::vector<std::string>{std::string("HFSMRoot 'Root': ") + c.Error});
    }
}

TEST_F(HFSMRootTest, InitRefusesARootWithErrorsOrOfAnotherDatabase) {
    // T exists as an asset but is missing from States, which leaves the root with exactly one
    // error for Init to quote.
    const HFSMRoot* root = Load(R"([{"$class": "HFSMRoot", "$path": "Root", "States": ["S"], "InitialState": "T"},
                                    {"$class": "HFSMState", "$path": "S"}, {"$class": "HFSMState", "$path": "T"}])");
    FakeAIFrame frame(Db());
    HFSMData data;
    AIContext context;
    try {
        HFSMManager::Init(frame, &data, EntityId{1, 2, 2}, *root, context);
        FAIL() << "no exception";
    } catch (const AssertionFailed& error) {
        EXPECT_STREQ(error.what(), "Assertion failed: HFSMManager::Init: the root 'Root' has errors: the initial state 'T' is not in its tree");
    }
    // The refusal comes before anything is written: the data still equals a freshly made one.
    EXPECT_EQ(data, HFSMData{});

    AssetDatabase other;
    RegisterTestNodes(other);
    FakeAIFrame stranger(other);
    EXPECT_THROW(HFSMManager::Init(stranger, &data, EntityId{1, 2, 2}, *root, context), AssertionFailed);
}

// And, Or and Not over two flags: the answers, and which operands are asked.
TEST_F(HFSMRootTest, LogicalDecisionsCombineTheirOperandsInOrder) {
    // This text is loaded directly, because Load would place an action at the path "A", which
    // belongs to a decision here. "All" and "Any" leave out their operands on purpose.
    ASSERT_TRUE(Db().LoadText(R"([
        {"$class": "FlagDecision", "$path": "A", "Flag": "a"},
        {"$class": "FlagDecision", "$path": "B", "Flag": "b"},
        {"$class": "HFSMAndDecision", "$path": "AandB", "Decisions": ["A", "B"]},
        {"$class": "HFSMOrDecision", "$path": "AorB", "Decisions": ["A", "B"]},
        {"$class": "HFSMNotDecision", "$path": "NotA", "Decision": "A"},
        {"$class": "HFSMAndDecision", "$path": "All"},
        {"$class": "HFSMOrDecision", "$path": "Any"}])",
                            "logic.json")
                    .Ok());
    struct Case {
        bool A, B;
        bool And, Or, Not;
        std::vector<std::string> AndAsks, OrAsks;
    };
    // The last two columns hold the flags asked, in order. With a = false and b = true, And stops
    // after a, since the answer is already false, while Or has to go on to b. With a = true it is
    // the other way round.
    const Case cases[] = {
        {false, false, false, false, true, {"ask a"}, {"ask a", "ask b"}},
        {false, true, false, true, true, {"ask a"}, {"ask a", "ask b"}},
        {true, false, false, true, false, {"ask a", "ask b"}, {"ask a"}},
        {true, true, true, true, false, {"ask a", "ask b"}, {"ask a"}},
    };
    FakeAIFrame frame(Db());
    AIContext context;
    const EntityId e{0, 2, 2};
    // The decisions are called without HFSM data (nullptr), since flags and log live in the frame.
    const auto decide = [&](const char* name) { return Db().Find<HFSMDecision>(name)->Decide(frame, nullptr, e, context); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.A) + std::to_string(c.B));
        frame.Flags = {{"a", c.A}, {"b", c.B}};
        EXPECT_EQ(decide("AandB"), c.And);
        // Taking the log after each decision empties it, so the next comparison sees the questions
        // of one decision alone.
        EXPECT_EQ(frame.TakeLog(), c.AndAsks);
        EXPECT_EQ(decide("AorB"), c.Or);
        EXPECT_EQ(frame.TakeLog(), c.OrAsks);
        EXPECT_EQ(decide("NotA"), c.Not);
        EXPECT_EQ(frame.TakeLog(), std::vector<std::string>{"ask a"});
    }
    // Without operands, And is true because nothing denies it, and Or is false because nothing
    // affirms it. The plain base decision answers false.
    EXPECT_TRUE(decide("All"));
    EXPECT_FALSE(decide("Any"));
    EXPECT_FALSE(HFSMDecision().Decide(frame, nullptr, e, context));
}

}  // namespace
}  // namespace Lockstep
