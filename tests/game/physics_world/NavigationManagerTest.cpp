// The navigation manager: the build box snapped to tenths of its size, a fresh mesh built at
// once when enabled and removed when disabled, and the endless rebuild around the tracked
// object; once warm, an update in place allocates nothing.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/physics_world/NavigationManager.h"
#include "platform/engine/ai/NavMesh.h"
#include "testing/CountingAllocator.h"
#include "tests/game/physics_world/LevelWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::NavigationManager;
using Engine::AI::NavMesh;

class NavigationManagerTest : public LevelWorldTest {};

TEST_F(NavigationManagerTest, TheBoxFollowsTheTrackedObjectInStepsOfATenthOfItsSize) {
    struct Case {
        Engine::Vector3 at;
        Engine::Vector3 centre;
    };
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

TEST_F(NavigationManagerTest, EnablingBuildsAFreshMeshAtOnceAndDisablingRemovesIt) {
    auto* nav = Engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    const Engine::AI::NavMeshData* first = nav->navMesh.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(NavMesh::IsRegistered(first));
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
    EXPECT_FALSE(NavMesh::OnAnyRegisteredMesh({100, 0, 0}));
    target->transform()->SetPosition({100, 0, 0});
    Steps(6);
    EXPECT_TRUE(NavMesh::OnAnyRegisteredMesh({100, 0, 0})) << "rebuilt around the new place";
    EXPECT_FALSE(NavMesh::OnAnyRegisteredMesh({0, 0, 0}));
}

TEST_F(NavigationManagerTest, OnceWarmAnUpdateInPlaceAllocatesNothing) {
    auto* nav = Engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    nav->sources.reserve(64);
    const auto update = [nav] {
        nav->UpdateNavMesh(true);
        ASSERT_NE(nav->operation, nullptr);
    };
    update();
    update();
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (int i = 0; i < 4; ++i) update();
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
    EXPECT_TRUE(NavMesh::OnAnyRegisteredMesh({0, 0, 0}));
}

}  // namespace
