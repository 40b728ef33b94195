// Resumable routines: on which frame, and where in the frame, each kind of wait resumes;
// nesting, stopping, hosts going away and exceptions.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// Where an entry happened: "<frame> <phase>", the phase read from the probe entry before
// it. Probe "a" is made first and "z" last, so "a.update" is the Update step, "z.update"
// the routine step, "z.gui" the end of the frame.
std::string Where(const std::string& what) {
    const auto& trace = Trace();
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const std::string& entry = trace[i];
        const std::size_t dot = entry.find('.');
        // The text after the first dot must match in full, and the first match decides the answer.
        // A note made several times is reported at its earliest place.
        if (entry.substr(dot + 1) != what) continue;
        // The index is unsigned, so the test and the decrement are joined: the body sees i - 1
        // down to 0, and for i = 0 it does not run at all. The nearest marker before the entry
        // wins. With "1.a.update" followed by "1.start", looking up "start" gives "1 update".
        for (std::size_t j = i; j-- > 0;) {
            const std::string before = trace[j].substr(trace[j].find('.') + 1);
            // The frame number comes from the entry itself and not from the marker, which may
            // belong to an earlier frame.
            const std::string frame = entry.substr(0, dot);
            if (before == "a.update") return frame + " update";
            if (before == "z.update") return frame + " routines";
            if (before == "z.gui") return frame + " end";
            if (before == "between") return frame + " between";
        }
        // The entry exists but no phase marker comes before it. The odd prefix makes the
        // comparison fail with the entry visible in the message.
        return "? " + entry;
    }
    // The table uses this same word for a wait that must not end, so a missing note can be an
    // expected result.
    return "never";
}

// UntilFrame3 has a condition that is false at first and turns true later, while UntilNow has one
// that already holds when the wait begins. The two show whether a condition is tested before the
// routine is suspended.
enum class Kind { NextFrame, EndOfFrame, Seconds, SecondsRealtime, UntilFrame3, UntilNow };
// Update starts the routine from a probe's hook. EndOfFrame also starts it there but lets it wait
// for the end of the frame first. BetweenFrames starts it from the test body after a step has
// returned.
enum class StartAt { Update, EndOfFrame, BetweenFrames };

// The parameters are taken by value because they are copied into the coroutine's frame and are
// read after it has been suspended.
Routine Waiter(Kind kind, bool startAtEndOfFrame, float seconds) {
    // This first wait moves the routine to the end of the frame before "start" is noted, so the
    // wait under test begins there and the noted place is the true starting point.
    if (startAtEndOfFrame) co_await EndOfFrame{};
    Note("start");
    switch (kind) {
        case Kind::NextFrame: co_await NextFrame{}; break;
        case Kind::EndOfFrame: co_await EndOfFrame{}; break;
        case Kind::Seconds: co_await WaitForSeconds(seconds); break;
        case Kind::SecondsRealtime: co_await WaitForSecondsRealtime(seconds); break;
        // The condition reads the frame count each time it is tested, so it fails in frames 1 and
        // 2 and holds in frame 3.
        case Kind::UntilFrame3: co_await WaitUntil([] { return Time::frameCount() >= 3; }); break;
        case Kind::UntilNow: co_await WaitUntil([] { return true; }); break;
    }
    Note("resumed");
}

// The two expected places are written in the form that Where returns. For a wait of 0.5 s at time
// scale 0.5, a frame of 0.25 s real time adds 0.125 s of scaled time, so four frames are needed
// and a start in frame 1 resumes in frame 5. At scale 1 two frames are enough, which gives frame
// 3.
struct WaitCase {
    const char* name;
    Kind kind;
    StartAt start;
    float seconds;
    float timeScale;
    const char* started;
    const char* resumed;
};

