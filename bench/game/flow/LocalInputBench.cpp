// One poll of the local player's input as the runner makes it (the registered provider, into
// the runner's reused record): the registry's axes and buttons read by name, the camera rig's
// frame, the record's stream form. The heap allocations per poll are counted by the counting
// allocator (the goal is 0 once warm). The baseline is the stream form of a fixed record
// alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/common/CameraRig.h"
#include "game/flow/input/LocalInput.h"
#include "game/flow/input/VirtualAxis.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualInput.h"
#include "platform/sim/InputProvider.h"
#include "sim/state/MatchSimulation.h"
#include "testing/CountingAllocator.h"

namespace {

class Rig final : public Game::ICameraRig {
public:
    Engine::Transform* Transform() override { return reference; }
    void SwitchCamera(bool) override {}
    void CyclePresets() override {}
    Engine::Transform* reference = nullptr;
};

struct Scene {
    Rig rig;
    std::vector<std::unique_ptr<Game::VirtualAxis>> axes;
    Game::LocalInput* input = nullptr;
};

Scene& TheScene() {
    static Scene scene = [] {
        Scene s;
        Engine::GameObject* frame = Engine::GameObject::Create("CameraFrame");
        frame->transform()->SetEulerAngles({25, 40, 0});
        s.rig.reference = frame->transform();
        for (const char* name : {"Horizontal", "Vertical", "Mouse X"}) {
            s.axes.push_back(std::make_unique<Game::VirtualAxis>(name));
            Engine::VirtualInput::RegisterVirtualAxis(*s.axes.back());
            s.axes.back()->Update(0.4f);
        }
        Engine::VirtualInput::SetButtonDown("Fire");
        s.input = Engine::GameObject::Create("Input")->AddComponent<Game::LocalInput>();
        return s;
    }();
    Game::ICameraRig::current.Register([] { return static_cast<Game::ICameraRig*>(&TheScene().rig); });
    return scene;
}

void LocalInputPoll(benchmark::State& state) {
    Scene& scene = TheScene();
    Lockstep::InputProvider* provider = Lockstep::InputProvider::Registered();
    Lockstep::PolledInput polled;
    provider->PollInput(0, polled);  // warm
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        scene.input->cumulatedMouseX = 0.4f;
        Game::LocalInput::UIInput = 3;
        provider->PollInput(0, polled);
        benchmark::DoNotOptimize(polled.Bytes.data());
    }
    state.counters["allocs/poll"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(LocalInputPoll);

void EncodeFixedInputBaseline(benchmark::State& state) {
    Match::Input input;
    input.ui = Match::UI_INPUTS::INVENTORY_1;
    std::vector<uint8_t> bytes;
    Match::MatchSimulation::EncodeInput(input, bytes);
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        Match::MatchSimulation::EncodeInput(input, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["allocs/poll"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(EncodeFixedInputBaseline);

}  // namespace
