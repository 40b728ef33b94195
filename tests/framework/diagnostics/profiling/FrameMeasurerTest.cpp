// The frame-stage measurer over scripted phase lengths (the frame driver moves the tick
// source on by a set number of ticks in each phase).
#include "framework/diagnostics/profiling/FrameMeasurer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/diagnostics/profiling/FrameMeasurerFirst.h"
#include "framework/diagnostics/profiling/FrameMeasurerLast.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Framework::Diagnostics {
namespace {

using Engine::FramePhase;

// Runs the measurer on a scripted tick source, where each phase of a frame lasts a known number of
// ticks, and collects the records it hands out at the frame end.
class FrameMeasurerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetClock(std::make_shared<Engine::ManualClock>());
        Engine::FrameDriver::Install();
        // The stage lengths of a 16.7 ms frame with one fixed step.
        const std::pair<FramePhase, std::int64_t> lengths[] = {
            {FramePhase::FrameStart, 20000}, {FramePhase::FixedUpdate, 10000}, {FramePhase::Physics, 15000},
            {FramePhase::AfterFixedStep, 5000}, {FramePhase::Update, 40000},   {FramePhase::Animation, 5000},
            {FramePhase::LateUpdate, 15000},   {FramePhase::Rendering, 50000}, {FramePhase::EndOfFrame, 6667}};
        // The lengths add up to 166667 ticks with one fixed step. The three fixed-step phases pass
        // once per step, so more steps make the frame longer.
        for (const auto& [phase, ticks] : lengths) Engine::FrameDriver::SetPhaseTicks(phase, ticks);
        Engine::Runtime::SetFixedStepsPerFrame(1);
    }
    void TearDown() override {
        // The handlers refer to the fixture or to locals of a test, while the subscription is
        // static, so they have to leave before the next frame of another test.
        for (std::uint64_t key : keys) FrameMeasurer::UnsubscribeFrameEnd(key);
        Engine::FrameDriver::Uninstall();
        Engine::Runtime::Reset();
    }
    // The measurer finds the camera by its tag when it is created, so tests that want one call
    // this before they first subscribe.
    Engine::Camera* MainCamera() {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        return object->AddComponent<Engine::Camera>();
    }
    // Subscribes a handler that keeps every record.
    void Record() {
        // The record arrives by value, so the stored copy is unaffected when the measurer clears
        // its own for the next frame.
        keys.push_back(FrameMeasurer::SubscribeFrameEnd([this](FrameDetails d) { records.push_back(d); }));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Runtime::RunFrame();
    }

    std::vector<FrameDetails> records;
    std::vector<std::uint64_t> keys;
};

TEST_F(FrameMeasurerTest, ARecordHoldsEachStageLineByLineAndTheFieldsClearAfterEachFrameEnd) {
    MainCamera();
    Record();
    auto* text = Engine::GameObject::Create("Log")->AddComponent<Engine::UI::Text>();
    // Optional output: with a text set, the measurer writes the average rate and the latest record
    // into it.
    FrameMeasurer::Instance()->logText = Engine::Handle<Engine::UI::Text>(text);
    Frames(3);
    ASSERT_EQ(records.size(), 3u);
    const std::string expected =
        "Frame details:\n"
        "duration: 16.7 ms\n"
        "Physics update count: 1\n"
        " > Overhead: 2.0 ms\n"
        " > Physics: 3.0 ms\n"
        "   > FixedUpdate: 1.0 ms\n"
        "   > InternalPhysics: 1.5 ms\n"
        "   > WaitForFixedUpdate: 0.5 ms\n"
        " > GameLogc: 6.0 ms\n"
        "   > UpdateDuration: 4.0 ms\n"
        "   > InternalAnimation: 0.5 ms\n"
        "   > LateUpdate: 1.5 ms\n"
        " > Rendering: 5.0 ms\n"
        " > EndOfFrame: 0.7 ms\n";
    EXPECT_EQ(records[2].ToString(), expected);
    EXPECT_EQ(records[2].totalFrameTime(), 166667);
    // The first line holds the running average, checked by its prefix below; what follows it is
    // the record's own text.
    EXPECT_EQ(text->text().substr(text->text().find('\n') + 1), expected);
    EXPECT_EQ(text->text().rfind("FPS avg: ", 0), 0u);
    // The first record: the overhead had not begun before its first fixed step.
    EXPECT_EQ(records[0].overheadDuration, 0);
    EXPECT_EQ(records[0].physicsDuration, 30000);
    // The record being filled is clear after each frame end; the copies keep their values.
    EXPECT_EQ(FrameMeasurer::Instance()->currentFrame().totalFrameTime(), 0);
    EXPECT_EQ(FrameMeasurer::Instance()->currentFrame().physicsPassesCount, 0);
    // The average is the mean of the frames' rates, not the rate of the mean time. The third frame
    // is as long as the second, so that rate counts twice.
    EXPECT_NEAR(FrameMeasurer::Instance()->averageFPS(), (records[0].frameFps() + 2 * records[1].frameFps()) / 3, 1e-3);
}

