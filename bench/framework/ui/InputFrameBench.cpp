// One input frame (the recogniser, the touch hub's touch and pinch steps, run by the input
// component) with 5 fingers moving on the screen and 500 listeners on the hub's moved events,
// over a scene of 20 box colliders seen by the main camera and the kit's event camera; with
// the heap allocations per frame counted by the counting allocator (the goal is 0 once warm).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/ui/input/Finger.h"
#include "framework/ui/input/InputUpdater.h"
#include "framework/ui/input/TouchHandler.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventCamera.h"
#include "testing/CountingAllocator.h"

namespace {

using Framework::UI::Finger;
using Framework::UI::TouchHandler;

constexpr int fingerCount = 5;
constexpr int listenerCount = 500;

void InputFrame(benchmark::State& state) {
    // The runtime is global and the library may call this function more than once, so the scene is
    // torn down at both ends and each call builds its own.
    Engine::Runtime::Reset();
    // Time on this clock moves by the Advance call in step, so each frame lasts 1/60 s however
    // fast the machine runs.
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(clock);
    Engine::Screen::SetSize(1920, 1080);

    Engine::GameObject* eye = Engine::GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // 540 is half the screen height of 1080, which makes one world unit match one pixel.
    camera->SetOrthographicSize(540);
    eye->AddComponent<Widgets::EventCamera>();
    for (int i = 0; i < 20; ++i) {
        Engine::GameObject* box = Engine::GameObject::Create("box");
        // Lays out five columns and four rows: box 0 is at (-600, -300) and box 19 at (600, 300).
        // The division i / 5 must stay in integers to give the row. Steps of 300 by 200 against
        // scales of 200 by 150 leave gaps between boxes.
        box->transform()->SetPosition({static_cast<float>(i % 5) * 300 - 600, static_cast<float>(i / 5) * 200 - 300, 0});
        box->transform()->SetLocalScale({200, 150, 1});
        box->AddComponent<Engine::BoxCollider>();
    }
    Engine::GameObject* host = Engine::GameObject::Create("Input");
    host->AddComponent<TouchHandler>();
    Finger* hub = host->AddComponent<Finger>();
    host->AddComponent<Framework::UI::InputUpdater>();

    // The listeners capture this local by reference, so the hub must raise no events after the
    // function returns.
    long long calls = 0;
    // Each turn adds one listener to both events, so 250 turns make the 500.
    for (int i = 0; i < listenerCount / 2; ++i) {
        hub->OnTouchMoved.Add([&calls](Engine::Vector3, Engine::Vector3, Engine::Vector3, const Engine::RaycastHit&) {
            ++calls;
        });
        hub->OnMultiTouchMoved.Add(
            [&calls](int, Engine::Vector3, Engine::Vector3, Engine::Vector3, const Engine::RaycastHit&) { ++calls; });
    }

    std::vector<Engine::Touch> touches(fingerCount);
    int frame = 0;
    auto step = [&] {
        for (int f = 0; f < fingerCount; ++f) {
            // Fingers sit one radian apart and advance 0.05 radians a frame on an ellipse about
            // the screen centre. It spans x 560 to 1360 and y 240 to 840, so they stay on the
            // screen; finger 0 starts at (1360, 540).
            const float angle = static_cast<float>(frame) * 0.05f + static_cast<float>(f);
            const Engine::Vector2 at{960 + 400 * std::cos(angle), 540 + 300 * std::sin(angle)};
            // Must be computed before the touch is overwritten below, since it reads the previous
            // position. The first frame has none, so its delta is zero.
            const Engine::Vector2 delta = frame == 0 ? Engine::Vector2{} : at - touches[static_cast<std::size_t>(f)].position;
            touches[static_cast<std::size_t>(f)] =
                Engine::Touch(f, at, frame == 0 ? Engine::TouchPhase::Began : Engine::TouchPhase::Moved, delta);
        }
        // Touches and time are set before RunFrame so that the frame sees both.
        Engine::Input::SetTouches(touches);
        clock->Advance(1.0 / 60);
        Engine::Runtime::RunFrame();
        ++frame;
    };
    for (int i = 0; i < 10; ++i) step();  // warm the lists
    const auto before = Testing::CountingAllocator::Allocations();
    // Drops the calls made by the ten warm frames, the first of which holds the Began phase, so
    // the average covers moving fingers alone.
    calls = 0;
    for (auto _ : state) step();
    state.counters["allocs/frame"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                     static_cast<double>(state.iterations());
    state.counters["calls/frame"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
    Engine::Runtime::Reset();
}
BENCHMARK(InputFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
