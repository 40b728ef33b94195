// The frame pump: the clocks it advances, the order of its steps and the application events.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Waits.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// Drives the engine frame by frame on a clock the tests control, then checks what each frame did.
// Behaviours, routines and hooks note their calls in one shared trace, where each entry begins
// with the number of the frame, so a single comparison shows both what ran and in what order. The
// clock tests read Time after the frames instead. Time scale, fixed step, GUI passes and scene
// handlers are global engine state, so a test sets them before the frames they should affect, and
// some tests call Runtime::Reset to see that state dropped.
class FramePump : public EngineTest {};

struct ClockCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    int frames;
    // Expected values once all frames have run: deltaTime is the scaled length of the last frame,
    // time the scaled sum. DoubleScale gives 0.5 * 2 = 1.0 a frame and 3.0 after three frames.
    float deltaTime;
    float time;
};

const ClockCase kClockCases[] = {
    {"NormalScale", 0.25, 1.0f, 4, 0.25f, 1.0f},
    {"HalfScale", 0.25, 0.5f, 4, 0.125f, 0.5f},
    {"Stopped", 0.25, 0.0f, 4, 0.0f, 0.0f},
    {"DoubleScale", 0.5, 2.0f, 3, 1.0f, 3.0f},
};

class FramePumpClocks : public EngineTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FramePumpClocks, ScaledAndUnscaledTimeAdvancePerFrame) {
    const ClockCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Steps(c.frames, c.frameSeconds);
    EXPECT_EQ(Time::frameCount(), c.frames);
    EXPECT_FLOAT_EQ(Time::deltaTime(), c.deltaTime);
    EXPECT_FLOAT_EQ(Time::time(), c.time);
    // The unscaled clocks are computed from the input alone, so the time scale must not touch
    // them: in the Stopped case time stays 0 while unscaledTime reaches 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(c.frameSeconds));
    EXPECT_FLOAT_EQ(Time::unscaledTime(), static_cast<float>(c.frameSeconds * c.frames));
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), static_cast<float>(c.frameSeconds * c.frames));
}

// The case name becomes part of the test's name, so googletest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Clocks, FramePumpClocks, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePump, RealTimeIsReadLiveAndFrameTimeNeverGoesBack) {
    Step(1.0);
    clock->Advance(0.5);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);  // game time only moves with frames
    clock->Set(0.25);                     // a clock that went back
    // The frame is run directly so that the clock stays at 0.25. The last frame read 1.0, so the
    // raw difference is -0.75; the frame must count it as 0 and leave game time where it was.
    Runtime::RunFrame();
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
}

TEST_F(FramePump, TimeSinceLevelLoadStartsAgainAtEachSceneLoadOnScaledTime) {
    Steps(2);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.5f);
    SceneManager::LoadScene("Level");
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    Time::SetTimeScale(2);
    Steps(3);
    // Three frames of 0.25 at double scale add 1.5 since the load. Time::time keeps the 0.5 from
    // before it and so reads 2.0: a scene load restarts only the level's clock.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.5f);
    EXPECT_FLOAT_EQ(Time::time(), 2.0f);
    Runtime::Reset();
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
}

TEST_F(FramePump, StepsRunInTheirOrder) {
    Runtime::SetGuiPasses(2);
    Probe* probe = Make("p");
    probe->noteLate = true;
    Probe* doomed = Make("doomed");
    doomed->noteUpdates = false;
    // These coroutine lambdas capture nothing. A suspended coroutine does not keep its closure
    // alive, so captured values would have to be guarded separately.
    auto nextFrame = []() -> Routine {
        co_await NextFrame{};
        Note("routine");
    };
    auto endOfFrame = []() -> Routine {
        co_await EndOfFrame{};
        Note("end of frame");
    };
    probe->onUpdate = [&](Probe& p) {
        // Both actions belong to frame 1: the end-of-frame routine, though started during Update,
        // still resumes in that same frame, and the destroyed object gets its disable and destroy
        // calls only after it.
        if (Time::frameCount() != 1) return;
        p.StartCoroutine(endOfFrame());
        Object::Destroy(doomed);
    };
    probe->StartCoroutine(nextFrame());
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.p.update", "1.routine", "1.p.late", "1.p.gui", "1.p.gui", "1.end of frame",
                                                 "1.doomed.disable", "1.doomed.destroy"}));
}

