/*
 * Drives the frame-rate monitor with frames of a chosen rate and checks its history, its periodic
 * average and where that average is filed. A sample is taken each active frame, but the average is
 * refreshed on a timer of game time, so a test must run enough frames for both. The game state and
 * the game-over action reach the monitor through static hooks, which the fixture clears before and
 * after each test.
 */
#include "framework/diagnostics/profiling/FramerateMonitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"

namespace Framework::Diagnostics {
namespace {

// Holds the hand-moved clock and the helpers that run frames at a given rate.
class FramerateMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetClock(clock);
        FramerateMonitor::gameState = nullptr;
        FramerateMonitor::gameOver = nullptr;
    }
    void TearDown() override {
        // The hooks set by tests capture locals by reference and must not survive them.
        FramerateMonitor::gameState = nullptr;
        FramerateMonitor::gameOver = nullptr;
        Engine::Runtime::Reset();
    }
    FramerateMonitor* Create(FramerateMonitor::Settings settings = {}) {
        // The settings go in with the creation, because the monitor applies them at once, before
        // any frame has run.
        return Engine::GameObject::Create("Monitor")->AddComponent<FramerateMonitor>(std::move(settings));
    }
    // Enough frames of the rate to fill the history (30 samples) and then refresh once.
    void FillAndRefresh(float rate) { Frames(30 + static_cast<int>(std::ceil(0.4f * rate)) + 1, rate); }
    // Frames of the given rate.
    void Frames(int count, float rate) {
        for (int i = 0; i < count; ++i) {
            // A rate is turned into the frame's length: 50 frames per second move the clock by
            // 0.02 s.
            clock->Advance(1.0 / rate);
            Engine::Runtime::RunFrame();
        }
    }

    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
};

TEST_F(FramerateMonitorTest, TheMonitorMayBeAbsent) {
    EXPECT_EQ(FramerateMonitor::Instance(), nullptr);
    FramerateMonitor* monitor = Create();
    EXPECT_EQ(FramerateMonitor::Instance(), monitor);
}

TEST_F(FramerateMonitorTest, TheHistoryKeepsTheLatestSamplesAndAtLeastThree) {
    FramerateMonitor::Settings one;
    one.historySize = 1;
    FramerateMonitor* small = Create(one);
    // A requested size of 1 is raised to the minimum of 3.
    EXPECT_EQ(small->historySize, 3);
    Engine::Object::Destroy(small->gameObject());
    Frames(1, 60);

    FramerateMonitor* monitor = Create();
    Frames(30, 60);
    // With 30 samples held, this one pushes out the oldest: the size stays 30 and the newest is at
    // the back.
    Frames(1, 20);
    ASSERT_EQ(monitor->fpsHistory().size(), 30u);
    EXPECT_NEAR(monitor->fpsHistory().back(), 20, 0.01);
    EXPECT_NEAR(monitor->fps, 20, 0.01);
}

// In these cases state 32 files the average under gameplay, and 4, 16 and 64 file it under the
// menu. A refresh changes one of the two figures and leaves the other at its last value.
TEST_F(FramerateMonitorTest, EachRefreshFilesItsAverageByTheGameState) {
    std::int32_t state = 0;
    FramerateMonitor::gameState = [&state] { return state; };
    FramerateMonitor* monitor = Create();
    const struct {
        std::int32_t state;
        float rate;
        bool gameplay;
    } cases[] = {{4, 50, false}, {32, 25, true}, {16, 40, false}, {64, 20, false}};
    float menu = 0, gameplay = 0;
    for (const auto& c : cases) {
        state = c.state;
        // For a rate of 50 this runs 30 + 20 + 1 = 51 frames: the first 30 replace the old
        // samples, and the rest cover the 0.4 s until a refresh.
        FillAndRefresh(c.rate);
        EXPECT_NEAR(monitor->averageFPS, c.rate, 0.05) << c.state;
        (c.gameplay ? gameplay : menu) = monitor->averageFPS;
        EXPECT_EQ(monitor->currentMenuFPS, menu) << c.state;
        EXPECT_EQ(monitor->currentGamePlayFPS, gameplay) << c.state;
        EXPECT_EQ(monitor->fpsStr(), FramerateMonitor::FormatWhole(monitor->averageFPS));
    }
    FramerateMonitor::gameState = nullptr;  // no game flow: the menu's
    FillAndRefresh(30);
    EXPECT_NEAR(monitor->currentMenuFPS, 30, 0.05);
}

