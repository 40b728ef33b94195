// The 3D physics on a map of the default size (80 by 60 units): ray casts and sphere
// overlaps among 75 static boxes and 50 moving bodies, per query; and a fixed step with 20
// character controllers moving and 50 rigid bodies, per step.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"

namespace {

constexpr float benchMapWidth = 80;
constexpr float benchMapDepth = 60;

// A fixed sequence of numbers in [0, 1): the same layout and queries on every run.
struct BenchSequence {
    std::uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    Engine::Vector3 Ground(float y) { return {Next() * benchMapWidth, y, Next() * benchMapDepth}; }
};

struct BenchWorld {
    std::shared_ptr<Engine::ManualClock> clock;
    std::vector<Engine::CharacterController*> controllers;
};

// 75 walls and crates, 50 balls rolling on the floor, and `controllers` walkers.
BenchWorld BuildBenchWorld(int controllers) {
    Engine::Runtime::Reset();
    BenchWorld world;
    world.clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(world.clock);
    Engine::Runtime::SetGuiPasses(0);
    BenchSequence random;
    for (int i = 0; i < 75; ++i) {
        Engine::GameObject* o = Engine::GameObject::Create("wall");
        o->transform()->SetPosition(random.Ground(1));
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->SetSize({1 + 4 * random.Next(), 2, 1 + 4 * random.Next()});
    }
    for (int i = 0; i < 50; ++i) {
        Engine::GameObject* o = Engine::GameObject::Create("ball");
        o->transform()->SetPosition(random.Ground(0.5f));
        o->AddComponent<Engine::SphereCollider>();
        auto* body = o->AddComponent<Engine::Rigidbody>();
        body->SetVelocity({random.Next() * 4 - 2, 0, random.Next() * 4 - 2});
    }
    for (int i = 0; i < controllers; ++i) {
        Engine::GameObject* o = Engine::GameObject::Create("walker");
        o->transform()->SetPosition(random.Ground(1));
        world.controllers.push_back(o->AddComponent<Engine::CharacterController>());
    }
    return world;
}

// Queries drawn once, so the loop measures only the queries.
template <class Query>
std::vector<Query> BenchQueries(BenchSequence& random, int count, Query (*make)(BenchSequence&)) {
    std::vector<Query> queries;
    for (int i = 0; i < count; ++i) queries.push_back(make(random));
    return queries;
}

Engine::Ray BenchRay(BenchSequence& random) {
    const Engine::Vector3 origin = random.Ground(1);
    const float angle = random.Next() * 6.2831853f;
    return Engine::Ray(origin, Engine::Vector3(std::cos(angle), 0, std::sin(angle)));
}

Engine::Vector3 BenchPoint(BenchSequence& random) { return random.Ground(1); }

void BM_RaycastAmongStaticAndMovingColliders(benchmark::State& state) {
    BenchWorld world = BuildBenchWorld(0);
    BenchSequence random{777};
    const std::vector<Engine::Ray> rays = BenchQueries(random, 256, &BenchRay);
    std::size_t next = 0;
    Engine::RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Physics::Raycast(rays[next], hit, 20));
        next = (next + 1) % rays.size();
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_RaycastAmongStaticAndMovingColliders)->Unit(benchmark::kNanosecond);

void BM_SphereOverlapAmongStaticAndMovingColliders(benchmark::State& state) {
    BenchWorld world = BuildBenchWorld(0);
    BenchSequence random{778};
    const std::vector<Engine::Vector3> points = BenchQueries(random, 256, &BenchPoint);
    std::array<Engine::Collider*, 16> buffer{};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Engine::Physics::OverlapSphereNonAlloc(points[next], 3, buffer.data(), static_cast<int>(buffer.size())));
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_SphereOverlapAmongStaticAndMovingColliders)->Unit(benchmark::kNanosecond);

// One frame holding one fixed step: every controller moves, then the bodies step.
void BM_FixedStepWithControllersAndBodies(benchmark::State& state) {
    BenchWorld world = BuildBenchWorld(20);
    std::int64_t step = 0;
    for (auto _ : state) {
        const float angle = static_cast<float>(step++) * 0.05f;
        for (Engine::CharacterController* c : world.controllers)
            c->Move(Engine::Vector3(std::cos(angle), -0.1f, std::sin(angle)) * 0.1f);
        world.clock->Advance(0.02);
        Engine::Runtime::RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_FixedStepWithControllersAndBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