// With three steps the parts are 3 x 10000, 3 x 15000 and 3 x 5000, which sum to 90000. With none,
// the overhead is 0 although the frame start still takes its ticks, because the first fixed step
// is what ends that stage.
TEST_F(FrameMeasurerTest, PhysicsAndItsSubStagesSumOverTheFixedStepsWhileTheOverheadRunsToTheFirst) {
    struct Case {
        int steps;
        std::int64_t overhead, physics, fixed, internal, wait;
    };
    const Case cases[] = {{0, 0, 0, 0, 0, 0}, {1, 20000, 30000, 10000, 15000, 5000}, {3, 20000, 90000, 30000, 45000, 15000}};
    MainCamera();
    Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Engine::Runtime::SetFixedStepsPerFrame(c.steps);
        records.clear();
        // The second record is the one read, since the first one after the measurer's creation has
        // no overhead yet, as the test above shows.
        Frames(2);
        const FrameDetails& d = records.back();
        EXPECT_EQ(d.physicsPassesCount, c.steps);
        EXPECT_EQ(d.overheadDuration, c.overhead);
        EXPECT_EQ(d.physicsDuration, c.physics);
        EXPECT_EQ(d.fixedUpdateDuration, c.fixed);
        EXPECT_EQ(d.internalPhysicsDuration, c.internal);
        EXPECT_EQ(d.waitForFixedUpdateDuration, c.wait);
        // The last three terms are game logic, rendering and end of frame, which do not depend on
        // the steps: with three steps the total is 20000 + 90000 + 116667 = 226667.
        EXPECT_EQ(d.totalFrameTime(), c.overhead + c.physics + 60000 + 50000 + 6667);
    }
}

TEST_F(FrameMeasurerTest, SubscribingCreatesTheMeasurerOnceAndUnsubscribingCreatesNone) {
    // An unknown key is ignored, and the call must not bring the measurer into being just to
    // remove nothing.
    FrameMeasurer::UnsubscribeFrameEnd(12345);
    EXPECT_EQ(Engine::GameObject::Find("FrameMeasurer"), nullptr);
    Engine::Camera* camera = MainCamera();
    Record();
    Engine::GameObject* host = Engine::GameObject::Find("FrameMeasurer");
    ASSERT_NE(host, nullptr);
    FrameMeasurer* measurer = FrameMeasurer::Instance();
    EXPECT_EQ(measurer->gameObject(), host);
    // The two helper components sit on different objects: the first on the measurer's own, the
    // last on the main camera's.
    EXPECT_EQ(measurer->first()->gameObject(), host);
    EXPECT_EQ(measurer->last()->gameObject(), camera->gameObject());
    Record();
    EXPECT_EQ(FrameMeasurer::Instance(), measurer);
    // A second measurer placed while one measures stays inert.
    auto* second = Engine::GameObject::Create("Other")->AddComponent<FrameMeasurer>();
    // An inert measurer has created no helper components and has not replaced the instance.
    EXPECT_EQ(second->first(), nullptr);
    EXPECT_EQ(FrameMeasurer::Instance(), measurer);
}

TEST_F(FrameMeasurerTest, WithoutACameraObjectTheLastComponentReportsItAndStillMeasures) {
    // Cleared so that the last console record can only come from the subscription below.
    Engine::Debug::console().ClearRecords();
    Record();  // no main camera
    FrameMeasurer* measurer = FrameMeasurer::Instance();
    // The fallback is the measurer's own object, which keeps the frame end reported without a
    // camera.
    EXPECT_EQ(measurer->last()->gameObject(), measurer->gameObject());
    EXPECT_EQ(Engine::Debug::console().LastRecord().text, FrameMeasurerLast::MissingCameraError);
    Frames(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].totalFrameTime(), 166667);
}

// The last component closes the frame. It lives on the camera's object and goes with it, so
// records stop although the measurer and its first component remain.
TEST_F(FrameMeasurerTest, OnceTheLastComponentsObjectIsGoneNoFrameCloses) {
    Engine::Camera* camera = MainCamera();
    Record();
    Frames(1);
    Engine::Object::Destroy(camera->gameObject());
    Frames(3);
    EXPECT_EQ(records.size(), 1u);  // from the destroy on, the camera object gets no callbacks
    EXPECT_NE(FrameMeasurer::Instance()->first(), nullptr);
}

// Frames run on this thread while two others change the handler list. One handler stays throughout
// and must be called exactly once per frame.
TEST_F(FrameMeasurerTest, ThreadsSubscribingAndUnsubscribingWhileFramesRunLoseNoHandlerAndCallNoneTwice) {
    MainCamera();
    std::atomic<int> kept{0};
    std::atomic<int> others{0};
    // Subscribed before the threads start, so the measurer is created here and the workers only
    // touch the list of handlers.
    keys.push_back(FrameMeasurer::SubscribeFrameEnd([&](FrameDetails) { ++kept; }));
    constexpr int perThread = 100;
    // One list per thread, so the workers need no lock for them.
    std::vector<std::uint64_t> leftOver[2];
    std::atomic<int> running{2};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                const std::uint64_t key = FrameMeasurer::SubscribeFrameEnd([&](FrameDetails) { ++others; });
                if (i % 2 == 0) FrameMeasurer::UnsubscribeFrameEnd(key);
                else leftOver[t].push_back(key);
            }
            // Counted down as the last act of a worker, which lets the frame loop below run for as
            // long as the list can still change.
            --running;
        });
    int frames = 0;
    while (running.load() > 0) {
        Frames(1);
        ++frames;
    }
    for (std::thread& t : threads) t.join();
    // How often these handlers ran during the race depends on timing, so the count starts afresh
    // for one frame with a settled list: 2 threads x 50 kept handlers = 100.
    others = 0;
    Frames(1);
    ++frames;
    EXPECT_EQ(kept.load(), frames);
    EXPECT_EQ(others.load(), perThread);  // each thread kept half of its handlers
    // Handed to TearDown for removal. These handlers refer to locals of this test, so no frame may
    // run between here and there.
    for (const auto& list : leftOver) keys.insert(keys.end(), list.begin(), list.end());
}

}  // namespace
}  // namespace Framework::Diagnostics
