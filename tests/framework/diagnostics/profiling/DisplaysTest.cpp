// The frame-rate display, the ping text and the device queries of the QA tools.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/diagnostics/profiling/FPSDisplay.h"
#include "framework/diagnostics/profiling/PerformanceHelper.h"
#include "framework/diagnostics/profiling/StatMonitor.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/android/JavaRuntimeMemory.h"

namespace Framework::Diagnostics {
namespace {

// Runs the displays on a hand-moved clock and a fixed 1280 x 720 screen, so that the rates and
// texts they show can be stated exactly.
class DisplaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetClock(clock);
        Engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        // The ping hook is static and may hold a reference to a local of the test that set it, so
        // it must not outlive that test.
        StatMonitor::ping = nullptr;
        Engine::Android::JavaRuntimeMemory::Clear();
        Engine::Runtime::Reset();
    }
    // The clock moves first, so the frame that follows sees the given length as its own.
    void Frame(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
};

// The expected rates fit a smoothed frame time that starts at 0 and moves a tenth of the way to
// the new one: 0.1 x 0.1 = 0.01 s shows 100, then 0.01 + 0.1 x 0.09 = 0.019 s shows 53.
TEST_F(DisplaysTest, TheRateDisplayOvershootsAtFirstAndNamesTheTargetTextureOnlyWhenTheMainCameraHasOne) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    Engine::GameObject* object = Engine::GameObject::Create("Display");
    auto* text = object->AddComponent<Engine::UI::Text>();
    object->AddComponent<FPSDisplay>();
    Frame(0.1);  // starts
    EXPECT_EQ(text->text(), "100\n1280 x 720") << "a first frame of 0.1 s shows ten times its rate";
    camera->SetTargetTexture(Engine::AssetObject::Create<Engine::RenderTexture>(256, 128, 0));
    Frame(0.1);
    EXPECT_EQ(text->text(), "53\n1280 x 720\n t:256 x 128");
    camera->SetTargetTexture(nullptr);
    // With game time stopped the smoothed time shrinks towards 0; once the rate is no longer
    // finite the last number stays.
    Engine::Time::SetTimeScale(0);
    // Losing a tenth per frame, the smoothed time needs roughly 800 frames to become so small that
    // its reciprocal overflows a float; 1200 go well past that point.
    for (int i = 0; i < 1200; ++i) Frame(0.1);
    const std::string shown = text->text();
    EXPECT_NE(shown.find('\n'), std::string::npos);
    EXPECT_NE(shown.substr(0, shown.find('\n')), "inf");
    // The screen line still ends the text, and the target line has gone with the camera's texture.
    EXPECT_EQ(shown.substr(shown.find('\n')), "\n1280 x 720");
}

TEST_F(DisplaysTest, ThePingTextShowsWholeMillisecondsAndKeepsItsTextWithoutAPing) {
    auto* text = Engine::GameObject::Create("Ping")->AddComponent<Engine::UI::Text>();
    auto* monitor = Engine::GameObject::Create("Stats")->AddComponent<StatMonitor>();
    monitor->pingText = Engine::Handle<Engine::UI::Text>(text);
    text->SetText("-");
    Frame(0.1);
    // No hook is set yet, so the text given above stays.
    EXPECT_EQ(text->text(), "-");
    std::optional<float> ping = 87;
    StatMonitor::ping = [&ping] { return ping; };
    Frame(0.1);
    EXPECT_EQ(text->text(), "87ms");
    // An empty optional means that there is no value now, which leaves the last text standing just
    // as a missing hook does.
    ping.reset();  // no connection manager
    Frame(0.1);
    EXPECT_EQ(text->text(), "87ms");
}

// Root, A, B and B1 make the total of 4. B is inactive and takes B1 with it, which leaves Root and
// A as the 2 active ones. Off is an inactive root, so neither it nor Below is counted.
TEST_F(DisplaysTest, TheObjectCountLeavesOutInactiveRootsAndCountsInactiveChildrenInTheTotalOnly) {
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject::Create("A")->SetParent(root);
    Engine::GameObject* hidden = Engine::GameObject::Create("B");
    hidden->SetParent(root);
    Engine::GameObject::Create("B1")->SetParent(hidden);
    hidden->SetActive(false);
    Engine::GameObject* off = Engine::GameObject::Create("Off");
    Engine::GameObject::Create("Below")->SetParent(off);
    off->SetActive(false);
    // Starting at -1 shows that both results are really written.
    std::int32_t total = -1, active = -1;
    PerformanceHelper::GetGameObjectCount(total, active);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(active, 2);
}

// Use is total minus free, cut down to whole millions of bytes: 150000000 - 49999999 = 100000001
// gives 100, and 1999999 - 1000000 = 999999 gives 0.
TEST_F(DisplaysTest, TheJavaHeapInUseIsInWholeMegabytesAndTheBatteryReadsMinusOne) {
    const struct {
        std::int64_t total, free;
        float megabytes;
    } cases[] = {{150000000, 49999999, 100}, {1999999, 1000000, 0}, {0, 0, 0}};
    // Must come before the first Set call below, which supplies the heap figures.
    EXPECT_EQ(PerformanceHelper::GetCurrentMemUsage(), 0) << "no Java runtime";
    for (const auto& c : cases) {
        Engine::Android::JavaRuntimeMemory::Set(c.total, c.free);
        EXPECT_EQ(PerformanceHelper::GetCurrentMemUsage(), c.megabytes) << c.total;
    }
    EXPECT_EQ(PerformanceHelper::GetBatteryTemperature(), -1);
}

}  // namespace
}  // namespace Framework::Diagnostics
