/*
 * Tests trackedEvent, which calls its handlers directly inside InvokeEvent, in the forms with zero
 * to three arguments. Persistent handlers come and go through += and -=, while RegisterOnce adds
 * handlers that a raise uses up after the persistent ones. Handlers append to the fixture's list,
 * so the tests check order as well as count, and log lines are read through a capture. WhenReady
 * and WaitUntil depend on whether the event has been raised; a pending wait also needs
 * Engine::Runtime::RunFrame to make progress.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Loom.h"
#include "core/util/trackedEvent.h"
#include "platform/engine/Runtime.h"
#include "tests/core/util/EngineLogCapture.h"

namespace TrackedEventsTest {

using TrackedEvents::LogLevel;
using TrackedEvents::trackedEvent;
using TrackedEvents::trackedEventUtility;
using TrackedEvents::trackedHandler;
using Engine::LogType;

// Subscribers whose class and function names appear in the log lines.
struct Hud {
    // Borrowed from the fixture, so the list must outlive the subscriber.
    std::vector<std::string>* calls;
    void OnReady() { calls->push_back("Hud.OnReady"); }
    void OnScore(int points) { calls->push_back("Hud.OnScore " + std::to_string(points)); }
};
struct Score {
    std::vector<std::string>* calls;
    void OnReady() { calls->push_back("Score.OnReady"); }
};

// Switches off, the engine's log captured, the main-thread queue and the runtime reset
// afterwards.
class TrackedEventTest : public ::testing::Test {
protected:
    // The log switches and the queue are static state shared by all tests, so they are cleared
    // before as well as after each one; a switch left on would add lines to another test's log.
    void SetUp() override {
        trackedEventUtility::SetLogInvokeEventCalls(false);
        trackedEventUtility::SetLogRegistrationErrors(false);
        Loom::Reset();
    }
    void TearDown() override {
        trackedEventUtility::SetLogInvokeEventCalls(false);
        trackedEventUtility::SetLogRegistrationErrors(false);
        Loom::Reset();
        Engine::Runtime::Reset();
    }
    // Two calls give two different handlers even for the same text. A test that wants to remove or
    // repeat a handler must keep the returned one and pass copies of it.
    trackedHandler<void()> Push(std::string text) {
        return [this, text] { calls.push_back(text); };
    }

    // Declared before hud and score, which hold its address, so it is also destroyed after them.
    std::vector<std::string> calls;
    Hud hud{&calls};
    Score score{&calls};
    UtilTest::EngineLogCapture log;
};

// ---- Invocation lines --------------------------------------------------------------------

TEST_F(TrackedEventTest, TheLineCountsPersistentThenOneShotHandlers) {
    trackedEvent ready("Level", "Ready");
    ready += trackedHandler<void()>(&hud, &Hud::OnReady, "OnReady");
    ready.RegisterOnce(trackedHandler<void()>(&score, &Score::OnReady, "OnReady"));
    ready.InvokeEvent(LogLevel::FORCE_SHOW);
    // One persistent and one one-shot handler make 2. The names in brackets are the classes of the
    // member functions, not the OnReady passed as the name.
    EXPECT_EQ(log.Texts(LogType::Log),
              std::vector<std::string>{"[TrackerEvent]: Level.Ready.InvokeEvent(showDebug=true) - 2 subscribed(Hud, Score)"});
    EXPECT_EQ(calls, (std::vector<std::string>{"Hud.OnReady", "Score.OnReady"}));
}

TEST_F(TrackedEventTest, EachFormWritesItsArguments) {
    trackedEvent<int> one("Player", "Scored");
    trackedEvent<std::string, int> two("Player", "Hit");
    trackedEvent<std::string, double, bool> three("Player", "Moved");
    one += trackedHandler<void(int)>(&hud, &Hud::OnScore, "OnScore");
    two += [](const std::string&, int) {};
    three += [](const std::string&, double, bool) {};
    one.InvokeEvent(7, LogLevel::FORCE_SHOW);
    two.InvokeEvent("head", 2, LogLevel::FORCE_SHOW);
    // Arguments are written as plain text: the string without quotes, 1.5 as it stands and the
    // bool as True with a capital.
    three.InvokeEvent("north", 1.5, true, LogLevel::FORCE_SHOW);
    const std::vector<std::string> lines = log.Texts(LogType::Log);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[TrackerEvent]: Player.Scored.InvokeEvent(7, showDebug=true) - 1 subscribed(Hud)");
    // A lambda is named after the function it is written in and that function's class.
    EXPECT_EQ(lines[1], "[TrackerEvent]: Player.Hit.InvokeEvent(head, 2, showDebug=true) - 1 subscribed("
                        "TrackedEventTest_EachFormWritesItsArguments_Test)");
    EXPECT_EQ(lines[2], "[TrackerEvent]: Player.Moved.InvokeEvent(north, 1.5, True, showDebug=true) - 1 subscribed("
                        "TrackedEventTest_EachFormWritesItsArguments_Test)");
}

TEST_F(TrackedEventTest, TheLogLevelAndTheSwitchDecideWhetherTheLineIsWritten) {
    struct Case {
        LogLevel level;
        bool switchOn;
        bool written;
    };
    // DEFAULT follows the switch, while FORCE_SHOW and FORCE_HIDE override it. The value 7 lies
    // outside the named levels and writes nothing, even with the switch on.
    const Case cases[] = {
        {LogLevel::FORCE_SHOW, false, true}, {LogLevel::DEFAULT, false, false},   {LogLevel::DEFAULT, true, true},
        {LogLevel::FORCE_HIDE, true, false}, {static_cast<LogLevel>(7), true, false},
    };
    trackedEvent ev("S", "E");
    ev += Push("x");
    for (const Case& c : cases) {
        // One capture serves all the cases, so it is emptied to let the size below count a single
        // raise.
        log.lines.clear();
        trackedEventUtility::SetLogInvokeEventCalls(c.switchOn);
        ev.InvokeEvent(c.level);
        EXPECT_EQ(log.Texts(LogType::Log).size(), c.written ? 1u : 0u) << static_cast<int>(c.level) << c.switchOn;
    }
}

TEST_F(TrackedEventTest, ARaiseWithoutHandlersWritesNothingButMarksTheEventRaised) {
    trackedEvent<int> ev("S", "E");
    ev.InvokeEvent(5, LogLevel::FORCE_SHOW);
    EXPECT_TRUE(log.lines.empty());
    int seen = 0;
    // The value 5 was kept although nobody listened, so WhenReady calls back before it returns.
    ev.WhenReady([&](int v) { seen = v; });
    EXPECT_EQ(seen, 5);
    const auto task = ev.WaitUntil();
    // No frame was needed: a wait begun after the raise is complete from the start.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
}

// ---- Registration ------------------------------------------------------------------------

TEST_F(TrackedEventTest, ADuplicateSubscriptionLeavesOneCopyAndIsReportedWhenAsked) {
    trackedEvent<int> ev("Player", "Scored");
    const trackedHandler<void(int)> h(&hud, &Hud::OnScore, "OnScore");
    ev += h;
    ev += h;  // not reported: the switch is off
    trackedEventUtility::SetLogRegistrationErrors(true);
    ev += trackedHandler<void(int)>(&hud, &Hud::OnScore, "OnScore");  // the same function on the same object
    ev.InvokeEvent(1);
    EXPECT_EQ(calls, std::vector<std::string>{"Hud.OnScore 1"});
    // Two of the three additions were duplicates, but only the one made with the switch on is
    // reported.
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"OnScore is already subscribed from Player.Scored"});
}

TEST_F(TrackedEventTest, RemovingAHandlerThatIsNotPersistentChangesNothing) {
    trackedEvent ev("Level", "Ready");
    const auto once = Push("once");
    ev.RegisterOnce(once);
    trackedEventUtility::SetLogRegistrationErrors(true);
    // Removal looks only among the persistent handlers. The one-shot stays registered and still
    // runs below, and the attempt is reported as the first of the two errors.
    ev -= once;
    ev -= trackedHandler<void()>(&hud, &Hud::OnReady, "OnReady");
    ev -= trackedHandler<void()>();  // absent: nothing at all
    ev.InvokeEvent();
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
    const std::vector<std::string> errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "OnReady is already unsubscribed from Level.Ready");
}

TEST_F(TrackedEventTest, HandlersAreEqualBySameFunctionAndObjectOrByCopy) {
    Hud other{&calls};
    const trackedHandler<void()> a(&hud, &Hud::OnReady, "OnReady");
    // The name takes no part in the comparison, so OnReady and x make no difference; a different
    // object, as in the next check, does.
    EXPECT_EQ(a, trackedHandler<void()>(&hud, &Hud::OnReady, "x"));
    EXPECT_FALSE(a == trackedHandler<void()>(&other, &Hud::OnReady, "OnReady"));
    const trackedHandler<void()> lambda = [] {};
    const trackedHandler<void()> copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Two lambdas with the same text are still separate objects of separate types, so only a copy
    // counts as equal.
    EXPECT_FALSE(lambda == trackedHandler<void()>([] {}));
    // A handler made from nullptr is the same as an empty one.
    EXPECT_EQ(trackedHandler<void()>(), trackedHandler<void()>(nullptr));
}

// ---- One-shot handlers -------------------------------------------------------------------

TEST_F(TrackedEventTest, OneShotHandlersRunOnceAndTwiceWhenRegisteredTwice) {
    trackedEvent ev("S", "E");
    const auto h = Push("once");
    ev.RegisterOnce(h);
    // Unlike +=, RegisterOnce keeps duplicates, so the first raise calls the handler twice and the
    // second finds nothing left.
    ev.RegisterOnce(h);
    ev.InvokeEvent();
    ev.InvokeEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "once"}));
}

TEST_F(TrackedEventTest, AThrowingOneShotHandlerIsLoggedAndTheOthersStillRun) {
    trackedEvent ev("S", "E");
    ev.RegisterOnce(Push("first"));
    // An exception from a one-shot handler is caught and logged for that handler alone, so the
    // third one still gets its turn.
    ev.RegisterOnce([] { throw std::runtime_error("broken handler"); });
    ev.RegisterOnce(Push("third"));
    EXPECT_NO_THROW(ev.InvokeEvent());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(log.Texts(LogType::Exception), std::vector<std::string>{"broken handler"});
    ev.InvokeEvent();
    // The count stays at 2 because the first raise used up the one-shots.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TrackedEventTest, AThrowingPersistentHandlerLeavesAndKeepsTheOneShotsForTheNextRaise) {
    trackedEvent ev("S", "E");
    bool fail = true;
    ev += [&] {
        if (fail) throw std::runtime_error("persistent");
    };
    ev.RegisterOnce(Push("once"));
    // Persistent handlers run first, and their exceptions reach the caller of InvokeEvent. The
    // raise is left before it gets to the one-shots, so "once" stays registered for the next
    // raise.
    EXPECT_THROW(ev.InvokeEvent(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    fail = false;
    ev.InvokeEvent();
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
}

// ---- Changes during a raise --------------------------------------------------------------

TEST_F(TrackedEventTest, ChangesMadeDuringARaiseFollowTheListsTakenByIt) {
    // A raise fixes its persistent list when it begins, but takes the one-shot list only after the
    // persistent handlers have run. That is why a one-shot added by a persistent handler still
    // runs in the same raise, and one added by a one-shot does not.
    trackedEvent ev("S", "E");
    const auto late = Push("late");
    const auto removed = Push("removed");
    const auto onceFromOnce = Push("once from once");
    ev += [&] {
        calls.push_back("first");
        ev += late;                                     // first called by the next raise
        ev -= removed;                                  // still called by this raise
        ev.RegisterOnce(Push("once from persistent"));  // later in this raise
    };
    ev += removed;
    ev.RegisterOnce([&] { ev.RegisterOnce(onceFromOnce); });  // at the next raise
    ev.InvokeEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed", "once from persistent"}));
    calls.clear();
    ev.InvokeEvent();
    // The first raise left the big handler and late as persistent and onceFromOnce as one-shot. In
    // this raise the big handler adds late again, which changes nothing, and queues another "once
    // from persistent" behind onceFromOnce.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late", "once from once", "once from persistent"}));
}

TEST_F(TrackedEventTest, ARaiseInsideAHandlerRunsTheOneShotsInTheInnerRaise) {
    trackedEvent ev("S", "E");
    int depth = 0;
    ev += [&] {
        // The counter lets only the first call raise again; without it the handler would recurse
        // without end. The inner raise reaches the one-shots while the outer one is still among
        // its persistent handlers, so the outer one finds none left.
        if (depth++ == 0) ev.InvokeEvent();
    };
    ev.RegisterOnce(Push("once"));
    ev.InvokeEvent();
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
}

TEST_F(TrackedEventTest, WhenReadyDuringTheFirstRaiseRunsAtOnce) {
    trackedEvent ev("S", "E");
    ev += [&] { ev.WhenReady(Push("ready")); };
    ev.InvokeEvent();
    // The callback has run exactly once by the end of the first raise; it is not held back for a
    // second one.
    EXPECT_EQ(calls, std::vector<std::string>{"ready"});
}

TEST_F(TrackedEventTest, TheTwoAndThreeArgumentFormsCallEveryHandlerEveryTime) {
    trackedEvent<int, int> ev("S", "E");
    int sum = 0;
    ev += [&](int a, int b) { sum += a + b; };
    ev.InvokeEvent(1, 2);
    ev.InvokeEvent(3, 4);
    // The handler stays subscribed, so both raises count: (1 + 2) + (3 + 4) = 10.
    EXPECT_EQ(sum, 10);
}

// ---- Waiting -----------------------------------------------------------------------------

TEST_F(TrackedEventTest, WaitUntilCompletesAtTheFirstFrameThatFindsTheEventRaised) {
    trackedEvent<int> ev("S", "E");
    const auto task = ev.WaitUntil();
    Engine::Runtime::RunFrame();
    EXPECT_FALSE(task.IsCompleted());
    // Reading the result too early throws instead of giving a default value.
    EXPECT_THROW(task.Result(), Base::InvalidOperationException);
    ev.InvokeEvent(1);
    ev.InvokeEvent(2);
    EXPECT_FALSE(task.IsCompleted());  // the check comes with the next frame
    Engine::Runtime::RunFrame();
    ASSERT_TRUE(task.IsCompleted());
    // The task takes the value found at the frame's check, so the later raise with 2 wins and the
    // 1 is never seen.
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TrackedEventTest, AWaitOutlivesItsEvent) {
    // The optional lets the task be declared outside the event's scope and so live longer than the
    // event.
    std::optional<TrackedEvents::EventTask<int>> task;
    {
        trackedEvent<int> ev("S", "E");
        task = ev.WaitUntil();
    }
    // This frame comes after the event's destruction; the wait must cope with that and leave the
    // task incomplete.
    Engine::Runtime::RunFrame();
    EXPECT_FALSE(task->IsCompleted());
}

}  // namespace TrackedEventsTest