TEST_F(FramePump, NoGuiPassesMeansNoOnGui) {
    Runtime::SetGuiPasses(0);
    Make("p");
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.p.update"}));
    EXPECT_THROW(Runtime::SetGuiPasses(-1), Base::ArgumentOutOfRangeException);
}

TEST_F(FramePump, RefusesToNestFramesOrResetInsideOne) {
    Probe* probe = Make("p");
    probe->noteUpdates = false;
    bool nestedRefused = false, resetRefused = false;
    // Each refusal is caught inside the callback, so neither exception leaves Update and the
    // second call is tried even after the first has thrown.
    probe->onUpdate = [&](Probe&) {
        try {
            Runtime::RunFrame();
        } catch (const Base::InvalidOperationException&) {
            nestedRefused = true;
        }
        try {
            Runtime::Reset();
        } catch (const Base::InvalidOperationException&) {
            resetRefused = true;
        }
    };
    Step();
    EXPECT_TRUE(nestedRefused);
    EXPECT_TRUE(resetRefused);
    EXPECT_FALSE(Runtime::IsInFrame());
    // The objects are still counted, so the refused Reset was turned down before it destroyed
    // anything.
    EXPECT_EQ(Runtime::ObjectCount(), 2u);
}

TEST_F(FramePump, TimeScaleMustBeZeroOrMore) {
    EXPECT_THROW(Time::SetTimeScale(-1), Base::ArgumentOutOfRangeException);
    Time::SetTimeScale(0);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(FramePump, ApplicationEventsReachEveryLiveBehaviourInCreationOrder) {
    Make("first");
    Probe* doomed = Make("doomed");
    Probe* disabled = Make("off");
    Make("last");
    disabled->SetEnabled(false);
    Object::Destroy(doomed);
    // Drops whatever the set-up noted, such as the disabling, so that only the application events
    // are compared. No frame has run yet, hence the 0 before each entry.
    Trace().clear();
    Runtime::SendPause(true);
    Runtime::SendPause(false);
    Runtime::SendFocus(false);
    Runtime::SendFocus(true);
    Runtime::SendQuit();
    // The disabled behaviour still hears each event, while the one passed to Destroy hears none,
    // even though no frame has ended since.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.first.pause", "0.off.pause", "0.last.pause",
                                                 "0.first.resume", "0.off.resume", "0.last.resume",
                                                 "0.first.blur", "0.off.blur", "0.last.blur",
                                                 "0.first.focus", "0.off.focus", "0.last.focus",
                                                 "0.first.quit", "0.off.quit", "0.last.quit"}));
}

// Notes each fixed step with the time it reads, and its Update.
class FixedProbe : public Behaviour {
public:
    std::vector<std::string> seen;
    void FixedUpdate() override {
        // Times are rounded to whole milliseconds, since adding 0.5 before the truncating cast
        // hides float error: 0.2f becomes 200.5 and then "200". The entry reads time/delta as seen
        // inside the step.
        seen.push_back("fixed@" + std::to_string(static_cast<int>(Time::time() * 1000 + 0.5f)) + "/" +
                       std::to_string(static_cast<int>(Time::deltaTime() * 1000 + 0.5f)));
    }
    void Update() override { seen.push_back("update"); }
};

TEST_F(FramePump, FixedStepsThatFellDueRunBeforeUpdateOnFixedTime) {
    Time::SetFixedDeltaTime(0.1f);
    FixedProbe* probe = Make<FixedProbe>("fixed");
    Step(0.05);  // no step due yet
    Step(0.2);   // 0.25: steps at 0.1 and 0.2
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"update", "fixed@100/100", "fixed@200/100", "update"}));
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);  // outside the step, the frame's own clocks
    EXPECT_FALSE(Time::inFixedTimeStep());

    probe->seen.clear();
    Time::SetTimeScale(0);  // stopped time makes no step due
    Step(1.0);
    EXPECT_EQ(probe->seen, std::vector<std::string>{"update"});
}

