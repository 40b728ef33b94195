// Frames that make nothing allocate nothing: the storage the runtime, the routines and the
// physics keep grows where objects, routines and colliders are made, never later, when they
// go. Each case first makes and removes a few to warm what every frame uses, then goes past
// an earlier high mark in what it counts.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/engine/physics/GroundWorld.h"
#include "platform/engine/physics/IPhysicsHost.h"
#include "platform/engine/physics/PhysicsScene.h"
#include "testing/CountingAllocator.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/RecordingHost.h"

using namespace Engine;
using ::Testing::CountingAllocator;

namespace {

class EngineAllocations : public EngineTests::EngineTest {
protected:
    // A static box collider of its own object, standing at x.
    static GameObject* Box(float x) {
        GameObject* object = GameObject::Create("box");
        object->AddComponent<BoxCollider>();
        object->transform()->SetPosition({x, 0, 0});
        return object;
    }
};

// The objects go a few per frame, so that the runtime's lists of one frame's destroys stay
// within what the warm-up held while more are freed than ever before.
TEST_F(EngineAllocations, ObjectsDestroyedOverFramesThatMakeNothingAllocateNothing) {
    constexpr int PerFrame = 16, Frames = 12;
    // Two frames of warm-up: the destroy queue trades its storage with the batch being done.
    std::vector<GameObject*> objects;
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < PerFrame; ++i) objects.push_back(GameObject::Create("warm"));
        for (GameObject* o : objects) Object::Destroy(o);
        Step();
        objects.clear();
    }
    const std::size_t alive = Runtime::ObjectCount();
    for (int i = 0; i < PerFrame * Frames; ++i) objects.push_back(GameObject::Create("object"));
    Step();

    const uint64_t before = CountingAllocator::Allocations();
    for (int f = 0; f < Frames; ++f) {
        for (int i = 0; i < PerFrame; ++i) Object::Destroy(objects[static_cast<std::size_t>(f * PerFrame + i)]);
        Step();
    }
    EXPECT_EQ(CountingAllocator::Allocations(), before);
    EXPECT_EQ(Runtime::ObjectCount(), alive);
}

// Routines of one size started together end together, in a frame that starts none: their
// frames go back to the pool without it growing.
TEST_F(EngineAllocations, RoutinesEndingTogetherInAFrameThatStartsNoneAllocateNothing) {
    constexpr int Routines = 48;
    EngineTests::Probe* host = Make("host");
    host->noteUpdates = false;
    int ended = 0;
    auto oneFrame = [&ended]() -> Routine {
        co_await NextFrame{};
        ++ended;
    };
    host->StartCoroutine(oneFrame());
    Steps(2);
    for (int i = 0; i < Routines; ++i) host->StartCoroutine(oneFrame());

    const uint64_t before = CountingAllocator::Allocations();
    Step();
    EXPECT_EQ(CountingAllocator::Allocations(), before);
    EXPECT_EQ(ended, Routines + 1);
}

// A collider goes after many came: the physics scene drops it from its lists, and hangs it
// again as it is marked, with the room it made as they came. The warm-up destroys one in each of two frames (the destroy queue trades
// its storage with the batch being done).
TEST_F(EngineAllocations, AColliderGoingAfterManyCameAllocatesNothing) {
    constexpr int First = 4, Later = 60;
    auto host = std::make_shared<EngineTests::RecordingHost>();
    Physics::SetHost(host);
    Internal::PhysicsScene& scene = Internal::PhysicsScene::Get();
    std::vector<GameObject*> boxes;
    for (int i = 0; i < First; ++i) boxes.push_back(Box(static_cast<float>(2 * i)));
    Step();
    for (std::size_t i = 0; i < 2; ++i) {
        Object::Destroy(boxes[i]);
        Step();
    }
    ASSERT_EQ(scene.Colliders().size(), static_cast<std::size_t>(First - 2));
    for (int i = First; i < First + Later; ++i) boxes.push_back(Box(static_cast<float>(2 * i)));
    Steps(2);
    ASSERT_EQ(host->placed.size(), static_cast<std::size_t>(First + Later - 2));

    const uint64_t before = CountingAllocator::Allocations();
    Object::Destroy(boxes[2]);
    Step();
    EXPECT_EQ(scene.Colliders().size(), static_cast<std::size_t>(First + Later - 3));
    EXPECT_EQ(scene.IndexOf(boxes[3]->GetComponent<BoxCollider>()), 0);
    EXPECT_EQ(CountingAllocator::Allocations(), before);
}

// The ground world builds its static world again when its statics change: with no more of
// them than before, from the room the earlier builds kept. Two differing placings warm it
// (each placing trades its static list with the one it replaces).
TEST(GroundWorldAllocations, StaticsPlacedAgainWithOneFewerAllocateNothing) {
    constexpr int Statics = 40;
    const auto footprints = [](int count, std::int64_t lastX) {
        std::vector<GroundFootprint> list;
        for (int i = 0; i < count; ++i) {
            Lockstep::Transform2D place;
            place.Position = {Lockstep::FP::FromInt(i == count - 1 ? lastX : 2 * i), Lockstep::FP::Zero};
            list.push_back({Lockstep::Shape2DConfig::Box({Lockstep::FP::Half, Lockstep::FP::Half}), place, false});
        }
        return list;
    };
    const std::vector<GroundFootprint> all = footprints(Statics, 2 * (Statics - 1));
    const std::vector<GroundFootprint> moved = footprints(Statics, 2 * Statics);
    const std::vector<GroundFootprint> fewer = footprints(Statics - 1, 2 * Statics);
    Internal::GroundWorld world;
    world.Place(all);
    world.Place(moved);
    std::vector<std::int32_t> found;
    const auto at = [&](int x) {
        Lockstep::Transform2D place;
        place.Position = {Lockstep::FP::FromInt(x), Lockstep::FP::Zero};
        world.Overlap(Lockstep::Shape2DConfig::Circle(Lockstep::FP::Half / 2), place, found);
        return found;
    };
    ASSERT_EQ(at(2 * (Statics - 2)), std::vector<std::int32_t>{Statics - 2});

    const uint64_t before = CountingAllocator::Allocations();
    world.Place(fewer);
    EXPECT_EQ(CountingAllocator::Allocations(), before);
    EXPECT_EQ(at(2 * (Statics - 2)), std::vector<std::int32_t>{});
    EXPECT_EQ(at(2 * Statics), std::vector<std::int32_t>{Statics - 2});
}

// A world whose colliders climb one by one to new highs: the list the caller keeps for the
// shape query grows a few times, by doubling, not at every new high.
TEST(GroundWorldAllocations, TheQuerysKeptListGrowsByDoublingAsCollidersClimb) {
    constexpr int Most = 64;
    Internal::GroundWorld world;
    std::vector<GroundFootprint> list;
    std::vector<std::int32_t> found;
    Lockstep::Transform2D origin;
    int grows = 0;
    for (int i = 0; i < Most; ++i) {
        Lockstep::Transform2D place;
        place.Position = {Lockstep::FP::FromInt(2 * i), Lockstep::FP::Zero};
        list.push_back({Lockstep::Shape2DConfig::Box({Lockstep::FP::Half, Lockstep::FP::Half}), place, false});
        world.Place(list);
        const std::size_t capacity = found.capacity();
        world.Overlap(Lockstep::Shape2DConfig::Circle(Lockstep::FP::Half / 2), origin, found);
        ASSERT_EQ(found, std::vector<std::int32_t>{0});
        grows += found.capacity() != capacity ? 1 : 0;
    }
    EXPECT_LE(grows, 8);
}

}  // namespace
