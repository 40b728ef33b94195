// The navigation manager: the build box snapped to tenths of its size, a fresh mesh built at
// once when enabled and removed when disabled, and the endless rebuild around the tracked
// object; once warm, an update in place allocates nothing; the level editor's outlines of a
// selected manager.

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "game/physics_world/NavigationManager.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/ai/NavMesh.h"
#include "testing/CountingAllocator.h"
#include "tests/game/physics_world/LevelWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::NavigationManager;
using Engine::AI::NavMesh;

// Each test makes its own manager, since AddComponent enables it and that already builds a mesh.
// SetUp therefore stays the inherited one.
class NavigationManagerTest : public LevelWorldTest {};

TEST_F(NavigationManagerTest, TheBoxFollowsTheTrackedObjectInStepsOfATenthOfItsSize) {
    struct Case {
        Engine::Vector3 at;
        Engine::Vector3 centre;
    };
    // Each axis is rounded down to a multiple of a tenth of the box size 80 x 20 x 80, so the
    // steps are 8, 2 and 8. For the first row 13.7 / 8 = 1.7 gives 1 and x = 8, 1 / 2 = 0.5 gives
    // y = 0, and -0.5 / 8 gives -1 and z = -8. The rows at 7.9 and -0.1 tell rounding down apart
    // from rounding to nearest and from cutting towards zero.
    const Case cases[] = {
        {{13.7f, 1, -0.5f}, {8, 0, -8}},
        {{7.9f, 0, 0}, {0, 0, 0}},
        {{8.1f, 0, 0}, {8, 0, 0}},
        {{-0.1f, 2.5f, 79}, {-8, 2, 72}},
    };
    Engine::GameObject* target = Engine::GameObject::Create("player");
    auto* nav = Engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    nav->tracked = Engine::TransformHandle(target->transform());
    for (const Case& c : cases) {
        target->transform()->SetPosition(c.at);
        const Engine::Bounds box = nav->QuantizedBounds();
        EXPECT_NEAR(box.center.x, c.centre.x, 1e-4f) << c.at.x;
        EXPECT_NEAR(box.center.y, c.centre.y, 1e-4f) << c.at.y;
        EXPECT_NEAR(box.center.z, c.centre.z, 1e-4f) << c.at.z;
        EXPECT_EQ(box.size(), (Engine::Vector3{80, 20, 80}));
    }
}

// Selected, the manager outlines its data's source bounds in green, the quantised box in
// yellow and a green box of its size at the tracked position plus offset; without a data set
// only the last two.
TEST_F(NavigationManagerTest, ASelectedManagerOutlinesItsSourceBoundsItsQuantisedBoxAndTheTrackedBox) {
    Engine::GameObject* target = Engine::GameObject::Create("player");
    target->transform()->SetPosition({13.7f, 1, -0.5f});
    Engine::GameObject* object = Engine::GameObject::Create("Navigation");
    auto* nav = object->AddComponent<NavigationManager>();
    nav->tracked = Engine::TransformHandle(target->transform());
    // The offset shows up in the third box, 13.7 + 1 = 14.7. The yellow box cannot tell whether it
    // counts, because 13.7 and 14.7 both snap to 8.
    nav->offset = {1, 0, 0};
    // AddComponent built the first mesh before the target was tracked, so it is built again here
    // before its source bounds are read.
    nav->UpdateNavMesh(false);
    const Engine::Bounds built = nav->navMesh->sourceBounds();
    // With empty bounds the check of the first outline would prove nothing.
    ASSERT_NE(built.size(), Engine::Vector3::zero());
    Engine::Gizmos::DrawSelected(*object);
    // A reference to the recorded draws, so later draws are appended to the same list and the
    // indices below run on.
    const auto& boxes = Engine::Gizmos::WireCubeDraws();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ((std::tuple(boxes[0].center, boxes[0].size, boxes[0].color)),
              std::tuple(built.center, built.size(), Engine::Color::green()));
    EXPECT_EQ((std::tuple(boxes[1].size, boxes[1].color)), std::tuple(Engine::Vector3(80, 20, 80), Engine::Color::yellow()));
    EXPECT_NEAR(boxes[1].center.x, 8, 1e-4f);
    EXPECT_NEAR(boxes[1].center.z, -8, 1e-4f);
    EXPECT_EQ((std::tuple(boxes[2].center, boxes[2].size, boxes[2].color)),
              std::tuple(Engine::Vector3(14.7f, 1, -0.5f), Engine::Vector3(80, 20, 80), Engine::Color::green()));

    // Without a data set the second drawing adds two boxes, 3 + 2 = 5, and its first one, at index
    // 3, is the yellow box.
    nav->navMesh = {};
    Engine::Gizmos::DrawSelected(*object);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[3].color, Engine::Color::yellow());
}

TEST_F(NavigationManagerTest, EnablingBuildsAFreshMeshAtOnceAndDisablingRemovesIt) {
    auto* nav = Engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    // Kept as a plain pointer so that its address can be compared with that of the data set made
    // on the second enabling.
    const Engine::AI::NavMeshData* first = nav->navMesh.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(NavMesh::IsRegistered(first));
    // The point lies inside an 80 x 80 box around the origin, which reaches 40 each way. No step
    // has run yet, so the build must have finished inside AddComponent.
    EXPECT_TRUE(NavMesh::OnAnyRegisteredMesh({30, 0, 30})) << "built before the first frame";
    nav->SetEnabled(false);
    EXPECT_FALSE(NavMesh::IsRegistered(first));
    EXPECT_FALSE(NavMesh::OnAnyRegisteredMesh({30, 0, 30}));
    nav->SetEnabled(true);
    EXPECT_NE(nav->navMesh.Get(), first) << "a new data set";
    EXPECT_TRUE(NavMesh::OnAnyRegisteredMesh({30, 0, 30}));
}

TEST_F(NavigationManagerTest, TheRebuildFollowsTheTrackedObjectOneUpdateAtATime) {
    Engine::GameObject* target = Engine::GameObject::Create("player");
    auto* nav = Engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    nav->tracked = Engine::TransformHandle(target->transform());
    Steps(2);
    // Around the origin the box ends at x = 40, so this point is still off the mesh.
    EXPECT_FALSE(NavMesh::OnAnyRegisteredMesh({100, 0, 0}));
    target->transform()->SetPosition({100, 0, 0});
    // x = 100 snaps to 96, so the new box spans 56 to 136: it covers the target and no longer the
    // origin. The test does not pin the frame of the change, just that six steps are enough.
    Steps(6);
    EXPECT_TRUE(NavMesh::OnAnyRegisteredMesh({100, 0, 0})) << "rebuilt around the new place";
    EXPECT_FALSE(NavMesh::OnAnyRegisteredMesh({0, 0, 0}));
}

TEST_F(NavigationManagerTest, OnceWarmAnUpdateInPlaceAllocatesNothing) {
    auto* nav = Engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    // Room reserved up front, so that growth of the source list is not counted as an allocation of
    // the update.
    nav->sources.reserve(64);
    // The ASSERT returns from this lambda and not from the test, so after a failure the remaining
    // updates still run.
    const auto update = [nav] {
        nav->UpdateNavMesh(true);
        ASSERT_NE(nav->operation, nullptr);
    };
    // Two uncounted updates let the buffers reach their working size before the counter is read.
    update();
    update();
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (int i = 0; i < 4; ++i) update();
    // The difference is compared because the counter also holds what the setup allocated.
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
    EXPECT_TRUE(NavMesh::OnAnyRegisteredMesh({0, 0, 0}));
}

}  // namespace