// Every frame lasts 0.25 s of real time.
const WaitCase kWaitCases[] = {
    {"NextFrameFromUpdate", Kind::NextFrame, StartAt::Update, 0, 1, "1 update", "2 routines"},
    {"NextFrameFromEndOfFrame", Kind::NextFrame, StartAt::EndOfFrame, 0, 1, "1 end", "2 routines"},
    {"NextFrameBetweenFrames", Kind::NextFrame, StartAt::BetweenFrames, 0, 1, "1 between", "2 routines"},
    {"EndOfFrameFromUpdate", Kind::EndOfFrame, StartAt::Update, 0, 1, "1 update", "1 end"},
    {"EndOfFrameFromEndOfFrame", Kind::EndOfFrame, StartAt::EndOfFrame, 0, 1, "1 end", "2 end"},
    {"EndOfFrameBetweenFrames", Kind::EndOfFrame, StartAt::BetweenFrames, 0, 1, "1 between", "2 end"},
    {"SecondsHalf", Kind::Seconds, StartAt::Update, 0.5f, 1, "1 update", "3 routines"},
    {"SecondsHalfAtHalfScale", Kind::Seconds, StartAt::Update, 0.5f, 0.5f, "1 update", "5 routines"},
    {"SecondsAtScaleZeroNeverEnd", Kind::Seconds, StartAt::Update, 0.5f, 0, "1 update", "never"},
    {"SecondsFromEndOfFrame", Kind::Seconds, StartAt::EndOfFrame, 0.5f, 1, "1 end", "3 routines"},
    {"SecondsZeroIsNextFrame", Kind::Seconds, StartAt::Update, 0, 1, "1 update", "2 routines"},
    {"RealtimeIgnoresScaleZero", Kind::SecondsRealtime, StartAt::Update, 0.5f, 0, "1 update", "3 routines"},
    {"UntilTestedOncePerFrame", Kind::UntilFrame3, StartAt::Update, 0, 1, "1 update", "3 routines"},
    {"UntilAlreadyTrueGoesOnAtOnce", Kind::UntilNow, StartAt::Update, 0, 1, "1 update", "1 update"},
};

// The engine fixture already brings the test base class, so just the parameter interface is added;
// a second test base would make the class ambiguous.
class RoutineWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumesOnTheExpectedFrameAndStep) {
    const WaitCase& c = GetParam();
    // The scale is set before the first step so that it holds for the whole run, including the
    // frame in which the wait begins.
    Time::SetTimeScale(c.timeScale);
    Probe* a = Make("a", "a");
    Make("z", "z");
    if (c.start != StartAt::BetweenFrames) {
        a->onUpdate = [&c](Probe& p) {
            // The hook runs in each frame, so without the frame test a new waiter would start
            // every time and blur the trace.
            if (Time::frameCount() == 1) p.StartCoroutine(Waiter(c.kind, c.start == StartAt::EndOfFrame, c.seconds));
        };
    }
    Step();
    if (c.start == StartAt::BetweenFrames) {
        // This note is the marker Where looks for. Without it the nearest marker would be "z.gui",
        // and the start would be reported as the end of frame 1.
        Note("between");
        a->StartCoroutine(Waiter(c.kind, false, c.seconds));
    }
    // The run covers frames 1 to 6, one more than the latest expected resume in frame 5. The
    // result "never" thus means not within these six frames.
    Steps(5);
    EXPECT_EQ(Where("start"), c.started);
    EXPECT_EQ(Where("resumed"), c.resumed);
}

// The case name becomes part of the test name, so each one must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaits, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Routines : public EngineTest {};

TEST_F(Routines, FirstStepRunsInsideStartCoroutine) {
    Probe* host = Make("host");
    bool ran = false;
    // The captured references live in the lambda object and not in the coroutine's frame. The
    // lambda is therefore kept in a local variable; if it were a temporary, the routine would read
    // dead captures once it resumed after its first wait.
    auto routine = [&]() -> Routine {
        ran = true;
        co_await NextFrame{};
    };
    RoutineHandle h = host->StartCoroutine(routine());
    // No frame has been stepped yet, so the flag can only have been set inside StartCoroutine.
    EXPECT_TRUE(ran);
    EXPECT_TRUE(h.IsRunning());
    // An empty Routine has nothing to run. Starting it is allowed and gives back a handle that
    // refers to nothing.
    EXPECT_TRUE(host->StartCoroutine(Routine()).IsNone());
}

TEST_F(Routines, OneWaitObjectServesManyWaits) {
    Probe* host = Make("host");
    host->noteUpdates = false;
    auto blink = []() -> Routine {
        // The wait object sits outside the loop, so each co_await must count its half second
        // afresh from that moment. Were the end time fixed when the object was made, each wait
        // after the first would be over too early.
        WaitForSeconds pause(0.5f);
        for (;;) {
            co_await pause;
            Note("tick");
        }
    };
    host->StartCoroutine(blink());
    // The routine starts in frame 0. At 0.25 s a frame each pause takes two frames, so the ticks
    // fall in frames 2, 4 and 6, and frame 7 has none.
    Steps(7);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.tick", "4.tick", "6.tick"}));
}