TEST_F(FramePump, ALongStallRunsAFewFixedStepsAndThenCatchesUp) {
    Time::SetFixedDeltaTime(0.01f);
    FixedProbe* probe = Make<FixedProbe>("fixed");
    Step(5.0);
    EXPECT_EQ(probe->seen.size(), 9u);  // eight steps and the update
    // Five seconds at 0.01 make 500 steps due, but only eight run. Fixed time still lands on 5.0,
    // so the other 492 are dropped and not carried into later frames.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 5.0f);
    EXPECT_THROW(Time::SetFixedDeltaTime(0), Base::ArgumentOutOfRangeException);
    Runtime::Reset();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(FramePump, SceneLoadedHandlersHearEachLoadInOrderUntilRemoved) {
    std::vector<std::string> heard;
    const int first = SceneManager::AddSceneLoaded([&](const Engine::Scene& s) { heard.push_back("1:" + s.name()); });
    int late = 0;
    SceneManager::AddSceneLoaded([&](const Engine::Scene& s) {
        heard.push_back("2:" + s.name());
        // The returned id doubles as a flag, so only the first load adds this handler. Added while
        // Yard is being announced, it is not called for Yard and first hears Cells, after the
        // older handler.
        if (late == 0) late = SceneManager::AddSceneLoaded([&](const Engine::Scene&) { heard.push_back("late"); });
        EXPECT_TRUE(s.IsValid());
    });
    SceneManager::LoadScene("Yard");
    SceneManager::RemoveSceneLoaded(first);
    SceneManager::LoadScene("Cells");
    EXPECT_EQ(heard, (std::vector<std::string>{"1:Yard", "2:Yard", "2:Cells", "late"}));
    // The handlers refer to locals of this test, so they must not be called once it has returned.
    // Reset removes them, which the silent load below confirms.
    Runtime::Reset();
    heard.clear();
    SceneManager::LoadScene("Yard");
    EXPECT_TRUE(heard.empty());
}

TEST_F(FramePump, StartRunsOnceBeforeTheFirstUpdateOfTheFrameInWhichTheBehaviourRuns) {
    auto* a = GameObject::Create("a")->AddComponent<Starter>("a");
    auto* c = GameObject::Create("c")->AddComponent<Starter>("c");
    c->SetEnabled(false);
    // Created during frame 1's updates, b neither starts nor updates in that frame. It starts in
    // frame 2, ahead of all that frame's updates.
    a->onFirstUpdate = [] { GameObject::Create("b")->AddComponent<Starter>("b"); };
    auto* late = GameObject::Create("late")->AddComponent<Starter>("late");
    EXPECT_TRUE(Trace().empty());  // not at the creation
    Step();
    Step();
    // Enabled only before frame 3, c starts there, yet updates between a and late: the update
    // order follows creation, not the time of enabling.
    c->SetEnabled(true);
    Step();
    (void)late;
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.a.start", "1.late.start", "1.a.update", "1.late.update",
                                                 "2.b.start", "2.a.update", "2.late.update", "2.b.update",
                                                 "3.c.start", "3.a.update", "3.c.update", "3.late.update", "3.b.update"}));
}

}  // namespace
}  // namespace EngineTests

