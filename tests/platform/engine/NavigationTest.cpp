// The navigation stand-in: data sets built from a box at once or a frame later, their
// registration, the agents on them, and the build-source registry.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ai/NavMesh.h"
#include "platform/engine/ai/NavMeshAgent.h"
#include "platform/engine/ai/NavMeshBuilder.h"
#include "platform/engine/ai/NavMeshSourceTag.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;
using namespace Engine::AI;

namespace {

// Checks that navigation data answers queries and carries agents only while it is both built and
// registered. Data is registered with NavMesh first and given its ground by NavMeshBuilder, either
// at once or when the next frame runs. Agents then move by velocity times frame time, and the last
// test feeds boxes gathered from tagged colliders into a build.
class NavigationTest : public EngineTests::EngineTest {
protected:
    // A registered set whose floor spans x and z from -10 to 10.
    NavMeshData* Floor(NavMeshDataInstance* instance = nullptr) {
        auto* data = AssetObject::Create<NavMeshData>();
        const NavMeshDataInstance added = NavMesh::AddNavMeshData(data);
        if (instance != nullptr) *instance = added;
        // The expectation sits in a helper, so a failed build is reported but the test carries on
        // with the returned data.
        EXPECT_TRUE(NavMeshBuilder::UpdateNavMeshData(data, NavMesh::GetSettingsByID(0), {},
                                                      Bounds({0, 0, 0}, {20, 10, 20})));
        return data;
    }
};

TEST_F(NavigationTest, AnAsynchronousUpdateIsDoneAFrameLater) {
    auto* data = AssetObject::Create<NavMeshData>();
    NavMesh::AddNavMeshData(data);
    const auto operation =
        NavMeshBuilder::UpdateNavMeshDataAsync(data, NavMesh::GetSettingsByID(0), {}, Bounds({0, 0, 0}, {8, 2, 8}));
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());
    // Registration alone is not enough: until the frame has run, the data has no ground to stand
    // on.
    EXPECT_FALSE(NavMesh::OnAnyRegisteredMesh({1, 0, 1})) << "not yet built";
    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(NavMesh::OnAnyRegisteredMesh({1, 0, 1}));
    // The box is 8 wide around the origin and so reaches 4 each way; x = 1 lies on it and x = 5
    // does not.
    EXPECT_FALSE(NavMesh::OnAnyRegisteredMesh({5, 0, 1})) << "outside the box";
    // With a width of 0 there is no ground, and the call returns null instead of an operation, so
    // callers must check before asking isDone().
    EXPECT_EQ(NavMeshBuilder::UpdateNavMeshDataAsync(data, {}, {}, Bounds({0, 0, 0}, {0, 2, 8})), nullptr)
        << "a box without ground area builds nothing";
}

TEST_F(NavigationTest, AgentsMoveByTheirVelocityOnlyOnARegisteredMesh) {
    NavMeshDataInstance instance;
    Floor(&instance);
    auto* agent = Make<NavMeshAgent>("bot");
    agent->SetVelocity({4, 0, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    // Velocity 4 for 0.5 seconds moves the agent from x = 0 to x = 2.
    Step(0.5);
    EXPECT_NEAR(agent->transform()->position().x, 2, 1e-4f);

    agent->isStopped = true;
    Step(0.5);
    EXPECT_NEAR(agent->transform()->position().x, 2, 1e-4f) << "stopped";
    agent->isStopped = false;
    // This step would be 40 x 0.5 = 20, from x = 2 to 22, past the floor's edge at 10. The whole
    // step is refused, not cut short at the edge, and the velocity is cleared.
    agent->SetVelocity({40, 0, 0});
    Step(0.5);
    EXPECT_NEAR(agent->transform()->position().x, 2, 1e-4f) << "the step would leave the mesh";
    EXPECT_EQ(agent->velocity(), Vector3::zero());

    ASSERT_TRUE(instance.valid());
    instance.Remove();
    EXPECT_FALSE(instance.valid());
    EXPECT_FALSE(agent->isOnNavMesh()) << "the data no longer serves";
    // The refused step left the velocity at zero, so a new one is set; otherwise the agent would
    // stand still whether or not the mesh was gone.
    agent->SetVelocity({1, 0, 0});
    Step(0.5);
    EXPECT_NEAR(agent->transform()->position().x, 2, 1e-4f);
}

TEST_F(NavigationTest, TheSourceRegistryListsTaggedBoxesWithTheirAreas) {
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->SetPosition({3, 1, 0});
    wall->transform()->SetLocalScale({2, 1, 1});
    // The listed size is collider size times scale: 1 x 2, 2 x 1 and 4 x 1 give {2, 2, 4}.
    wall->AddComponent<BoxCollider>()->SetSize({1, 2, 4});
    wall->AddComponent<NavMeshSourceTag>()->area = 1;
    GameObject* untagged = GameObject::Create("crate");
    untagged->AddComponent<BoxCollider>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<BoxCollider>();
    hidden->AddComponent<NavMeshSourceTag>();
    hidden->SetActive(false);

    // Three stale entries are put in beforehand to show that Collect replaces the contents and
    // does not append. The untagged crate and the inactive box must both be missing from the
    // result.
    std::vector<NavMeshBuildSource> sources(3);
    NavMeshSourceTag::Collect(sources);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].shape, NavMeshBuildSourceShape::Box);
    EXPECT_EQ(sources[0].area, 1);
    EXPECT_EQ(sources[0].position, Vector3(3, 1, 0));
    EXPECT_EQ(sources[0].size, Vector3(2, 2, 4));

    auto* data = AssetObject::Create<NavMeshData>();
    ASSERT_TRUE(NavMeshBuilder::UpdateNavMeshData(data, {}, sources, Bounds({0, 0, 0}, {80, 20, 80})));
    // With a single source, the bounds over all sources are that box itself, well inside the
    // larger build box.
    EXPECT_EQ(data->sourceBounds().center, Vector3(3, 1, 0));
    EXPECT_EQ(data->sourceBounds().size(), Vector3(2, 2, 4));
}

}  // namespace