TEST_F(Routines, CallerGoesOnInTheSameStepAsTheChildsLastStep) {
    Make("a", "a");
    Make("z", "z");
    auto child = []() -> Routine {
        Note("child.begin");
        co_await NextFrame{};
        Note("child.end");
    };
    auto parent = [&]() -> Routine {
        Note("parent.begin");
        co_await child();
        Note("parent.after");
    };
    Step();
    // The host is made after the first step, so it stands behind "a" and "z" in the trace and its
    // routine begins in frame 1, outside any step.
    Make("host")->StartCoroutine(parent());
    EXPECT_EQ(Trace().back(), "1.child.begin");
    Trace().clear();
    Step();
    // The child ends after all updates, and its parent goes on before the first gui entry. A
    // handover that cost a frame would put "parent.after" under frame 3.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.a.update", "2.z.update", "2.host.update", "2.child.end",
                                                 "2.parent.after", "2.a.gui", "2.z.gui", "2.host.gui"}));
}

TEST_F(Routines, ChildThatNeverWaitsRunsWithinTheCallersStep) {
    auto child = []() -> Routine {
        Note("child");
        co_return;
    };
    auto parent = [&]() -> Routine {
        Note("before");
        // The child is awaited through a named variable here, where the other tests await a
        // temporary; both forms must work.
        Routine named = child();
        co_await named;
        Note("after");
    };
    Probe* host = Make("host");
    // Neither routine ever waits, so both finish inside StartCoroutine, and the returned handle
    // already belongs to a finished routine. All three notes carry frame 0, as no step has run.
    EXPECT_FALSE(host->StartCoroutine(parent()).IsRunning());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.before", "0.child", "0.after"}));
}

TEST_F(Routines, CallerMayCatchWhatItsChildThrows) {
    auto child = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("child failed");
    };
    auto parent = [&]() -> Routine {
        try {
            // What the child throws comes out of this co_await in the parent, so an ordinary try
            // block around it is enough.
            co_await child();
        } catch (const std::runtime_error& e) {
            Note(std::string("caught ") + e.what());
        }
        // The wait stands after the handler because C++ does not allow co_await inside a catch
        // block. It also shows that the parent can still be suspended and resumed after a child
        // has failed.
        co_await NextFrame{};
        Note("parent.end");
    };
    Probe* host = Make("host");
    host->noteUpdates = false;
    host->StartCoroutine(parent());
    Steps(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.caught child failed", "2.parent.end"}));
}

TEST_F(Routines, ExceptionEndsOnlyItsOwnRoutineAndIsLogged) {
    Probe* host = Make("the host");
    host->noteUpdates = false;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        Note("failing.step");
        throw Base::InvalidOperationException("routine broke");
    };
    auto steady = []() -> Routine {
        for (;;) {
            co_await NextFrame{};
            Note("steady");
        }
    };
    // The failing routine is started first, so it throws ahead of the steady one in the same step.
    // "1.steady" in the trace proves that the rest of that step still ran.
    RoutineHandle bad = host->StartCoroutine(failing());
    RoutineHandle good = host->StartCoroutine(steady());
    Step();
    Step();
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.failing.step", "1.steady", "2.steady"}));
    const LogRecord record = Debug::console().LastRecord();
    EXPECT_EQ(record.level, LogType::Exception);
    // Searching backwards from position 0 matches only at the start of the text, so the record may
    // carry more after the message.
    EXPECT_EQ(record.text.rfind("InvalidOperationException: routine broke", 0), 0u) << record.text;
    // The record names the scene object of the host, which leads a reader of the log to the
    // routine's owner.
    EXPECT_EQ(record.contextName, "the host");
}

TEST_F(Routines, ExceptionInTheFirstStepDoesNotLeaveStartCoroutine) {
    Probe* host = Make("host");
    auto failing = []() -> Routine {
        throw std::runtime_error("at once");
        // This line is never reached, but it makes the lambda a coroutine. Without it the body
        // would run at the call failing(), and the exception would leave before StartCoroutine was
        // given a Routine.
        co_return;
    };
    RoutineHandle h;
    // The handle is declared outside the macro so that it can be examined afterwards. The failure
    // is logged and leaves a handle that is not running.
    EXPECT_NO_THROW(h = host->StartCoroutine(failing()));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Debug::console().LastRecord().text, "std::runtime_error: at once");
}

