// QA recordings: frame records filled by subscribers, the report's averages and differences,
// and the render time over the cameras' events.
#include "framework/diagnostics/profiling/QaPerfReportManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Framework::Diagnostics {
namespace {

using Values = std::map<std::string, float>;

// Plays scripted values into the manager: a subscriber to its late-update event writes one entry
// of the script into each recorded frame, and StopRecord turns those frames into a report.
class QaPerfReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetClock(clock);
        manager = Engine::GameObject::Create("QA")->AddComponent<QaPerfReportManager>();
        handler = [this](FramePerf& frame) {
            // Frames past the end of the script are left without values, which the tests that run
            // extra frames rely on.
            if (next < script.size())
                for (const auto& [key, value] : script[next]) frame[Framework::Any(key)] = value;
            ++next;
        };
        manager->onLateUpdate.Add(handler);
    }
    void TearDown() override {
        Engine::FrameDriver::Uninstall();
        Engine::Runtime::Reset();
    }
    // Records one frame per entry of `frames`, each storing its values.
    std::shared_ptr<RecordPerf> Record(std::vector<Values> frames) {
        script = std::move(frames);
        next = 0;
        // Script and position are set before this, since the handler reads them from the first
        // recorded frame on.
        manager->StartRecord();
        for (std::size_t i = 0; i < script.size(); ++i) Frame();
        return manager->StopRecord();
    }
    void Frame() {
        // Every frame lasts half a second, so a recording of three frames has a record time of 1.5
        // s.
        clock->Advance(0.5);
        Engine::Runtime::RunFrame();
    }
    // A key the record does not hold reads as 0, so use Contains where absent and zero must be
    // told apart.
    static float Value(const FramePerf& perf, const char* key) { return perf.GetValue(Framework::Any(std::string(key))); }

    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    QaPerfReportManager* manager = nullptr;
    Framework::Handler<FramePerf&> handler;
    std::vector<Values> script;
    std::size_t next = 0;
};

// The averages are 20, 25 and 30. The second differs from the first by 5, or 25 percent of 20. The
// third differs by 5 from the second and by 10 from the first, or 50 percent of 20; the absolute
// figures are those against the first report.
TEST_F(QaPerfReportTest, AReportAveragesItsFramesAndComparesWithThePreviousAndTheFirstReport) {
    const auto first = Record({{{"t", 10}}, {{"t", 20}}, {{"t", 30}}});
    EXPECT_EQ(first->frameCount, 3);
    EXPECT_FLOAT_EQ(first->recordTime, 1.5f);
    EXPECT_FLOAT_EQ(Value(first->averageFramePerformance, "t"), 20);
    // The first report has nothing to compare with, so its differences are empty rather than zero.
    EXPECT_TRUE(first->deltaAverage.values().empty());
    EXPECT_TRUE(first->absoluteDeltaPercentAverage.values().empty());
    const auto second = Record({{{"t", 25}}});
    EXPECT_FLOAT_EQ(Value(second->deltaAverage, "t"), 5);
    EXPECT_FLOAT_EQ(Value(second->deltaPercentAverage, "t"), 25);
    const auto third = Record({{{"t", 30}}});
    EXPECT_FLOAT_EQ(Value(third->deltaAverage, "t"), 5);
    EXPECT_FLOAT_EQ(Value(third->absoluteDeltaAverage, "t"), 10);
    EXPECT_FLOAT_EQ(Value(third->absoluteDeltaPercentAverage, "t"), 50);
    EXPECT_EQ(manager->firstRecord(), first);
    EXPECT_EQ(manager->lastRecord(), third);
    EXPECT_EQ(Value(third->averageFramePerformance, "missing"), 0);
}

// An average divides by the number of frames that hold the key: a is (10 + 20) / 2 = 15 and b is
// (4 + 6) / 2 = 5, although three frames were recorded.
TEST_F(QaPerfReportTest, KeysMissingFromSomeFramesOrFromTheOtherReportNeverFailTheReport) {
    const auto first = Record({{{"a", 10}}, {{"a", 20}, {"b", 4}}, {{"b", 6}}});
    EXPECT_FLOAT_EQ(Value(first->averageFramePerformance, "a"), 15);  // over the frames holding it
    EXPECT_FLOAT_EQ(Value(first->averageFramePerformance, "b"), 5);
    const auto second = Record({{{"a", 30}, {"c", 1}}});
    EXPECT_FLOAT_EQ(Value(second->deltaAverage, "a"), 15);
    EXPECT_FLOAT_EQ(Value(second->deltaAverage, "c"), 1);  // missing before: read as 0
    // Differences go by the keys of the new report, so b is absent here, while the percentages
    // below do cover a key of the previous report: (0 - 5) / 5 is -100 percent.
    EXPECT_FALSE(second->deltaAverage.Contains(Framework::Any(std::string("b"))));
    EXPECT_FLOAT_EQ(Value(second->deltaPercentAverage, "b"), -100);  // missing now: read as 0
    // (30 - 15) / 15, with the first report's average as the base.
    EXPECT_FLOAT_EQ(Value(second->absoluteDeltaPercentAverage, "a"), 100);
}

TEST_F(QaPerfReportTest, WithoutFramesTheAverageIsEmptyAndStoppingTwiceReportsTheSameFrames) {
    const auto none = Record({});
    EXPECT_EQ(none->frameCount, 0);
    EXPECT_TRUE(none->averageFramePerformance.values().empty());
    const auto once = Record({{{"k", 2}}, {{"k", 4}}});
    // Stopping does not discard the frames, so a second stop builds a new report from the same
    // two.
    const auto again = manager->StopRecord();
    EXPECT_EQ(again->frameCount, once->frameCount);
    EXPECT_FLOAT_EQ(Value(again->averageFramePerformance, "k"), 3);
    Frame();  // not recording: no frame record, no render time
    EXPECT_EQ(manager->StopRecord()->frameCount, 2);
    // Still at -1, the value that stands for no measurement.
    EXPECT_EQ(manager->renderDuration, -1);
}

// Takes 2 ms of stopwatch time before each render of its camera.
class SlowRender : public Engine::Behaviour {
protected:
    void OnPreRender() override { Engine::FrameDriver::Advance(20000); }
};

TEST_F(QaPerfReportTest, TheRenderTimeRunsFromTheFirstCamerasRenderToTheLastEnabledOnes) {
    Engine::FrameDriver::Install();
    const struct {
        int cameras;
        float seconds;
    } cases[] = {{1, 0.002f}, {2, 0.004f}};
    std::vector<Engine::GameObject*> made;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cameras);
        // Cameras from the earlier case stay, so the second case adds one and does not start over.
        while (static_cast<int>(made.size()) < c.cameras) {
            Engine::GameObject* object = Engine::GameObject::Create("Camera");
            object->AddComponent<Engine::Camera>();
            object->AddComponent<SlowRender>();
            made.push_back(object);
        }
        // Reset by hand so that a value left by the previous case cannot pass for a new one.
        manager->renderDuration = -1;
        manager->StartRecord();
        Frame();
        EXPECT_FLOAT_EQ(manager->renderDuration, c.seconds);
        manager->StopRecord();
    }
}

}  // namespace
}  // namespace Framework::Diagnostics