// Samples use real frame time and keep coming at 10 per second, while the refresh timer counts
// game time and stands still.
TEST_F(FramerateMonitorTest, WithGameTimeStoppedSamplesComeButNoRefresh) {
    FramerateMonitor* monitor = Create();
    Frames(30, 50);
    const float before = monitor->averageFPS;
    Engine::Time::SetTimeScale(0);
    Frames(30, 10);
    EXPECT_NEAR(monitor->fpsHistory().back(), 10, 0.01);
    EXPECT_EQ(monitor->averageFPS, before);
    Engine::Time::SetTimeScale(1);
    FillAndRefresh(10);
    EXPECT_NEAR(monitor->averageFPS, 10, 0.05);
}

TEST_F(FramerateMonitorTest, TheObjectsToDeactivateAreDeactivatedAtTheCreation) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    FramerateMonitor::Settings settings;
    settings.toDeactivate.emplace_back(panel);
    Create(settings);
    // No frame has run yet, so the creation alone has done this.
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FramerateMonitorTest, ARefreshShowsTheAverageInTheTextOnTheMonitorsObject) {
    Engine::GameObject* object = Engine::GameObject::Create("Monitor");
    auto* text = object->AddComponent<Engine::UI::Text>();
    // Added after the text, which the monitor finds on its own object without being given it.
    object->AddComponent<FramerateMonitor>(FramerateMonitor::Settings{});
    FillAndRefresh(50);
    EXPECT_EQ(text->text(), "50");
}

TEST_F(FramerateMonitorTest, ResetAllEndsTheGameThroughTheHookAndDoesNothingWithout) {
    FramerateMonitor* monitor = Create();
    monitor->ResetAll();  // no game flow
    int calls = 0;
    FramerateMonitor::gameOver = [&calls] { ++calls; };
    monitor->ResetAll();
    EXPECT_EQ(calls, 1);
}

TEST_F(FramerateMonitorTest, AMonitorActiveAgainSamplesAgainSoItsAveragesAreNotStale) {
    FramerateMonitor* monitor = Create();
    FillAndRefresh(50);
    monitor->gameObject()->SetActive(false);
    // These frames differ in rate from the ones before, so a sample taken by the inactive monitor
    // would show at the back of the history.
    Frames(10, 20);
    EXPECT_NEAR(monitor->fpsHistory().back(), 50, 0.01) << "no samples while inactive";
    monitor->gameObject()->SetActive(true);
    FillAndRefresh(20);
    EXPECT_NEAR(monitor->fpsHistory().back(), 20, 0.01);
    EXPECT_NEAR(monitor->averageFPS, 20, 0.05);
}

// The stopwatch is started by hand between two frames, and the end of the next frame stops it
// without a call from the test.
TEST_F(FramerateMonitorTest, ItsCallbacksRunAfterTheDefaultPlaceAndTheStopwatchStopsAtEachFrameEnd) {
    FramerateMonitor* monitor = Create();
    EXPECT_EQ(monitor->ExecutionOrder(), 31990);
    Frames(1, 60);
    monitor->stopwatch.Start();
    Frames(1, 60);
    EXPECT_FALSE(monitor->stopwatch.IsRunning());
}

// A value that rounds to zero from below prints without a sign, so -0.4 gives 0. 2 to the power of
// 64 is printed digit by digit, which a conversion through a 64-bit integer could not do.
TEST(FramerateMonitorFormat, WholeNumbersHalvesAwayFromZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{58.4f, "58"}, {3.5f, "4"}, {69.4f, "69"}, {2.5f, "3"}, {-2.5f, "-3"}, {0, "0"},
                 {-0.4f, "0"}, {0x1p64f, "18446744073709551616"},  // beyond a 64-bit integer
                 {std::numeric_limits<float>::quiet_NaN(), "NaN"}, {std::numeric_limits<float>::infinity(), "Infinity"}};
    for (const auto& c : cases) EXPECT_EQ(FramerateMonitor::FormatWhole(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace Framework::Diagnostics