TEST_F(Routines, UncaughtChildExceptionEndsTheWholeRoutine) {
    auto child = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("deep");
    };
    auto parent = [&]() -> Routine {
        co_await child();
        Note("never");
    };
    Probe* host = Make("host");
    host->noteUpdates = false;
    RoutineHandle h = host->StartCoroutine(parent());
    Steps(2);
    EXPECT_FALSE(h.IsRunning());
    // The parent does not catch, so its code after the co_await is skipped and the trace stays
    // empty. One failure in the child ends the whole chain.
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(Debug::console().LastRecord().text, "std::runtime_error: deep");
}

// Counts how many live copies of a routine's locals there are.
struct Local {
    explicit Local(int& live) : live(live) { ++live; }
    ~Local() { --live; }
    // This is a reference to the test's own counter, so the counter must outlive each coroutine
    // frame that holds a Local.
    int& live;
};

TEST_F(Routines, StopByHandleDropsTheRoutineAndItsLocals) {
    Probe* host = Make("host");
    host->noteUpdates = false;
    int live = 0;
    auto child = [&]() -> Routine {
        Local local(live);
        for (;;) {
            co_await NextFrame{};
            Note("child");
        }
    };
    auto parent = [&]() -> Routine {
        Local local(live);
        co_await child();
    };
    RoutineHandle h = host->StartCoroutine(parent());
    Step();
    // Parent and child are both suspended, each with its own Local in its own frame.
    EXPECT_EQ(live, 2);
    host->StopCoroutine(h);
    // The locals are gone as soon as the call returns, without another step. Stopping the outer
    // routine has to destroy the nested one as well, or the count would stay at 1.
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(h.IsRunning());
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.child"}));
    host->StopCoroutine(h);  // stale: nothing happens
    EXPECT_EQ(Runtime::RoutineCount(), 0u);
}

TEST_F(Routines, ARoutineStartedAfterOthersEndedIsANewOneWhateverTheyLeftBehind) {
    Probe* host = Make("host");
    host->noteUpdates = false;
    // How the earlier routines end: by their last step, by a stop, by a failure.
    struct Case {
        const char* name;
        bool stop;
        bool fail;
    };
    const Case cases[] = {{"ended", false, false}, {"stopped", true, false}, {"failed", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace().clear();
        int live = 0;
        auto earlier = [&](int n) -> Routine {
            Local local(live);
            co_await NextFrame{};
            if (c.fail) throw std::runtime_error("earlier " + std::to_string(n));
            Note("earlier " + std::to_string(n));
            // This second wait keeps the routine alive after its note. In the "ended" case the
            // first step notes and the second one finishes the routine, hence the two steps below.
            co_await NextFrame{};
        };
        std::vector<RoutineHandle> old;
        for (int n = 0; n < 3; ++n) old.push_back(host->StartCoroutine(earlier(n)));
        if (c.stop) {
            // These routines are stopped while still at their first wait, so no note of theirs is
            // made in this case.
            for (const RoutineHandle& h : old) host->StopCoroutine(h);
        } else {
            Steps(2);
        }
        // The checks that follow mean something only if nothing of the earlier routines remains,
        // so the test stops here otherwise.
        ASSERT_EQ(Runtime::RoutineCount(), 0u);
        ASSERT_EQ(live, 0);

        Trace().clear();
        auto later = [&]() -> Routine {
            Local local(live);
            Note("later starts");
            co_await NextFrame{};
            Note("later goes on");
            co_await NextFrame{};
        };
        RoutineHandle fresh = host->StartCoroutine(later());
        // An old handle must not be taken for the new routine, even if that routine now occupies
        // what an old one left. Stopping through it must leave live at 1.
        for (const RoutineHandle& h : old) {
            EXPECT_FALSE(h.IsRunning());
            host->StopCoroutine(h);  // stale: the new routine goes on
        }
        EXPECT_TRUE(fresh.IsRunning());
        EXPECT_EQ(live, 1);
        Step();
        // The two entries are read by index below, so the test must stop here if there are fewer.
        ASSERT_EQ(Trace().size(), 2u);
        // The frame number is cut off because the frame count runs on from case to case, and the
        // "stopped" case takes fewer steps than the others.
        EXPECT_EQ(Trace()[0].substr(Trace()[0].find('.') + 1), "later starts");
        EXPECT_EQ(Trace()[1].substr(Trace()[1].find('.') + 1), "later goes on");
        Step();
        EXPECT_FALSE(fresh.IsRunning());
        EXPECT_EQ(live, 0);
    }
}

TEST_F(Routines, RoutineThatStopsItselfEndsAtItsNextWait) {
    Probe* host = Make("host");
    host->noteUpdates = false;
    // The handle is captured by reference and filled in when StartCoroutine returns. The routine
    // reads it after its first wait, by which time it has been assigned.
    RoutineHandle self;
    int live = 0;
    auto routine = [&]() -> Routine {
        Local local(live);
        co_await NextFrame{};
        // A running coroutine cannot have its frame destroyed under it, so the stop takes effect
        // at the next co_await. The code up to that point still runs, and the Local is released
        // there.
        host->StopCoroutine(self);
        Note("still runs until it waits");
        co_await NextFrame{};
        Note("never");
    };
    self = host->StartCoroutine(routine());
    Steps(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.still runs until it waits"}));
    EXPECT_EQ(live, 0);
}

TEST_F(Routines, DestroyedHostStopsItsRoutines) {
    Probe* host = Make("host");
    Probe* other = Make("other");
    host->noteUpdates = other->noteUpdates = false;
    int live = 0;
    // The name is taken by value so that each routine's frame owns its text for as long as it
    // loops.
    auto loop = [&](std::string name) -> Routine {
        Local local(live);
        for (;;) {
            co_await NextFrame{};
            Note(name);
        }
    };
    host->StartCoroutine(loop("host.routine"));
    other->StartCoroutine(loop("other.routine"));
    Step();
    Object::Destroy(host->gameObject());
    Step();  // the doomed host's routine does not run again; it is stopped at the frame's end
    Step();
    // Frame 2 has no "host.routine" although the host is still alive during that frame. Its
    // disable and destroy hooks follow the other host's routine.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.host.routine", "1.other.routine", "2.other.routine",
                                                 "2.host.disable", "2.host.destroy", "3.other.routine"}));
    // One Local remains, that of the other host's routine; the doomed host's was released together
    // with its routine.
    EXPECT_EQ(live, 1);
    EXPECT_EQ(Runtime::RoutineCount(), 1u);
    other->StopAllCoroutines();  // before `live` goes out of scope
}