namespace EngineTests {
namespace {

// A behaviour at a chosen place that notes its callbacks and its routines' resumptions.
class Placed : public Behaviour {
public:
    // Inside the parentheses label means the parameter, not the member of the same name, so the
    // argument is moved into the member.
    explicit Placed(std::string label, int place) : label(std::move(label)), place(place) {}
    int ExecutionOrder() const override { return place; }
    void FixedUpdate() override { Note(label + ".fixed"); }
    void Update() override { Note(label + ".update"); }
    void LateUpdate() override { Note(label + ".late"); }
    // The three routines loop for ever, each waiting on a different point of the frame, so their
    // notes recur for as long as frames run.
    void StartRoutines() {
        StartCoroutine(AfterStep());
        StartCoroutine(AfterNested());
        StartCoroutine(AtEnd());
    }

private:
    Routine AfterStep() {
        while (true) {
            co_await WaitForFixedUpdate{};
            Note(label + ".afterStep");
        }
    }
    static Routine Nothing() { co_return; }
    Routine AfterNested() {
        while (true) {
            // The inner routine ends without waiting, yet waiting for it lasts until the frame's
            // routine step, which gives one note a frame. If the wait completed at once, this loop
            // would never yield.
            co_await WaitForRoutine(StartCoroutine(Nothing()));
            Note(label + ".nested");
        }
    }
    Routine AtEnd() {
        while (true) {
            co_await EndOfFrame{};
            Note(label + ".end");
        }
    }
    std::string label;
    int place;
};

const char* PhaseName(FramePhase phase) {
    // The phase's value indexes this table unchecked, so the names must stand in the order of the
    // FramePhase values, and a new phase needs an entry here.
    static const char* names[] = {"start",  "fixed", "physics",   "afterStep", "update",
                                  "animation", "late",  "rendering", "end"};
    return names[static_cast<int>(phase)];
}

TEST_F(FramePump, PhasesRunInOrderWithTheFirstAndLastPlacesAroundEveryOtherBehaviourAndTheHook) {
    Runtime::SetGuiPasses(0);
    // Made in an order unlike their places.
    auto* late = Make<Placed>("last", "last", Behaviour::LastPlace);
    auto* plain = Make<Placed>("plain", "plain", 0);
    auto* early = Make<Placed>("first", "first", Behaviour::FirstPlace);
    early->StartRoutines();
    plain->StartRoutines();
    late->StartRoutines();
    Runtime::SetPhaseHook([](FramePhase phase) { Note(std::string("hook.") + PhaseName(phase)); });
    Runtime::SetAnimationStep([] { Note("animate"); });
    // Fixes the count at two whatever time passes, so the expected trace does not depend on the
    // length of a frame.
    Runtime::SetFixedStepsPerFrame(2);
    Steps(2);
    // One fixed step. The hook comes after the first place and before place 0 in phases where
    // behaviours run; in the physics phase it stands alone.
    const std::vector<std::string> step = {"first.fixed", "hook.fixed",   "plain.fixed", "last.fixed",
                                           "hook.physics", "first.afterStep", "hook.afterStep", "plain.afterStep",
                                           "last.afterStep"};
    std::vector<std::string> frame = {"hook.start"};
    for (int i = 0; i < 2; ++i) frame.insert(frame.end(), step.begin(), step.end());
    // The nested routines resume after all updates with no hook call among them, and the animation
    // hook comes before the animation step itself.
    std::vector<std::string> rest = {"first.update", "hook.update", "plain.update", "last.update",
                                     "first.nested", "plain.nested", "last.nested", "hook.animation",
                                     "animate",      "first.late",  "hook.late",    "plain.late",
                                     "last.late",    "hook.rendering", "first.end", "hook.end",
                                     "plain.end",    "last.end"};
    frame.insert(frame.end(), rest.begin(), rest.end());
    std::vector<std::string> expected;
    for (int f = 1; f <= 2; ++f)
        for (const std::string& s : frame) expected.push_back(std::to_string(f) + "." + s);
    EXPECT_EQ(Trace(), expected);
}

TEST_F(FramePump, SetFixedStepsRunExactlyThatManyStepsAndUnsetTheDueOnesRunAgain) {
    struct Case {
        int steps;
        double seconds;
        int expected;
    };
    // A set count ignores the clock: no steps in 0.25 s, three in 0.001 s. A negative count
    // returns to the due steps, 0.05 / 0.02 giving two, with no backlog from the time that passed
    // under the set counts.
    const Case cases[] = {{0, 0.25, 0}, {3, 0.001, 3}, {-1, 0.05, 2}};
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        auto* counter = Make<Counter>("counter");
        Runtime::SetFixedStepsPerFrame(c.steps);
        Step(c.seconds);
        EXPECT_EQ(counter->fixed, c.expected);
        Object::Destroy(counter->gameObject());
        // A frame of no length lets the destruction take effect before the next case without
        // moving the clock. The counter is read before this, as its pointer must not be used
        // afterwards.
        Step(0);
    }
}

}  // namespace
}  // namespace EngineTests
