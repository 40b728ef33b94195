// The clip-list sound engine under load: a pool of 100 sources, 200 plays a second attached
// to 20 emitters that move every frame, for 60 seconds of 60 frames a second (clips of 0.4 s,
// so about 80 sources play at once). Each frame is the engine frame (following twice) plus
// that frame's plays through the sound manager. Reports the mean and the longest microseconds
// per frame, and the heap allocations per play after a warm-up of 5 seconds (the goal: the
// handle only, one).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/SoundManager.h"
#include "framework/app/sound/AudioClipList.h"
#include "framework/app/sound/SoundManagerEngine.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"
#include "testing/CountingAllocator.h"

namespace {

constexpr int SoundBenchPool = 100;
constexpr int SoundBenchEmitters = 20;
constexpr double SoundBenchFrame = 1.0 / 60;
constexpr int SoundBenchFrames = 60 * 60;
constexpr int SoundBenchWarmUpFrames = 5 * 60;
constexpr double SoundBenchPlaysPerSecond = 200;

// Moves its object round a circle of radius 10 about the origin.
class SoundBenchCircler : public Engine::Behaviour {
public:
    explicit SoundBenchCircler(float phase) : _phase(phase) {}

protected:
    void Update() override {
        const float angle = _phase + Engine::Time::time();
        transform()->SetPosition({10 * std::cos(angle), 0, 10 * std::sin(angle)});
    }

private:
    float _phase;
};

void BM_ClipListEngineFrames(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Runtime::Reset();
        auto clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Engine::GameObject::Create("ears")->AddComponent<Engine::AudioListener>();
        Engine::GameObject* sourceTemplate = Engine::GameObject::CreateTemplate("Pooled source");
        sourceTemplate->AddComponent<Engine::AudioSource>();
        Framework::AudioClipList shot;
        shot.name = "shot";
        for (int i = 0; i < 4; ++i)
            shot.list.emplace_back(Engine::AssetObject::Create<Engine::AudioClip>("shot " + std::to_string(i), 0.4f));
        auto* engine = Engine::GameObject::Create("Sounds")->AddComponent<Framework::SoundManagerEngine>(
            std::vector<Framework::AudioClipList>{shot}, sourceTemplate, SoundBenchPool);
        std::vector<Engine::Transform*> emitters;
        for (int i = 0; i < SoundBenchEmitters; ++i) {
            Engine::GameObject* emitter = Engine::GameObject::Create("emitter");
            emitter->AddComponent<SoundBenchCircler>(static_cast<float>(i));
            emitters.push_back(emitter->transform());
        }
        Framework::SoundManager* sounds = Framework::SoundManager::Instance();
        const std::string id = "shot";

        double owed = 0;
        std::int64_t plays = 0;
        std::int64_t measuredPlays = 0;
        std::uint64_t allocations = 0;
        double totalMicros = 0;
        double longestMicros = 0;
        for (int frame = 0; frame < SoundBenchFrames; ++frame) {
            const bool measured = frame >= SoundBenchWarmUpFrames;
            const std::uint64_t allocationsBefore = Testing::CountingAllocator::Allocations();
            const auto start = std::chrono::steady_clock::now();
            clock->Advance(SoundBenchFrame);
            Engine::Runtime::RunFrame();
            owed += SoundBenchPlaysPerSecond * SoundBenchFrame;
            int framePlays = 0;
            for (; owed >= 1; owed -= 1, ++framePlays) {
                auto sound = sounds->Play(id, emitters[static_cast<std::size_t>(plays % SoundBenchEmitters)]);
                benchmark::DoNotOptimize(sound);
                ++plays;
            }
            const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            if (!measured) continue;
            allocations += Testing::CountingAllocator::Allocations() - allocationsBefore;
            measuredPlays += framePlays;
            totalMicros += micros;
            longestMicros = std::max(longestMicros, micros);
        }
        const double measuredFrames = SoundBenchFrames - SoundBenchWarmUpFrames;
        state.counters["mean_us/frame"] = totalMicros / measuredFrames;
        state.counters["longest_us/frame"] = longestMicros;
        state.counters["allocs/play"] = static_cast<double>(allocations) / static_cast<double>(measuredPlays);
        state.counters["plays"] = static_cast<double>(plays);
        state.counters["pool"] = static_cast<double>(engine->SFXPool.size());
        Engine::Runtime::Reset();
    }
}

}  // namespace

BENCHMARK(BM_ClipListEngineFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