TEST_F(Routines, StopAllCoroutinesStopsOnlyThatHostsRoutines) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    auto wait = []() -> Routine {
        for (;;) co_await NextFrame{};
    };
    // Two routines on one host show that all of its routines are stopped, and the one on the
    // second host shows that the sweep goes no further.
    RoutineHandle a1 = a->StartCoroutine(wait()), a2 = a->StartCoroutine(wait()), b1 = b->StartCoroutine(wait());
    a->StopAllCoroutines();
    EXPECT_FALSE(a1.IsRunning());
    EXPECT_FALSE(a2.IsRunning());
    EXPECT_TRUE(b1.IsRunning());
}

TEST_F(Routines, WaitersResumeInTheOrderTheyBeganWaiting) {
    Probe* host = Make("host");
    host->noteUpdates = false;
    auto named = [](std::string name, int frames) -> Routine {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
            Note(name);
        }
    };
    host->StartCoroutine(named("first", 2));
    host->StartCoroutine(named("second", 2));
    Steps(2);
    // Both routines wait again during frame 1, in the order in which they resumed, and that order
    // carries over to frame 2.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.first", "1.second", "2.first", "2.second"}));
}

TEST_F(Routines, PredicateThatThrowsFailsAtTheRoutinesWait) {
    Probe* host = Make("host");
    host->noteUpdates = false;
    auto routine = []() -> Routine {
        // A named wait may hold a predicate that owns data.
        WaitUntil wait([text = std::string(40, 'x')] {
            // Forty characters are more than common string types store in place, so the predicate
            // owns separately allocated data that must survive with the wait. The test is false
            // until frame 2 and then throws, with the first three characters in the message.
            if (Time::frameCount() == 2) throw std::runtime_error("predicate " + text.substr(0, 3));
            return false;
        });
        try {
            // The predicate is called by the engine and not by the routine, yet its exception has
            // to surface here, where the routine can catch it.
            co_await wait;
        } catch (const std::runtime_error& e) {
            Note(e.what());
        }
    };
    RoutineHandle h = host->StartCoroutine(routine());
    Steps(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.predicate xxx"}));
    // The handler is the last thing in the routine, so it ends normally in frame 2.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, RoutineNeverStartedIsDroppedWithItsFrame) {
    int live = 0;
    {
        auto routine = [&]() -> Routine {
            Local local(live);
            co_return;
        };
        // The routine object is never handed to a host, so leaving the inner block has to release
        // its suspended frame.
        Routine unused = routine();
        EXPECT_TRUE(unused.IsValid());
    }
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace EngineTests
