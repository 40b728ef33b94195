/*
 * Drives the update loop one frame at a time and checks delayed actions, registered systems, and
 * the pause, quit and screen-size events. Within a frame the systems update first, then the
 * frame-delayed list is walked, then the time-delayed list, and entries cancelled on the way are
 * dropped at the end. Both lists are walked from the newest entry to the oldest, which explains
 * most expected orders below. Calls go through the static facade to the component the fixture
 * created, and exceptions from callbacks are expected in the log instead of stopping the frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "UpdateLoopFixture.h"
#include "core/FileLogger.h"
#include "core/SystemUpdater.h"
#include "core/SystemUpdaterComponent.h"
#include "platform/base/Exception.h"
#include "platform/engine/Profiler.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace UpdateLoopTests {
namespace {

using Framework::SystemUpdater;
using Framework::SystemUpdaterComponent;

// Returned when nothing was queued. Real ids are not negative, so the smallest integer cannot be
// mistaken for one.
constexpr std::int64_t kInvalid = std::numeric_limits<std::int64_t>::min();

using SystemUpdaterTest = UpdateLoopTest;

// ---- Queuing ------------------------------------------------------------------------------

struct ImmediateCase {
    const char* name;
    // Chooses between the frame form and the seconds form of the call.
    bool frames;
    // Holds both kinds of delay; for the frame form it is cast to int, which is exact for the
    // whole numbers used.
    float delay;
};

TEST_F(SystemUpdaterTest, ADelayOfZeroOrLessRunsInsideTheCallAndQueuesNothing) {
    const ImmediateCase cases[] = {
        {"frames 0", true, 0}, {"frames -3", true, -3}, {"seconds 0", false, 0}, {"seconds -0.5", false, -0.5f}};
    for (const ImmediateCase& c : cases) {
        int runs = 0;
        const std::int64_t id = c.frames ? SystemUpdater::CallDelayedFrames(static_cast<int>(c.delay), [&] { ++runs; })
                                         : SystemUpdater::CallDelayed(c.delay, [&] { ++runs; });
        // The action has already run, so there is nothing left to cancel or refresh and no id is
        // given.
        EXPECT_EQ(id, kInvalid) << c.name;
        EXPECT_EQ(runs, 1) << c.name;
    }
    EXPECT_EQ(SystemUpdaterComponent::invalidDelayedId, kInvalid);
    EXPECT_EQ(updater->PendingFrameActionCount() + updater->PendingTimeActionCount(), 0);
}

TEST_F(SystemUpdaterTest, NoActionQueuesNothing) {
    // The delay is positive, so it is the empty action alone that keeps the call from queuing.
    EXPECT_EQ(SystemUpdater::CallDelayedFrames(2, nullptr), kInvalid);
    EXPECT_EQ(SystemUpdater::CallDelayed(2, nullptr), kInvalid);
    EXPECT_EQ(updater->PendingFrameActionCount() + updater->PendingTimeActionCount(), 0);
}

TEST_F(SystemUpdaterTest, IdsComeFromOneCounterOverBothKinds) {
    const std::int64_t a = SystemUpdater::CallDelayedFrames(1, [] {});
    const std::int64_t b = SystemUpdater::CallDelayed(1, [] {});
    SystemUpdater::CallDelayed(0, [] {});  // runs at once: takes no id
    const std::int64_t c = SystemUpdater::CallDelayedFrames(3, [] {});
    // The first value is left open; what the test fixes is that ids rise by one whichever kind is
    // queued.
    EXPECT_GE(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, a + 2);
}

// ---- Frame-delayed actions ---------------------------------------------------------------

TEST_F(SystemUpdaterTest, AFrameDelayOfNRunsInTheNthFrameWalk) {
    std::vector<std::string> ran;
    // The number is captured by copy because the loop variable is gone by the time the action
    // runs.
    for (int n : {1, 2, 3}) SystemUpdater::CallDelayedFrames(n, [&ran, n] { ran.push_back(std::to_string(n) + "@" + Now()); });
    Frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"1@F1", "2@F2", "3@F3"}));
}

TEST_F(SystemUpdaterTest, ActionsDueTogetherRunLaterQueuedFirst) {
    std::string order;
    SystemUpdater::CallDelayedFrames(2, [&] { order += "a"; });
    SystemUpdater::CallDelayedFrames(2, [&] { order += "b"; });
    SystemUpdater::CallDelayed(0.5f, [&] { order += "x"; });
    SystemUpdater::CallDelayed(0.5f, [&] { order += "y"; });
    Frame();
    EXPECT_EQ(order, "");
    Frame();
    // Walking from the end of each list puts b before a and y before x. Two frames of 0.25 s use
    // up the 0.5 s exactly, and a remainder of zero already counts as due.
    EXPECT_EQ(order, "bayx");  // the frame walk, then the time walk
}

TEST_F(SystemUpdaterTest, AnActionQueuedByAnActionWaitsForTheNextWalk) {
    std::vector<std::string> ran;
    SystemUpdater::CallDelayedFrames(1, [&] {
        ran.push_back("outer@" + Now());
        // The new entry goes to the end of the list while the walk is moving towards its start, so
        // it is not counted down in this frame. Its delay of 1 is used up in the next one.
        SystemUpdater::CallDelayedFrames(1, [&] { ran.push_back("inner@" + Now()); });
    });
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer@F1", "inner@F2"}));
}

TEST_F(SystemUpdaterTest, AnActionQueuedFromASystemUpdateRunsInTheSameFrame) {
    RecordingSystem system;
    std::vector<std::string> ran;
    system.onUpdate = [&] {
        // Systems update before the frame list is walked, so an entry with a delay of 1 is counted
        // down and run in the frame that queued it.
        if (system.updates == 2) SystemUpdater::CallDelayedFrames(1, [&] { ran.push_back(Now()); });
    };
    SystemUpdater::AddSystem(&system);
    Frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"F2"}));
    SystemUpdater::RemoveSystem(&system);
}

// ---- Time-delayed actions ----------------------------------------------------------------

TEST_F(SystemUpdaterTest, ATimeActionRunsInTheFirstWalkWhereItsDelayIsUsedUp) {
    std::vector<std::string> ran;
    SystemUpdater::CallDelayed(0.6f, [&] { ran.push_back(Now()); });   // 0.35, 0.1, due
    SystemUpdater::CallDelayed(0.5f, [&] { ran.push_back(Now()); });   // 0.25, due
    Frames(3);
    // The shorter delay comes first although it was queued second: 0.5 s is used up in frame 2,
    // while 0.6 s still has 0.1 s left then and passes zero in frame 3.
    EXPECT_EQ(ran, (std::vector<std::string>{"F2", "F3"}));
}

TEST_F(SystemUpdaterTest, WithTimeScaleZeroTimeActionsWaitWhileFrameActionsRun) {
    std::vector<std::string> ran;
    Engine::Time::SetTimeScale(0);
    SystemUpdater::CallDelayed(0.2f, [&] { ran.push_back("time@" + Now()); });
    SystemUpdater::CallDelayedFrames(2, [&] { ran.push_back("frame@" + Now()); });
    // At scale zero the frames bring no game time, so the 0.2 s stay whole, while the frame
    // countdown goes on as usual.
    Frames(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"frame@F2"}));
    Engine::Time::SetTimeScale(1);
    // One frame at normal speed brings 0.25 s, more than the 0.2 s that were waiting.
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"frame@F2", "time@F6"}));
}

// ---- Cancelling, refreshing, running now -------------------------------------------------

TEST_F(SystemUpdaterTest, CancelledActionsNeverRun) {
    int runs = 0;
    const std::int64_t frame = SystemUpdater::CallDelayedFrames(1, [&] { ++runs; });
    const std::int64_t time = SystemUpdater::CallDelayed(0.1f, [&] { ++runs; });
    EXPECT_TRUE(SystemUpdater::CancelDelayedAction(frame));
    EXPECT_TRUE(SystemUpdater::CancelDelayedAction(time));
    // An id works once. After that it is treated like one that was never given out, as with the
    // last call, whose id lies far beyond those in use.
    EXPECT_FALSE(SystemUpdater::CancelDelayedAction(frame));
    EXPECT_FALSE(SystemUpdater::CancelDelayedAction(kInvalid));
    EXPECT_FALSE(SystemUpdater::CancelDelayedAction(frame + 1000));
    Frames(2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(updater->PendingFrameActionCount() + updater->PendingTimeActionCount(), 0);
}

// From inside a running action: one entry the walk has not reached yet (queued earlier) and
// one it has already passed (queued later).
TEST_F(SystemUpdaterTest, CancellingDuringTheWalkKeepsTheActionsFromRunning) {
    std::string ran;
    std::int64_t ahead = 0;
    std::int64_t passed = 0;
    bool cancelledAhead = false;
    bool cancelledPassed = false;
    bool cancelledSelf = true;
    // Queued first, so the walk from the end reaches this entry last, after the cancelling action
    // has run.
    ahead = SystemUpdater::CallDelayedFrames(1, [&] { ran += "ahead"; });
    // Declared before it is assigned because the action captures it by reference and reads it when
    // it runs, by which time it holds the real id.
    std::int64_t self = 0;
    self = SystemUpdater::CallDelayedFrames(1, [&] {
        ran += "self;";
        cancelledAhead = SystemUpdater::CancelDelayedAction(ahead);
        cancelledPassed = SystemUpdater::CancelDelayedAction(passed);
        cancelledSelf = SystemUpdater::CancelDelayedAction(self);
    });
    // The delay of 2 lets this entry survive its own visit, counted down to 1, so that it is still
    // in the list when the next action cancels it.
    passed = SystemUpdater::CallDelayedFrames(2, [&] { ran += "passed"; });
    Frame();
    EXPECT_TRUE(cancelledAhead);
    EXPECT_TRUE(cancelledPassed);
    EXPECT_FALSE(cancelledSelf);  // it has left its list while it runs
    EXPECT_EQ(updater->PendingFrameActionCount(), 0);
    // More frames than the cancelled entry had left, to show that it was really dropped and not
    // just delayed.
    Frames(2);
    EXPECT_EQ(ran, "self;");
}

// Cancelled during the frame walk after the walk passed it, the entry waits in its list for
// the end of the frame; until then it counts as gone for every operation.
TEST_F(SystemUpdaterTest, AnActionCancelledDuringTheWalkIsNoLongerPending) {
    int runs = 0;
    std::int64_t passed = 0;
    // All three start as true, so the checks below also fail if the time action never ran.
    bool executed = true, refreshed = true, cancelledAgain = true;
    SystemUpdater::CallDelayedFrames(1, [&] { SystemUpdater::CancelDelayedAction(passed); });
    // Queued after the cancelling action and therefore visited before it: the countdown goes from
    // 3 to 2, then the cancellation arrives.
    passed = SystemUpdater::CallDelayedFrames(3, [&] { ++runs; });
    // A delay of 0.1 s is used up in the first frame, after the frame walk and before the cleanup
    // at its end, which is when the cancelled entry is still in its list.
    SystemUpdater::CallDelayed(0.1f, [&] {
        // The time walk: the frame list is no longer being walked.
        executed = SystemUpdater::ExecuteDelayedActionNow(passed);
        refreshed = SystemUpdater::RefreshDelayedAction(passed, 1);
        cancelledAgain = SystemUpdater::CancelDelayedAction(passed);
    });
    Frames(4);
    EXPECT_FALSE(executed);
    EXPECT_FALSE(refreshed);
    EXPECT_FALSE(cancelledAgain);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(updater->PendingFrameActionCount(), 0);
}

// An action that queues more entries than the list's storage holds (moving the storage)
// while older entries are still to be walked: each of them is counted down once, and a
// cancelled one still does not run.
TEST_F(SystemUpdaterTest, GrowingTheListDuringTheWalkDisturbsNoCountdown) {
    std::vector<std::string> ran;
    const std::int64_t a = SystemUpdater::CallDelayedFrames(2, [&] { ran.push_back("a@" + Now()); });
    SystemUpdater::CallDelayedFrames(2, [&] { ran.push_back("b@" + Now()); });
    SystemUpdater::CallDelayedFrames(1, [&] {
        // This action is the newest entry, so it runs while a and b are still to be visited. The
        // walk must find them again after the storage has moved, or b would miss its countdown in
        // frame 1 and run late.
        for (int i = 0; i < 100; ++i) SystemUpdater::CallDelayedFrames(5, [] {});
        SystemUpdater::CancelDelayedAction(a);
    });
    Frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"b@F2"}));
    // The 100 entries lost one frame in each of frames 2 and 3, so they are still waiting, while a
    // and b have left the list.
    EXPECT_EQ(updater->PendingFrameActionCount(), 100);
}

TEST_F(SystemUpdaterTest, RefreshGivesAPendingActionANewDelay) {
    std::vector<std::string> ran;
    const std::int64_t frame = SystemUpdater::CallDelayedFrames(1, [&] { ran.push_back("frame@" + Now()); });
    const std::int64_t time = SystemUpdater::CallDelayed(0.1f, [&] { ran.push_back("time@" + Now()); });
    // The type of the delay selects the overload: an int counts frames and searches the frame
    // list, a float counts seconds and searches the time list.
    EXPECT_TRUE(SystemUpdater::RefreshDelayedAction(frame, 3));
    EXPECT_TRUE(SystemUpdater::RefreshDelayedAction(time, 0.6f));
    // Each form looks only at its own kind.
    EXPECT_FALSE(SystemUpdater::RefreshDelayedAction(frame, 1.0f));
    EXPECT_FALSE(SystemUpdater::RefreshDelayedAction(time, 1));
    EXPECT_FALSE(SystemUpdater::RefreshDelayedAction(kInvalid, 1));
    Frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"frame@F3", "time@F3"}));
}

TEST_F(SystemUpdaterTest, ExecuteNowRunsAndRemovesThePendingAction) {
    int runs = 0;
    const std::int64_t frame = SystemUpdater::CallDelayedFrames(2, [&] { ++runs; });
    const std::int64_t time = SystemUpdater::CallDelayed(2, [&] { ++runs; });
    EXPECT_TRUE(SystemUpdater::ExecuteDelayedActionNow(frame));
    EXPECT_TRUE(SystemUpdater::ExecuteDelayedActionNow(time));
    // Both ran inside the calls, without a frame in between.
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(SystemUpdater::ExecuteDelayedActionNow(frame));
    EXPECT_FALSE(SystemUpdater::ExecuteDelayedActionNow(kInvalid));
    // Ten frames are 2.5 s, long enough for both original delays to run out, so an entry left
    // behind would run a second time.
    Frames(10);
    EXPECT_EQ(runs, 2);
}

TEST_F(SystemUpdaterTest, AFailingActionRunNowStaysPending) {
    const std::int64_t id = SystemUpdater::CallDelayed(2, [] { throw std::runtime_error("boom"); });
    // Unlike in the walk, the exception reaches the caller. The entry is removed only after its
    // action has succeeded, so it can be tried again.
    EXPECT_THROW(SystemUpdater::ExecuteDelayedActionNow(id), std::runtime_error);
    EXPECT_EQ(updater->PendingTimeActionCount(), 1);
}

// Running an entry of the list under the walk is refused and reported as not done; the
// entry runs when it is due. An entry of the other list runs at once.
TEST_F(SystemUpdaterTest, ExecuteNowDuringTheWalkOfItsListIsRefused) {
    std::vector<std::string> ran;
    const std::int64_t sameList = SystemUpdater::CallDelayedFrames(2, [&] { ran.push_back("same@" + Now()); });
    const std::int64_t otherList = SystemUpdater::CallDelayed(5, [&] { ran.push_back("other@" + Now()); });
    bool sameResult = true;
    bool otherResult = false;
    // Runs inside the frame walk: sameList belongs to the list being walked, otherList to the time
    // list, which is idle at that moment.
    SystemUpdater::CallDelayedFrames(1, [&] {
        sameResult = SystemUpdater::ExecuteDelayedActionNow(sameList);
        otherResult = SystemUpdater::ExecuteDelayedActionNow(otherList);
    });
    Frame();
    EXPECT_FALSE(sameResult);
    EXPECT_TRUE(otherResult);
    EXPECT_EQ(LoggedWith("cannot call ExecutedDelayedActionNow on isLoopingFrameActions !"), 1);
    Frame();
    // The refused entry keeps its countdown and runs in frame 2 as planned, while the other one
    // ran at once instead of after 5 s.
    EXPECT_EQ(ran, (std::vector<std::string>{"other@F1", "same@F2"}));
}

// ---- Guarded calls -------------------------------------------------------------------------

TEST_F(SystemUpdaterTest, FailingActionsAreLoggedAndTheOthersStillRun) {
    std::string ran;
    SystemUpdater::CallDelayedFrames(1, [&] { ran += "f1"; });
    // Queued after the good action and so run before it. The good one running afterwards shows
    // that the walk went on past the exception; the time actions below are arranged the same way.
    SystemUpdater::CallDelayedFrames(1, [] { throw std::runtime_error("frame boom"); });
    SystemUpdater::CallDelayed(0.1f, [&] { ran += "t1"; });
    SystemUpdater::CallDelayed(0.1f, [] { throw Base::InvalidOperationException("time boom"); });
    Frame();
    EXPECT_EQ(ran, "f1t1");
    EXPECT_EQ(LoggedWith("[SystemUpdater]"), 2);
    EXPECT_EQ(LoggedWith("CallDelayedFrames"), 1);
    EXPECT_EQ(LoggedWith("frame boom"), 1);
    // The line break matters, since "CallDelayed" alone is also the beginning of
    // "CallDelayedFrames" and would match the other entry.
    EXPECT_EQ(LoggedWith("CallDelayed\n"), 1);
    EXPECT_EQ(LoggedWith("time boom"), 1);
}

TEST_F(SystemUpdaterTest, AFailingSystemIsLoggedAndTheNextSystemsStillUpdate) {
    RecordingSystem first, failing, last;
    failing.onUpdate = [] { throw std::runtime_error("system boom"); };
    SystemUpdater::AddSystem(&first);
    // Registered between the other two, so the last system's update proves that the loop continued
    // after the failure.
    SystemUpdater::AddSystem(&failing);
    SystemUpdater::AddSystem(&last);
    Frame();
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(last.updates, 1);
    EXPECT_EQ(LoggedWith("ISystem.Update"), 1);
    EXPECT_EQ(LoggedWith("system boom"), 1);
    EXPECT_EQ(LoggedWith("[SystemUpdater]"), 1);
}

TEST_F(SystemUpdaterTest, AFailingScreenSizeHandlerIsLogged) {
    SystemUpdater::OnScreenSizeChanged().Add([] { throw std::runtime_error("size boom"); });
    int runs = 0;
    SystemUpdater::CallDelayedFrames(1, [&] { ++runs; });
    // The size event fires on the first frame even without a resize, so the handler fails here,
    // and the delayed action must still run in the same frame.
    Frame();
    EXPECT_EQ(LoggedWith("onScreenSizeChanged"), 1);
    EXPECT_EQ(runs, 1);
}

// ---- Systems -------------------------------------------------------------------------------

TEST_F(SystemUpdaterTest, SystemsUpdateInRegistrationOrderAndRegisterOnce) {
    std::vector<std::string> journal;
    RecordingSystem a(&journal, "a"), b(&journal, "b");
    SystemUpdater::AddSystem(&a);
    SystemUpdater::AddSystem(&b);
    // The second registration is ignored: a keeps its place and is updated once per frame.
    SystemUpdater::AddSystem(&a);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a update", "b update"}));
    EXPECT_TRUE(SystemUpdater::RemoveSystem(&a));
    // The result tells whether the system was registered, and one removal is enough after the
    // double registration.
    EXPECT_FALSE(SystemUpdater::RemoveSystem(&a));
    Frame();
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 2);
}

TEST_F(SystemUpdaterTest, ASystemAddedDuringTheStepIsUpdatedInTheSameFrame) {
    RecordingSystem a, added;
    // The new system goes to the end of the list, and the running loop picks it up because it does
    // not stop at the count it started with.
    a.onUpdate = [&] { SystemUpdater::AddSystem(&added); };
    SystemUpdater::AddSystem(&a);
    Frame();
    EXPECT_EQ(added.updates, 1);
}

// Removing the system being updated, one before it or one after it: every system still
// registered is updated once in that frame.
TEST_F(SystemUpdaterTest, RemovingSystemsDuringTheStepSkipsNobody) {
    // The interesting cases shift the systems behind the removed one. When s2 removes s0, s3 moves
    // from index 3 to 2, and a loop that simply advanced its index would step over it.
    struct Case {
        const char* name;
        int remover;  // index of the system whose Update removes
        int removed;  // index of the system it removes
    };
    const Case cases[] = {{"itself", 1, 1}, {"an earlier one", 2, 0}, {"a later one", 0, 2}, {"the first, itself", 0, 0}};
    for (const Case& c : cases) {
        std::vector<std::string> journal;
        RecordingSystem s0(&journal, "s0"), s1(&journal, "s1"), s2(&journal, "s2"), s3(&journal, "s3");
        RecordingSystem* all[] = {&s0, &s1, &s2, &s3};
        for (RecordingSystem* s : all) SystemUpdater::AddSystem(s);
        all[c.remover]->onUpdate = [&] { SystemUpdater::RemoveSystem(all[c.removed]); };
        Frame();
        for (int i = 0; i < 4; ++i) {
            // A system that had its turn before being removed, or that removes itself, has one
            // update. Only one removed ahead of its turn has none.
            const bool removedBeforeItsTurn = i == c.removed && c.removed > c.remover;
            EXPECT_EQ(all[i]->updates, removedBeforeItsTurn ? 0 : 1) << c.name << ", system " << i;
        }
        // The systems are local to this round, so they are taken out before they go away and the
        // next round starts from an empty list.
        for (RecordingSystem* s : all) SystemUpdater::RemoveSystem(s);
    }
}

// ---- Pause, focus, quit, screen size -------------------------------------------------------

TEST_F(SystemUpdaterTest, PauseAndQuitReachTheSystemsThenTheEvents) {
    std::vector<std::string> journal;
    RecordingSystem a(&journal, "a"), b(&journal, "b");
    SystemUpdater::AddSystem(&a);
    SystemUpdater::AddSystem(&b);
    SystemUpdater::OnPauseEvent().Add([&](bool p) { journal.push_back(p ? "event pause" : "event resume"); });
    SystemUpdater::OnQuitEvent().Add([&] { journal.push_back("event quit"); });
    Engine::Runtime::SendPause(true);
    Engine::Runtime::SendPause(false);
    Engine::Runtime::SendQuit();
    // Each notification goes to the systems in registration order and then to the event's
    // handlers, so a handler can count on the systems having reacted.
    EXPECT_EQ(journal, (std::vector<std::string>{"a pause", "b pause", "event pause", "a resume", "b resume",
                                                 "event resume", "a quit", "b quit", "event quit"}));
}

TEST_F(SystemUpdaterTest, FocusReachesOnlyThePauseEventWithTheOppositeValue) {
    RecordingSystem system;
    SystemUpdater::AddSystem(&system);
    std::vector<bool> paused;
    SystemUpdater::OnPauseEvent().Add([&](bool p) { paused.push_back(p); });
    Engine::Runtime::SendFocus(false);
    Engine::Runtime::SendFocus(true);
    // Losing focus arrives as a pause and regaining it as a resume. Unlike a real pause, this is
    // not passed on to the systems.
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    EXPECT_TRUE(system.pauses.empty());
}

TEST_F(SystemUpdaterTest, AHandlerAddedTwiceIsRegisteredOnce) {
    int calls = 0;
    // Kept in a variable because adding twice and removing must refer to the same handler; two
    // lambdas with equal text would be different ones.
    SystemUpdaterComponent::OnPauseHandler handler = [&](bool) { ++calls; };
    SystemUpdater::OnPauseEvent().Add(handler);
    SystemUpdater::OnPauseEvent().Add(handler);
    Engine::Runtime::SendPause(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(SystemUpdater::OnPauseEvent().Remove(handler));
    Engine::Runtime::SendPause(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(SystemUpdaterTest, ScreenSizeEventsFireOnTheFirstFrameAndOnChanges) {
    int perFrame = 0;
    int perGui = 0;
    SystemUpdater::OnScreenSizeChanged().Add([&] { ++perFrame; });
    SystemUpdater::OnScreenSizeChangedGUI().Add([&] { ++perGui; });
    // The first frame counts as a change because no size has been seen yet. The second one shows
    // that an unchanged size raises nothing more.
    Frames(2);
    EXPECT_EQ(perFrame, 1);
    EXPECT_EQ(perGui, 1);
    Engine::Screen::SetSize(800, 600);
    Frames(2);
    EXPECT_EQ(perFrame, 2);
    EXPECT_EQ(perGui, 2);
}

// ---- The component ---------------------------------------------------------------------

TEST_F(SystemUpdaterTest, TheFrameIsStoredAndSampledByName) {
    RecordingSystem system;
    SystemUpdater::AddSystem(&system);
    SystemUpdater::CallDelayedFrames(1, [] {});
    SystemUpdater::CallDelayed(0.1f, [] {});
    // Forgets samples taken before, so that the counts belong to the one frame that follows.
    Engine::Profiler::Clear();
    // One system and one due action of each kind, so each named sample is expected exactly once.
    // The system is sampled under its type name.
    Frame();
    EXPECT_EQ(SystemUpdaterComponent::frameCount(), Engine::Time::frameCount());
    for (const char* name : {"SystemUpdater", "onScreenSizeChanged", "RecordingSystem", "pending action (frame)",
                             "pending action (seconds)", "ClearActionsToRemove"})
        EXPECT_EQ(Engine::Profiler::SampleCount(name), 1) << name;
    // Zero depth means that each sample begun in the frame was also ended.
    EXPECT_EQ(Engine::Profiler::Depth(), 0);
}

TEST_F(SystemUpdaterTest, TheLogFileShowsTheStoredFrameNumberPlusOne) {
    // No frame has run, so the stored number is 0 and the log shows 1.
    EXPECT_EQ(Framework::FileLogger::FrameNumber(), 1);
    Frames(3);
    EXPECT_EQ(SystemUpdaterComponent::frameCount(), 3);
    EXPECT_EQ(Framework::FileLogger::FrameNumber(), 4);
}

// A component made later starts from the current frame, not from a number an earlier one
// left; without one the stored number is 0.
TEST_F(SystemUpdaterTest, TheStoredFrameNumberBelongsToTheLiveComponent) {
    Frames(3);
    Engine::Object::Destroy(updater->gameObject());
    // These frames pass without a component: the engine counts on to 5 while the stored number
    // falls back to 0.
    Frames(2);
    EXPECT_EQ(SystemUpdaterComponent::frameCount(), 0);
    // Replaces the fixture's pointer, which still referred to the destroyed component.
    updater = SystemUpdater::Initialize(nullptr);
    EXPECT_EQ(SystemUpdaterComponent::frameCount(), 5);
}

TEST_F(SystemUpdaterTest, InitializeMakesASurvivingObjectNamedSystemUpdater) {
    EXPECT_EQ(SystemUpdater::Updater(), updater);
    EXPECT_EQ(SystemUpdaterComponent::Instance(), updater);
    EXPECT_EQ(updater->gameObject()->name(), "SystemUpdater");
    EXPECT_TRUE(updater->gameObject()->survivesSceneChanges());
}

TEST_F(SystemUpdaterTest, TheFacadeRefusesToWorkWithoutTheUpdateLoop) {
    Engine::Object::Destroy(updater->gameObject());
    // Lets the scheduled destruction finish before the facade is asked for its updater.
    Frame();
    EXPECT_EQ(SystemUpdater::Updater(), nullptr);
    EXPECT_EQ(SystemUpdaterComponent::Instance(), nullptr);
    // With no component nothing could ever run the action, so the call throws instead of quietly
    // dropping it.
    EXPECT_THROW(SystemUpdater::CallDelayed(1, [] {}), Base::InvalidOperationException);
}

}  // namespace
}  // namespace UpdateLoopTests
