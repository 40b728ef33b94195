// A physics tick of the match at its largest: 2,000 bodies on the grid test map (64 actors,
// room and exit triggers, bushes, doors, dynamic props, lying and flying pickups), then the
// queries of a busy tick: 64 actor circle overlaps (the mover) and 128 projectile box sweeps.
// The baseline walks the same bodies once, reading each transform (the least any step does).

#include <benchmark/benchmark.h>

#include "platform/sim/FPMath.h"
#include "platform/sim/RNGSession.h"
#include "tests/platform/sim/FakePhysicsHost.h"
#include "tests/platform/sim/GridTestMap.h"

namespace Lockstep {
namespace {

using namespace Testing;

// Builds one fixed, crowded world and times three kinds of work over it: stepping it, querying it
// while it stands still, and merely reading it. Each benchmark makes its own Scene before its
// timed loop, so the setup stays out of the figures. One seeded generator supplies positions,
// impulses and shots in the order they are drawn, so adding or reordering a group shifts the draws
// that follow. The step and the baseline report bodies per second, the query benchmark reports
// queries per second.
struct Scene {
    FakePhysicsHost host;
    // Points at bodies held by the host, taken while more are still being added, so it relies on
    // the host not moving a body once it is in.
    std::vector<FakeBody*> actors;
    std::vector<std::pair<FPVector2, FP>> shots;  // position, rotation

