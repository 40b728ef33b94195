// The level tools at the sizes a level editor meets: baking 2,000 wall pieces of one room
// (the pairing of walls is quadratic), and the concave outline of clouds of 1,000 to 100,000
// points at concavity 0. Both report milliseconds per run; the scene or the cloud is rebuilt
// outside the timing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/views/RoomView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/sim/RNGSession.h"
#include "platform/sim_engine/StaticBoxCollider2D.h"
#include "tools/level/BakeWalls.h"
#include "tools/level/Hull.h"

namespace {

constexpr int kWalls = 2000;
constexpr int kRowLength = 50;

// 40 rows of 50 touching one-unit pieces, the rows 2 units apart: 40 chains.
void BuildRoom() {
    Engine::GameObject* room = Engine::GameObject::Create("Room");
    Engine::GameObject* walls = Engine::GameObject::Create("Walls");
    walls->SetParent(room);
    for (int i = 0; i < kWalls; ++i) {
        Engine::GameObject* wall = Engine::GameObject::Create("Wall");
        wall->transform()->SetPosition({static_cast<float>(i % kRowLength) + 0.5f, 0, 2.0f * (i / kRowLength)});
        wall->transform()->SetLocalScale({1, 1, 0.5f});
        wall->SetParent(walls);
        wall->AddComponent<Lockstep::StaticBoxCollider2D>();
    }
    Game::RoomView::Content content;
    content.wallContainer = Engine::Handle<Engine::GameObject>(walls);
    room->AddComponent<Game::RoomView>(content);
}

void BM_BakeWallsOfOneRoom(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Runtime::Reset();
        BuildRoom();
        state.ResumeTiming();
        LevelTools::BakeWalls::BakeAllCombinaisons();
        LevelTools::BakeWalls::BakeAllWalls();
    }
    Engine::Runtime::Reset();
    state.counters["walls"] = kWalls;
}
BENCHMARK(BM_BakeWallsOfOneRoom)->Unit(benchmark::kMillisecond);

// Points spread over 100 × 100 units at a thousandth of a unit, or on a circle of radius 1000
// (where every split takes a point the convex scan left out as nearly collinear).
std::vector<ConcaveHull::Node> Cloud(int count, bool circle) {
    Lockstep::RNGSession random(79);
    std::vector<ConcaveHull::Node> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (circle) {
            const double angle = 2 * 3.141592653589793 * i / count;
            nodes.push_back({i, static_cast<float>(1000 * std::cos(angle)), static_cast<float>(1000 * std::sin(angle)), 0});
            continue;
        }
        const float x = static_cast<float>(random.Next(0, 100000)) / 1000;
        const float y = static_cast<float>(random.Next(0, 100000)) / 1000;
        nodes.push_back({i, x, y, 0});
    }
    return nodes;
}

// The outline at the command's defaults (concavity 0, scale 1), by point count.
void ConcaveHullOf(benchmark::State& state, bool circle) {
    const std::vector<ConcaveHull::Node> cloud = Cloud(static_cast<int>(state.range(0)), circle);
    std::size_t edges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ConcaveHull::Node> nodes = cloud;
        ConcaveHull::Hull hull;
        state.ResumeTiming();
        hull.SetConvexHull(nodes);
        edges = hull.SetConcaveHull(0, 1).size();
    }
    state.counters["points"] = static_cast<double>(cloud.size());
    state.counters["edges"] = static_cast<double>(edges);
}

void BM_ConcaveHullOfScatteredPoints(benchmark::State& state) { ConcaveHullOf(state, false); }
BENCHMARK(BM_ConcaveHullOfScatteredPoints)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ConcaveHullOfPointsOnACircle(benchmark::State& state) { ConcaveHullOf(state, true); }
BENCHMARK(BM_ConcaveHullOfPointsOnACircle)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
