/*
 * Tests the two events whose handlers are coroutines: trackedEventAsync, which runs them one after
 * another, and trackedEventSynchro, which starts them together and waits for them all. The fixture
 * supplies the host component on which runs are started. Workers and end callbacks append to one
 * shared list, so the order of its strings is the order of execution. Time moves only when a test
 * calls Frames; the test then compares the list, the captured log and, for synchronised runs, the
 * map from LeftForID.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/trackedEventAsync.h"
#include "core/util/trackedEventSynchro.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"
#include "tests/core/util/EngineLogCapture.h"

namespace TrackedEventsTest {

using Engine::LogType;
using TrackedEvents::LogLevel;
using TrackedEvents::trackedEventAsync;
using TrackedEvents::trackedEventSynchro;
using TrackedEvents::trackedEventUtility;
using Handler = TrackedEvents::trackedHandler<Engine::Routine()>;

class RoutineHost : public Engine::Behaviour {};

// Writes "<name> start", waits `frames` frames, writes "<name> end".
Engine::Routine Work(std::vector<std::string>* calls, std::string name, int frames) {
    // The name is a by-value parameter, so the coroutine keeps its own copy across waits; the list
    // is only pointed to and must outlive the routine.
    calls->push_back(name + " start");
    // With 0 frames the loop never suspends, so both strings are written in one go.
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
    calls->push_back(name + " end");
}

// A host component, the engine's log captured, the runtime reset afterwards.
class TrackedEventRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        trackedEventUtility::SetLogInvokeEventCalls(false);
        trackedEventUtility::SetLogRegistrationErrors(false);
        host = Engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    }
    // Runs before the fixture's members are destroyed, so the runtime is reset while the list that
    // the routines point to still exists.
    void TearDown() override {
        trackedEventUtility::SetLogRegistrationErrors(false);
        Engine::Runtime::Reset();
    }
    // Each call of the returned handler starts a fresh routine with its own frame count, so one
    // handler can serve overlapping runs.
    Handler Worker(std::string name, int frames) {
        return [this, name, frames] { return Work(&calls, name, frames); };
    }
    std::function<void()> End(std::string text = "end") {
        return [this, text] { calls.push_back(text); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Runtime::RunFrame();
    }

    RoutineHost* host = nullptr;
    std::vector<std::string> calls;
    UtilTest::EngineLogCapture log;
};

// ---- Sequential ----------------------------------------------------------------------------

TEST_F(TrackedEventRoutinesTest, AsyncWithoutHandlersEndsWithinTheCall) {
    trackedEventAsync ev("Level", "Ends");
    ev.InvokeEvent(host, End(), LogLevel::FORCE_SHOW);
    // No frame has been run, so the end callback was called before InvokeEvent returned.
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    // Even FORCE_SHOW writes no line when nobody is subscribed.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TrackedEventRoutinesTest, AsyncHandlersRunInStrictSequenceThenTheEndCallback) {
    trackedEventAsync ev("Level", "Ends");
    ev += Worker("A", 2);
    ev += Worker("B", 1);
    ev += Worker("C", 0);
    ev.InvokeEvent(host, End());
    // Only A has started: B and C wait for their turn, unlike in the synchronised event.
    EXPECT_EQ(calls, std::vector<std::string>{"A start"});
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"A start"});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A start", "A end", "B start"}));
    Frames(1);
    // A takes frames 1 and 2, and B starts in the frame in which A ends. B needs frame 3, and C,
    // which never waits, and the end callback follow in that same frame: 2 + 1 + 0 = 3 frames.
    EXPECT_EQ(calls, (std::vector<std::string>{"A start", "A end", "B start", "B end", "C start", "C end", "end"}));
}

TEST_F(TrackedEventRoutinesTest, AsyncRunsReadTheListBeforeEachHandler) {
    trackedEventAsync ev("S", "E");
    const Handler a = Worker("A", 1);
    const Handler b = Worker("B", 0);
    const Handler c = Worker("C", 0);
    ev += a;
    ev += b;
    ev += c;
    // The run keeps a position in the live list, not a copy. A runs at index 0; the two changes
    // below turn A, B, C into B, C, late, so the run goes on with index 1, which is C, and then
    // index 2, which is late.
    ev.InvokeEvent(host, End());
    ev -= a;                  // the running handler: B moves into its place and is skipped
    ev += Worker("late", 0);  // appended: run when its turn comes
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A start", "A end", "C start", "C end", "late start", "late end", "end"}));
}

TEST_F(TrackedEventRoutinesTest, AsyncLineNamesTheArgumentAndTheHandlers) {
    trackedEventAsync<int> ev("Level", "Ends");
    ev += [this](int) { return Work(&calls, "x", 0); };
    ev.InvokeEvent(host, 3, {}, LogLevel::FORCE_SHOW);
    // FORCE_HIDE writes nothing, so the argument 4 has no line in the expected log.
    ev.InvokeEvent(host, 4, {}, LogLevel::FORCE_HIDE);
    EXPECT_EQ(log.Texts(LogType::Log),
              std::vector<std::string>{"[TrackerEvent]: Level.Ends.InvokeEventAsync(3, showDebug=true) - 1 subscribed("
                                       "TrackedEventRoutinesTest_AsyncLineNamesTheArgumentAndTheHandlers_Test)"});
}

TEST_F(TrackedEventRoutinesTest, AsyncDuplicateIsKeptOnceAndReported) {
    trackedEventAsync<int, int> ev("Level", "Ends");
    // Both additions use copies of this one handler, so they compare equal. The names are given
    // explicitly; the error shows the first of them, OnEnds, followed by the event's own two
    // names.
    const TrackedEvents::trackedHandler<Engine::Routine(int, int)> h(
        [this](int, int) { return Work(&calls, "h", 0); }, "OnEnds", "Level");
    trackedEventUtility::SetLogRegistrationErrors(true);
    ev += h;
    ev += h;
    ev.InvokeEvent(host, 1, 2, End());
    EXPECT_EQ(calls, (std::vector<std::string>{"h start", "h end", "end"}));
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"OnEnds is already subscribed from Level.Ends"});
}

TEST_F(TrackedEventRoutinesTest, AsyncOnADestroyedCallerRunsNothing) {
    trackedEventAsync ev("S", "E");
    ev += Worker("A", 0);
    Engine::Object::Destroy(host);
    // A destroyed host gives an empty routine handle, and neither the handler nor the end callback
    // is called.
    EXPECT_TRUE(ev.InvokeEvent(host, End()).IsNone());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TrackedEventRoutinesTest, AsyncHandlerThatThrowsEndsTheRunWithoutTheEndCallback) {
    trackedEventAsync ev("S", "E");
    // Throws before any routine exists. The exception goes to the log instead of the caller, and
    // the sequence stops there, so B never starts.
    ev += []() -> Engine::Routine { throw std::runtime_error("no routine"); };
    ev += Worker("B", 0);
    ev.InvokeEvent(host, End());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Texts(LogType::Exception), std::vector<std::string>{"no routine"});
}

// ---- Synchronised --------------------------------------------------------------------------

TEST_F(TrackedEventRoutinesTest, SynchroWithoutHandlersEndsWithinTheCallAndForgetsTheRun) {
    trackedEventSynchro ev("Game", "Saving");
    ev.InvokeEvent(host, End());
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    // A run's entry is dropped when the run ends, so none is left after a run that ended within
    // the call.
    EXPECT_TRUE(ev.LeftForID().empty());
}

TEST_F(TrackedEventRoutinesTest, SynchroStartsEveryHandlerAtOnceAndEndsAfterTheLast) {
    trackedEventSynchro ev("Game", "Saving");
    ev += Worker("A", 2);
    ev += Worker("B", 1);
    ev += Worker("C", 0);
    ev.InvokeEvent(host, End());
    EXPECT_EQ(calls, (std::vector<std::string>{"A start", "B start", "C start", "C end"}));
    // Run 0 still waits for 2 of its 3 handlers: C never suspends and has finished inside the
    // call.
    EXPECT_EQ(ev.LeftForID().at(0), 2);
    Frames(1);
    EXPECT_EQ(calls.back(), "B end");
    Frames(1);
    // The run began waiting after its handlers, so it checks right after them in a frame.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), (std::vector<std::string>{"A end", "end"}));
    EXPECT_TRUE(ev.LeftForID().empty());
}

TEST_F(TrackedEventRoutinesTest, SynchroRunsAreNumberedFromZeroAndForgottenWhenTheyEnd) {
    trackedEventSynchro<int> ev("Game", "Saving");
    ev += [this](int) { return Work(&calls, "w", 1); };
    ev.InvokeEvent(host, 1, End("end 0"));
    ev.InvokeEvent(host, 2, End("end 1"));
    ev.InvokeEvent(host, 3, End("end 2"));
    // The map goes from run id to the number of handlers still running; three overlapping runs
    // have one each.
    EXPECT_EQ(ev.LeftForID(), (std::map<std::int32_t, std::int32_t>{{0, 1}, {1, 1}, {2, 1}}));
    Frames(1);
    EXPECT_TRUE(ev.LeftForID().empty());
    // Each run's callback comes right after its own handler, in the order the runs were started,
    // not after all three handlers.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 6, calls.end()),
              (std::vector<std::string>{"w end", "end 0", "w end", "end 1", "w end", "end 2"}));
    // The end callback may be left out.
    ev.InvokeEvent(host, 4);
    EXPECT_EQ(ev.LeftForID().begin()->first, 3);  // ids are not reused
}

TEST_F(TrackedEventRoutinesTest, SynchroRunsAFrameApartEndSeparately) {
    trackedEventSynchro ev("S", "E");
    ev += Worker("w", 2);
    ev.InvokeEvent(host, End("first"));
    Frames(1);
    ev.InvokeEvent(host, End("second"));
    Frames(1);
    // The first run began before frame 1 and its worker waits 2 frames, so it ends in frame 2. The
    // second began after frame 1 and ends in frame 3, which leaves only id 1 here.
    EXPECT_EQ(calls.back(), "first");
    EXPECT_EQ(ev.LeftForID(), (std::map<std::int32_t, std::int32_t>{{1, 1}}));
    Frames(1);
    EXPECT_EQ(calls.back(), "second");
}

TEST_F(TrackedEventRoutinesTest, SynchroStoppedRunForgetsItsEntry) {
    trackedEventSynchro ev("S", "E");
    ev += Worker("w", 5);
    const Engine::RoutineHandle run = ev.InvokeEvent(host, End());
    EXPECT_EQ(ev.LeftForID().size(), 1u);
    host->StopCoroutine(run);
    // The entry goes as soon as the run is stopped, without waiting for a frame.
    EXPECT_TRUE(ev.LeftForID().empty());
    // Six frames outlast the worker's wait of 5, so an end callback that was still due would have
    // shown up after "w end".
    Frames(6);
    EXPECT_EQ(calls.back(), "w end");  // the handler's routine goes on; the run is gone
}

TEST_F(TrackedEventRoutinesTest, SynchroLineAndDuplicateReport) {
    trackedEventSynchro<std::string> ev("Game", "Saving");
    const TrackedEvents::trackedHandler<Engine::Routine(std::string)> h(
        [this](std::string) { return Work(&calls, "h", 0); }, "OnSaving", "Profile");
    ev += h;
    trackedEventUtility::SetLogRegistrationErrors(true);
    // From here the additions and removals alternate between a report and a success: this
    // duplicate is reported, the first removal works, the second is reported, and the last
    // addition leaves one subscriber for the line below.
    ev += h;
    ev -= h;
    ev -= h;
    ev += h;
    // The log line shows the class name given to the handler, Profile, and not its function name,
    // OnSaving, which appears in the errors.
    ev.InvokeEvent(host, "slot1", {}, LogLevel::FORCE_SHOW);
    EXPECT_EQ(log.Texts(LogType::Log),
              std::vector<std::string>{
                  "[TrackerEvent]: Game.Saving.InvokeEventTrackedSynchro(slot1, showDebug=true) - 1 subscribed(Profile)"});
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{"OnSaving is already subscribed from Game.Saving",
                                                                    "OnSaving is already unsubscribed from Game.Saving"}));
}

}  // namespace TrackedEventsTest