    Scene() {
        PhysicsMaterial pickups;
        pickups.LinearDamping = FP::Two;
        // Stored under 1, the number the pickups' material reference carries below; the two must
        // agree for the damping to reach them.
        host.Materials[1] = pickups;
        host.SetStatics(GridWalls(4, 3));
        RNGSession rng(2024);
        auto inRoom = [&rng](int32_t room) {
            // Rooms are numbered row by row, four to a row: room 6 is column 2, row 1. The corner
            // is 4 less than the centre on both axes and up to 8 is added, so a point stays within
            // 4 units of the centre on each axis.
            const FPVector2 corner = GridRoomCenter(room % 4, room / 4) - FPVector2{FP::FromInt(4), FP::FromInt(4)};
            return corner + FPVector2{rng.Next(FP::Zero, FP::FromInt(8)), rng.Next(FP::Zero, FP::FromInt(8))};
        };
        auto add = [&](int32_t type, int32_t index, const char* layer, DynamicBody body, FPVector2 at) -> FakeBody& {
            body.Layer = host.Layer(layer);
            return host.Add(type, index, at, body);
        };
        int32_t count = 0;
        for (int32_t i = 0; i < 64; ++i, ++count) {
            actors.push_back(&add(ActorType, i, "Hitboxes", DynamicBody::CreateKinematic(Shape2DConfig::Circle(FP::Half)), inRoom(i % 12)));
        }
        for (int32_t i = 0; i < 4; ++i, ++count) {
            add(ExitType, i, "Rooms", DynamicBody::CreateDynamic(Shape2DConfig::Box({FP::Two, FP::Two}), FP::One, true), inRoom(i * 3));
        }
        for (int32_t room = 0; room < 12; ++room, ++count) {
            add(RoomTriggerType, room, "Rooms", DynamicBody::CreateDynamic(Shape2DConfig::Box({FP::FromInt(5), FP::FromInt(5)}), FP::One, true),
                GridRoomCenter(room % 4, room / 4));
        }
        for (int32_t i = 0; i < 120; ++i, ++count) {
            add(6, i, "Rooms", DynamicBody::CreateDynamic(Shape2DConfig::Box({FP::One, FP::One}), FP::One, true), inRoom(i % 12));
        }
        for (int32_t i = 0; i < 17; ++i, ++count) {
            add(DoorType, i, "Props", DynamicBody::CreateDynamic(Shape2DConfig::Box({FP::Half, FP::One}), FP::One, true), inRoom(i % 12));
        }
        for (int32_t i = 0; i < 500; ++i, ++count) {
            add(DynamicDestructibleType, i, "Props", DynamicBody::CreateDynamic(Shape2DConfig::Circle(0.3_FP), FP::One), inRoom(i % 12));
        }
        // Tops the scene up to 2,000: the groups before make 64 + 4 + 12 + 120 + 17 + 500 = 717,
        // so 1,283 pickups follow, of which 321 fly. Resizing an earlier group changes the number
        // of pickups, not the total.
        for (int32_t i = 0; count < 2000; ++i, ++count) {
            DynamicBody pickup = DynamicBody::CreateDynamic(Shape2DConfig::Circle(0.25_FP), FP::One, false, AssetRefT<PhysicsMaterial>{1});
            const bool flying = i % 4 == 0;
            FakeBody& body = add(PickupType, i, flying ? "PickupNoPhysics" : "PickupPhysics", pickup, inRoom(i % 12));
            // Set on the returned body, because add took the pickup by value and a change to the
            // local would be lost. Lying pickups are disabled and get no impulse.
            body.Body.Enabled = flying;
            if (flying) {
                body.Body.AddLinearImpulse({rng.Next(-FP::Two, FP::Two), rng.Next(-FP::Two, FP::Two)});
            }
        }
        for (int32_t i = 0; i < 128; ++i) {
            shots.emplace_back(inRoom(i % 12), rng.Next(-FP::Pi, FP::Pi));
        }
    }
};

void BM_PhysicsStep2000Bodies(benchmark::State& state) {
    Scene scene;
    // The world is not rebuilt between iterations: each step goes on from where the last one left
    // the bodies.
    for (auto _ : state) {
        scene.host.Physics().Step();
        benchmark::DoNotOptimize(scene.host.TriggerDynamic.size());
        // Emptied within the timed loop, so that one step's events do not pile up on those of the
        // step before.
        scene.host.TriggerDynamic.clear();
        scene.host.CollisionDynamic.clear();
        scene.host.CollisionStatic.clear();
        scene.host.TriggerStatic.clear();
        scene.host.Pairs.clear();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.host.Bodies.size()));
}
BENCHMARK(BM_PhysicsStep2000Bodies)->Unit(benchmark::kMicrosecond);

void BM_PhysicsTickQueries(benchmark::State& state) {
    Scene scene;
    PhysicsWorld2D& physics = scene.host.Physics();
    // The only step here, taken before timing; the loop moves nothing, so every iteration asks the
    // same 192 queries.
    physics.Step();
    // Leaves out Hitboxes, the actors' own layer, so an actor's circle does not find itself or its
    // neighbours. The shots' mask adds that layer.
    const uint32_t obstaclesAndProps = scene.host.Mask({"Walls", "Obstacles", "Props"});
    const uint32_t hitTest = scene.host.Mask({"Walls", "Obstacles", "Hitboxes", "Props"});
    const FP flight = FP::FromInt(30) / 60;
    for (auto _ : state) {
        int32_t hits = 0;
        for (FakeBody* actor : scene.actors) {
            HitCollection2D found = physics.OverlapCircle(actor->Transform.Position, FP::Half, obstaclesAndProps);
            found.Sort(actor->Transform.Position);
            hits += found.Count();
        }
        for (const auto& [position, rotation] : scene.shots) {
            // Rotation 0 points along +Y and grows anticlockwise: with a flight of 0.5, rotation 0
            // gives (0, 0.5) and a quarter turn gives (-0.5, 0).
            const FPVector2 delta{-FPMath::Sin(rotation) * flight, FPMath::Cos(rotation) * flight};
            // The box is centred halfway along the flight and turned with it: for rotation 0 the
            // centre is 0.25 ahead of the shot, with 0.25 as the extent along the flight.
            HitCollection2D found = physics.OverlapBox(position + delta / 2, {0.1_FP, flight / 2}, rotation, hitTest);
            found.Sort(position);
            hits += found.Count();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.actors.size() + scene.shots.size()));
}
BENCHMARK(BM_PhysicsTickQueries)->Unit(benchmark::kMicrosecond);

void BM_BaselineReadEveryTransform(benchmark::State& state) {
    Scene scene;
    std::vector<PhysicsBodyEntry> bodies;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later iterations can refill it without
        // allocating. The refill itself is part of the measured time.
        bodies.clear();
        scene.host.GetBodies(bodies);
        FPVector2 sum;
        for (const PhysicsBodyEntry& entry : bodies) {
            sum += entry.Transform->Position;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.host.Bodies.size()));
}
BENCHMARK(BM_BaselineReadEveryTransform)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lockstep
