/*
 * Drives a bot's state machine through HFSMManager and checks the order in which nodes run. Init,
 * TriggerEvent and Update work on the HFSMData kept in the bot, while the test nodes append to the
 * frame's log and read its flags. TakeLog empties the log, so each expected list covers just what
 * happened since the previous call. The fixture uses the machine loaded from botdata; the last
 * test builds small machines in code to check how action lists are followed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/HFSMManager.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/HFSMState.h"
#include "tests/platform/sim/FakeAIFrame.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

using namespace Testing;
using LogLines = std::vector<std::string>;

// The test bot of botdata/TestBot.json: Waiting, then (on "StartGame") Alive, which holds
// Wander (entered first), Hit and Panic. One bot with a blackboard for "Steps".
class HFSMManagerTest : public ::testing::Test {
protected:
    // The order matters: node classes are registered before the folder that uses them is loaded,
    // and the blackboard is allocated from a loaded asset. A failed ASSERT here makes GoogleTest
    // skip the test body, and Errors.front() is evaluated only on failure.
    void SetUp() override {
        RegisterTestNodes(db);
        const AssetLoadResult result = db.LoadFolder(BotDataFolder());
        ASSERT_TRUE(result.Ok()) << result.Errors.front();
        frame = std::make_unique<FakeAIFrame>(db);
        FakeAIFrame::Bot& bot = frame->AddBot();
        entity = bot.Entity;
        frame->Blackboards.Allocate(entity, bot.Board, *db.Find<AIBlackboard>("TestBoard"));
        root = db.Find<HFSMRoot>("TestBot");
        ASSERT_TRUE(root->IsValid());
    }

    HFSMData& Data() { return frame->FindBot(entity)->Agent.Data; }
    void Init() { HFSMManager::Init(*frame, &Data(), entity, *root, context); }
    // A quarter is exact in binary fixed point, so sums of steps can be compared with EXPECT_EQ.
    void Step(FP dt = FP::One / 4) { HFSMManager::Update(*frame, dt, &Data(), entity, context); }
    void Trigger(std::string_view name) { HFSMManager::TriggerEvent(*frame, &Data(), entity, name, context); }
    std::string Current() {
        const HFSMState* state = HFSMManager::CurrentState(*frame, Data());
        return state != nullptr ? state->Path() : "none";
    }
    // Init and "StartGame": the bot wanders, with an empty log.
    void StartWandering() {
        Init();
        Trigger("StartGame");
        frame->TakeLog();
    }

    // Declared before frame, which keeps a pointer to it, so that the frame is destroyed first.
    AssetDatabase db;
    std::unique_ptr<FakeAIFrame> frame;
    EntityId entity;
    const HFSMRoot* root = nullptr;
    AIContext context;
};

TEST_F(HFSMManagerTest, InitEntersTheInitialStateRunningItsEnterActions) {
    Data().Time = FP::One;  // whatever the data held before is cleared
    Init();
    EXPECT_EQ(frame->TakeLog(), (LogLines{"enter Waiting"}));
    EXPECT_EQ(Current(), "Waiting");
    EXPECT_EQ(Data()._Root._id, root->Id());
    EXPECT_EQ(Data().Time, FP::Zero);
}

TEST_F(HFSMManagerTest, StartGameMovesTheAgentOutOfItsInitialStateIntoTheFirstChild) {
    Init();
    frame->TakeLog();
    Trigger("StartGame");
    // The old state is left before anything is entered, and the enclosing state is entered before
    // its child.
    EXPECT_EQ(frame->TakeLog(), (LogLines{"exit Waiting", "enter Alive", "enter Wander"}));
    EXPECT_EQ(Current(), "Wander");
}

TEST_F(HFSMManagerTest, IsHitTakesTheHitTransitionKeepingTheEnclosingState) {
    StartWandering();
    Trigger("IsHit");
    // Alive encloses both Wander and Hit, so it is neither left nor entered again.
    EXPECT_EQ(frame->TakeLog(), (LogLines{"exit Wander", "enter Hit"}));
    EXPECT_EQ(Current(), "Hit");
}

// A flag that was not set answers false, so the second IsHit asks the decision and changes
// nothing.
TEST_F(HFSMManagerTest, AGuardedEventTransitionNeedsItsDecision) {
    StartWandering();
    Trigger("IsHit");
    frame->TakeLog();
    Trigger("IsHit");  // Hit -> Hit only when angry
    EXPECT_EQ(frame->TakeLog(), (LogLines{"ask angry"}));
    frame->Flags["angry"] = true;
    Trigger("IsHit");
    EXPECT_EQ(frame->TakeLog(), (LogLines{"ask angry", "exit Hit", "enter Hit"}));
}

TEST_F(HFSMManagerTest, EventsThatFindNoTransitionDoNothing) {
    struct Case {
        const char* Name;
        bool Started;
    };
    const Case cases[] = {
        {"Jump", true},       // not registered
        {"ishit", true},      // names are compared exactly
        {"IsHit ", true},
        {"", true},
        {"Ping", true},       // registered, but no state waits for it
        {"IsHit", false},     // registered, but Waiting has no transition for it
        {"StartGame", true},  // only Waiting waits for it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("event '") + c.Name + "'");
        Init();
        if (c.Started) {
            Trigger("StartGame");
        }
        // The step lets time pass first, so the comparison below would also catch an event that
        // wrongly restarted the times.
        Step();
        frame->TakeLog();
        const HFSMData before = Data();
        Trigger(c.Name);
        EXPECT_EQ(frame->TakeLog(), LogLines{});
        EXPECT_EQ(Data(), before);
    }
}

TEST_F(HFSMManagerTest, TheEnclosingStateIsSteppedFirstAndATransitionThereEndsTheStep) {
    StartWandering();
    // Both levels have a transition ready. Only Alive's is taken, and "ask tired" must not appear
    // in the log.
    frame->Flags["dead"] = true;
    frame->Flags["tired"] = true;
    Step();
    // States are left from the inside out, Wander before Alive.
    EXPECT_EQ(frame->TakeLog(), (LogLines{"update Alive", "ask dead", "exit Wander", "exit Alive", "enter Waiting"}));
    EXPECT_EQ(Current(), "Waiting");
    EXPECT_EQ(frame->Blackboards.GetInt(entity, "Steps"), 0);  // Wander's update actions never ran
}

TEST_F(HFSMManagerTest, AStepRunsTheUpdateActionsInOrderThenTakesTheFirstTrueTransition) {
    StartWandering();
    Step();
    // With no flag set, each transition of Wander is asked in turn and the state stays.
    EXPECT_EQ(frame->TakeLog(), (LogLines{"update Alive", "ask dead", "update Wander", "count", "ask tired", "ask bored", "ask scared"}));
    frame->Flags["tired"] = true;
    frame->Flags["bored"] = true;
    Step();
    // "tired" comes before "bored", so the search stops there. The count action has already run,
    // which is why Steps reaches 2.
    EXPECT_EQ(frame->TakeLog(), (LogLines{"update Alive", "ask dead", "update Wander", "count", "ask tired", "exit Wander", "enter Hit"}));
    EXPECT_EQ(frame->Blackboards.GetInt(entity, "Steps"), 2);
}

TEST_F(HFSMManagerTest, TimesGrowPerLevelAndRestartForTheStatesEntered) {
    StartWandering();
    Step();
    Step();
    // Times holds one entry per nesting level, the outermost first; two steps of 1/4 make 1/2. The
    // third entry stays zero because Wander is only the second level.
    EXPECT_EQ(Data().Times[0], FP::Half);  // Alive
    EXPECT_EQ(Data().Times[1], FP::Half);  // Wander
    EXPECT_EQ(Data().Times[2], FP::Zero);
    EXPECT_EQ(Data().Time, FP::Half);
    Trigger("IsHit");
    EXPECT_EQ(Data().Times[0], FP::Half);  // Alive is kept
    EXPECT_EQ(Data().Times[1], FP::Zero);
    // Time restarts with the innermost state even though Alive's own time is kept.
    EXPECT_EQ(Data().Time, FP::Zero);
    Step();
    // Alive goes on from 0.5 to 0.75, while Hit starts from zero and reaches 0.25.
    EXPECT_EQ(Data().Times[0], FP::FromDecimal("0.75"));
    EXPECT_EQ(Data().Times[1], FP::One / 4);
    EXPECT_EQ(Data().Time, FP::One / 4);
}

TEST_F(HFSMManagerTest, ATransitionToTheStateItselfLeavesAndEntersItAgain) {
    StartWandering();
    Step();
    frame->TakeLog();
    frame->Flags["bored"] = true;
    Step();
    const LogLines log = frame->TakeLog();
    // Guards the iterator arithmetic below, as end() - 2 is undefined for a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ((LogLines{log.end() - 2, log.end()}), (LogLines{"exit Wander", "enter Wander"}));
    // Alive has had both steps, 1/4 + 1/4. Wander's time was set back by entering it again at the
    // end of the second.
    EXPECT_EQ(Data().Times[0], FP::Half);
    EXPECT_EQ(Data().Times[1], FP::Zero);
}

TEST_F(HFSMManagerTest, AnActionThatChangesTheStateEndsItsListAndTheStep) {
    StartWandering();
    frame->Flags["scared"] = true;
    Step();
    EXPECT_EQ(Current(), "Panic");
    frame->TakeLog();
    frame->Flags["bored"] = true;  // Panic's own transition is never asked
    // Panic's update action triggers IsHit from within this Update, so the state changes while its
    // action list is still being run. The rest of the list and Panic's transitions belong to a
    // state already left and must not run.
    Step();
    EXPECT_EQ(frame->TakeLog(), (LogLines{"update Alive", "ask dead", "update Panic", "raise IsHit", "exit Panic", "enter Hit"}));
    EXPECT_EQ(Current(), "Hit");
}

TEST_F(HFSMManagerTest, DataWithNoRootIsLeftAlone) {
    HFSMData& data = Data();
    Step();
    Trigger("StartGame");
    // Comparing with a fresh HFSMData shows that not even the times advance without a root.
    EXPECT_EQ(data, HFSMData{});
    EXPECT_EQ(frame->TakeLog(), LogLines{});
    EXPECT_EQ(HFSMManager::CurrentState(*frame, data), nullptr);
}

TEST_F(HFSMManagerTest, NodesKeepNoStateOfTheirOwnEachBotHasItsBlackboard) {
    // Adding a bot grows the frame's deque, which leaves references to existing bots valid.
    FakeAIFrame::Bot& other = frame->AddBot();
    frame->Blackboards.Allocate(other.Entity, other.Board, *db.Find<AIBlackboard>("TestBoard"));
    StartWandering();
    HFSMManager::Init(*frame, &other.Agent.Data, other.Entity, *root, context);
    HFSMManager::TriggerEvent(*frame, &other.Agent.Data, other.Entity, "StartGame", context);
    Step();
    Step();
    // Both bots run the same const nodes. Two steps for the first and one for the second must show
    // up as 2 and 1 in their separate blackboards.
    HFSMManager::Update(*frame, FP::One, &other.Agent.Data, other.Entity, context);
    EXPECT_EQ(frame->Blackboards.GetInt(entity, "Steps"), 2);
    EXPECT_EQ(frame->Blackboards.GetInt(other.Entity, "Steps"), 1);
    EXPECT_EQ(other.Agent.Data.Time, FP::One);
}

// NextAction: -1 goes on with the next action, a later index jumps there, anything else ends
// the list.
TEST(HFSMNextAction, ListsFollowNextAction) {
    // Jumps[i] is what action i returns from NextAction, and Expected lists the labels of the
    // actions that ran. With {2, -1, -1, -1}, action 0 logs "0" and jumps to 2, so "1" is missing.
    // As only later indices are followed, a list cannot loop.
    struct Case {
        std::vector<int32_t> Jumps;
        LogLines Expected;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1}, {"0", "1", "2", "3"}},
        {{2, -1, -1, -1}, {"0", "2", "3"}},  // forward: skips 1
        {{-1, 3, -1, -1}, {"0", "1", "3"}},
        {{-1, 4, -1, -1}, {"0", "1"}},  // past the end
        {{-1, 1, -1, -1}, {"0", "1"}},  // itself
        {{-1, -1, 0, -1}, {"0", "1", "2"}},  // backwards
        {{-1, -2, -1, -1}, {"0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Jumps));
        AssetDatabase db;
        RegisterTestNodes(db);
        auto state = std::make_unique<HFSMState>();
        for (size_t i = 0; i < c.Jumps.size(); ++i) {
            auto action = std::make_unique<JumpAction>();
            action->Label = std::to_string(i);
            action->Jump = c.Jumps[i];
            // The name must match the one put into OnUpdate below, since the state refers to its
            // actions by name. Label and Jump are set first because the move gives the action to
            // the database.
            db.Add(std::move(action), "J" + std::to_string(i));
            state->OnUpdate.push_back({"J" + std::to_string(i)});
        }
        db.Add(std::move(state), "Jumping");
        auto root = std::make_unique<HFSMRoot>();
        root->States = {{"Jumping"}};
        root->InitialState = {"Jumping"};
        db.Add(std::move(root), "Jumper");

        FakeAIFrame frame(db);
        FakeAIFrame::Bot& bot = frame.AddBot();
        AIContext context;
        HFSMManager::Init(frame, &bot.Agent.Data, bot.Entity, *db.Find<HFSMRoot>("Jumper"), context);
        // Init enters Jumping directly and its actions are in OnUpdate only, so this single update
        // produces the whole log.
        HFSMManager::Update(frame, FP::One, &bot.Agent.Data, bot.Entity, context);
        EXPECT_EQ(frame.TakeLog(), c.Expected);
    }
}

}  // namespace
}  // namespace Lockstep
