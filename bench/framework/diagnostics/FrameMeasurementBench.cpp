// One engine frame of 200 plain behaviours (each with an update), headless on a manual clock
// of 60 frames a second: bare; with the diagnostics of a normal run present but idle (the
// frame-rate monitor sampling, a screen-size watch, a QA report manager not recording, a
// hidden immediate-mode debug window and a message box that was closed, no measurer); and under the frame-stage measurer with 1 or 4 profiler sessions at 0 or 3
// fixed steps (bare frames at 0 and 3 fixed steps are their baselines). Nanoseconds per frame and heap allocations per frame after a warm-up (the
// goal: idle and measuring allocate nothing). BM_MonitorSample isolates the monitor: one
// frame with only the monitor, against BM_EmptyFrame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/diagnostics/debug/DebugHelperGUI.h"
#include "framework/diagnostics/debug/DebugUIMessageBox.h"
#include "framework/diagnostics/profiling/FrameMeasurer.h"
#include "framework/diagnostics/profiling/FramerateMonitor.h"
#include "framework/diagnostics/profiling/KezProfiler.h"
#include "framework/diagnostics/profiling/QaPerfReportManager.h"
#include "framework/diagnostics/render/ScreenResizeDetector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework::Diagnostics;

class Plain : public Engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++updates); }
};

// An immediate-mode debug window that is never shown.
class HiddenDebugWindow : public Framework::DebugHelpers::DebugHelperGUI<HiddenDebugWindow> {};

enum class Setup { Empty, MonitorOnly, Bare, Idle, Measured };

// Runs frames of the set-up; the counters hold allocations per frame after 200 warm frames.
void RunFrames(benchmark::State& state, Setup setup, int sessions = 0, int fixedSteps = 0) {
    Engine::Runtime::Reset();
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(clock);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    if (setup != Setup::Empty && setup != Setup::MonitorOnly)
        for (int i = 0; i < 200; ++i) Engine::GameObject::Create("Plain")->AddComponent<Plain>();
    if (setup == Setup::Idle || setup == Setup::MonitorOnly)
        Engine::GameObject::Create("Monitor")->AddComponent<FramerateMonitor>();
    if (setup == Setup::Idle) {
        Engine::GameObject::Create("Resize")->AddComponent<ScreenResizeDetector>();
        Engine::GameObject::Create("QA")->AddComponent<QaPerfReportManager>();
        HiddenDebugWindow::GetInstance();
        using Framework::DebugHelpers::DebugUIMessageBox;
        DebugUIMessageBox::PopupOk("Bench", "closed before the frames", nullptr);
        const std::string box = "DebugMessageBox_" + std::to_string(DebugUIMessageBox::openedWindowCounter() - 1);
        Engine::GameObject::Find(box)->GetComponent<DebugUIMessageBox>()->Close();
    }
    std::vector<std::unique_ptr<KezProfiler::ProfilerSession>> running;
    if (setup == Setup::Measured) {
        for (int i = 0; i < sessions; ++i) running.push_back(KezProfiler::Start(false));
        Engine::Runtime::SetFixedStepsPerFrame(fixedSteps);
    } else {
        Engine::Runtime::SetFixedStepsPerFrame(fixedSteps);
    }
    auto frame = [&] {
        clock->Advance(1.0 / 60);
        Engine::Runtime::RunFrame();
    };
    for (int i = 0; i < 200; ++i) frame();
    const auto before = Testing::CountingAllocator::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Testing::CountingAllocator::Allocations() - before) / static_cast<double>(frames);
    running.clear();
    Engine::Runtime::Reset();
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, Setup::Empty); }
BENCHMARK(BM_EmptyFrame);

void BM_MonitorSample(benchmark::State& state) { RunFrames(state, Setup::MonitorOnly); }
BENCHMARK(BM_MonitorSample);

void BM_BareFrame(benchmark::State& state) { RunFrames(state, Setup::Bare, 0, static_cast<int>(state.range(0))); }
BENCHMARK(BM_BareFrame)->ArgName("fixedSteps")->Arg(0)->Arg(3);

void BM_IdleDiagnosticsFrame(benchmark::State& state) { RunFrames(state, Setup::Idle); }
BENCHMARK(BM_IdleDiagnosticsFrame);

void BM_MeasuredFrame(benchmark::State& state) {
    RunFrames(state, Setup::Measured, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_MeasuredFrame)->ArgNames({"sessions", "fixedSteps"})->ArgsProduct({{1, 4}, {0, 3}});

}  // namespace
