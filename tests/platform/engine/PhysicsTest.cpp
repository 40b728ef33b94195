// Ray casts against box colliders (nearest first, filters) and the 2D point cast.

#include <gtest/gtest.h>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

class PhysicsTest : public EngineTests::EngineTest {
protected:
    // Position and scale go on the transform before the collider is added. The box is one unit
    // wide at scale 1, so one at z = 10 is entered at 9.5.
    BoxCollider* Box(const char* name, float z, float scale = 1) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition({0, 0, z});
        o->transform()->SetLocalScale({scale, scale, scale});
        return o->AddComponent<BoxCollider>();
    }
    const Ray forward{Vector3(0, 0, 0), Vector3(0, 0, 1)};
};

TEST_F(PhysicsTest, NearestEnabledBoxIsHitWithItsEntryPointAndNormal) {
    // The farther box is created first and the disabled one lies nearer than both, so neither
    // creation order nor plain distance alone gives the right answer.
    Box("far", 10);
    BoxCollider* near = Box("near", 5, 2);  // 2 units deep: entered at z = 4
    Box("off", 3)->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_FLOAT_EQ(hit.point.z, 4);
    EXPECT_FLOAT_EQ(hit.normal.z, -1);
}

TEST_F(PhysicsTest, FiltersLeaveAnAllZeroMiss) {
    struct Case {
        const char* name;
        bool trigger;
        int layer;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        bool hits;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The box's front face is at z = 4.5, so a limit of 4 stops short of it. ~(1 << 3) clears only
    // bit 3, which is the layer that case puts the box on; DefaultRaycastLayers leaves out layer
    // 2.
    const Case cases[] = {
        {"plain", false, 0, inf, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true},
        {"too far", false, 0, 4, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false},
        {"trigger ignored", true, 0, inf, Physics::AllLayers, QueryTriggerInteraction::Ignore, false},
        {"trigger collides", true, 0, inf, Physics::AllLayers, QueryTriggerInteraction::Collide, true},
        {"layer masked", false, 3, inf, ~(1 << 3), QueryTriggerInteraction::UseGlobal, false},
        {"ignore raycast layer", false, 2, inf, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the box of the previous case, which would otherwise still stand in the ray's path
        // and turn an expected miss into a hit.
        Engine::Runtime::Reset();
        BoxCollider* box = Box("box", 5);
        box->SetIsTrigger(c.trigger);
        box->gameObject()->SetLayer(c.layer);
        RaycastHit hit;
        // A stale value, so that a miss has to clear the result and not just leave it untouched.
        hit.distance = 99;
        EXPECT_EQ(Physics::Raycast(forward, hit, c.maxDistance, c.mask, c.triggers), c.hits);
        EXPECT_EQ(hit.collider, c.hits ? box : nullptr);
        if (!c.hits) {
            EXPECT_EQ(hit.distance, 0);
        }
    }
}

TEST_F(PhysicsTest, InactiveObjectsAndSideMissesAreNotHit) {
    Box("inactive", 5)->gameObject()->SetActive(false);
    // At x = 3 the box covers 2.5 to 3.5, while the ray stays at x = 0.
    Box("aside", 5)->gameObject()->transform()->SetPosition({3, 0, 5});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(forward, hit));
}

TEST_F(PhysicsTest, RaycastAllGivesEveryFilteredBoxInCreationOrder) {
    BoxCollider* far = Box("far", 10);
    Box("masked", 7)->gameObject()->SetLayer(3);
    BoxCollider* near = Box("near", 5);
    // The results are not sorted by distance: the box at 10 comes before the one at 5 because it
    // was created first.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(forward, 100, ~(1 << 3));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, far);
    EXPECT_FLOAT_EQ(hits[0].distance, 9.5f);
    EXPECT_EQ(hits[1].collider, near);
    // With all layers allowed the front faces are at 4.5, 6.5 and 9.5, so a limit of 6 leaves one
    // hit.
    EXPECT_EQ(Physics::RaycastAll(forward, 6, Physics::AllLayers).size(), 1u);
}

TEST_F(PhysicsTest, PointCastFindsTheBoxHoldingThePoint) {
    GameObject* o = GameObject::Create("flat");
    o->transform()->SetPosition({10, 10, 0});
    o->transform()->SetLocalScale({4, 4, 1});
    auto* box = o->AddComponent<BoxCollider2D>();
    // A zero direction makes the cast a test of the point itself. The box covers 8 to 12 on both
    // axes, so (11.5, 9) is inside and (13, 10) is outside.
    EXPECT_EQ(Physics2D::Raycast({11.5f, 9}, {0, 0}).collider, box);
    EXPECT_EQ(Physics2D::Raycast({13, 10}, {0, 0}).collider, nullptr);
    // With a direction, the cast starts outside the box and meets its left edge at x = 8.
    EXPECT_EQ(Physics2D::Raycast({0, 10}, {1, 0}).collider, box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({10, 10}, {0, 0}).collider, nullptr);
}

}  // namespace
