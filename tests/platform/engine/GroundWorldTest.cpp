// The ground world behind the 3D queries: what moved since the footprints were placed is
// seen at once, a tilted box is found where it leans, a static is found as itself however the
// colliders before it come and go, and an installed host is what the queries ask.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/IPhysicsHost.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

class GroundWorldTest : public EngineTests::EngineTest {
protected:
    // A ray along +z at the height and side of the box's centre, from 10 units before it.
    static RaycastHit CastAlongZ(float x, float y = 0) {
        RaycastHit hit;
        Physics::Raycast(Ray(Vector3(x, y, -10), Vector3(0, 0, 1)), hit);
        return hit;
    }
    static int OverlapCount(const Vector3& at, float radius) {
        Collider* found[4] = {};
        return Physics::OverlapSphereNonAlloc(at, radius, found, 4);
    }
};

TEST_F(GroundWorldTest, QueriesSeeEveryChangeMadeSinceTheLastQuery) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider&, GameObject& parent)> change;
        // Where a ray along +z now meets the box (x of the ray, distance), or no hit.
        float rayX;
        float distance;
        bool hits;
        bool underParent = false;
    };
    const Case cases[] = {
        {"moved", [](BoxCollider& b, GameObject&) { b.transform()->SetPosition({5, 0, 0}); }, 5, 9.5f, true},
        {"moved away", [](BoxCollider& b, GameObject&) { b.transform()->SetPosition({5, 0, 0}); }, 0, 0, false},
        {"parent moved", [](BoxCollider&, GameObject& p) { p.transform()->SetLocalPosition({-4, 0, 2}); }, -4, 11.5f, true, true},
        {"scaled", [](BoxCollider& b, GameObject&) { b.transform()->SetLocalScale({8, 1, 4}); }, 3.5f, 8, true},
        {"resized", [](BoxCollider& b, GameObject&) { b.SetSize({1, 1, 3}); }, 0, 8.5f, true},
        {"centre moved", [](BoxCollider& b, GameObject&) { b.SetCenter({2, 0, 0}); }, 2, 9.5f, true},
        {"turned", [](BoxCollider& b, GameObject&) { b.SetSize({6, 1, 1}); b.transform()->SetEulerAngles({0, 90, 0}); },
         0, 7, true},
        {"reparented", [](BoxCollider& b, GameObject& p) {
             p.transform()->SetPosition({0, 0, 20});
             b.transform()->SetParent(p.transform(), false);
         }, 0, 29.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        GameObject* parent = GameObject::Create("parent");
        GameObject* o = GameObject::Create("box");
        BoxCollider* box = o->AddComponent<BoxCollider>();
        if (c.underParent) o->transform()->SetParent(parent->transform(), false);
        ASSERT_EQ(CastAlongZ(0).collider, box);  // placed here
        c.change(*box, *parent);
        const RaycastHit hit = CastAlongZ(c.rayX);
        EXPECT_EQ(hit.collider != nullptr, c.hits);
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
    }
}

// A move places again what lies on and below the moved object, however deep, as the hierarchy
// stands at that move: not what has left it since, nor what hangs beside it.
TEST_F(GroundWorldTest, AMoveReachesTheCollidersBelowItAsTheHierarchyNowStands) {
    struct Case {
        const char* name;
        // Builds the hierarchy over the box (top, middle), queried once, then changes it.
        std::function<void(GameObject& box, GameObject& middle, GameObject& top)> arrange;
        std::function<void(GameObject& box, GameObject& middle, GameObject& top)> move;
        float rayX;
        float distance;
    };
    const Case cases[] = {
        {"top of two moved",
         [](GameObject& b, GameObject& m, GameObject& t) {
             m.transform()->SetParent(t.transform(), false);
             b.transform()->SetParent(m.transform(), false);
         },
         [](GameObject&, GameObject&, GameObject& t) { t.transform()->SetLocalPosition({-4, 0, 2}); }, -4, 11.5f},
        {"middle and top moved",
         [](GameObject& b, GameObject& m, GameObject& t) {
             m.transform()->SetParent(t.transform(), false);
             b.transform()->SetParent(m.transform(), false);
         },
         [](GameObject&, GameObject& m, GameObject& t) {
             m.transform()->SetLocalPosition({1, 0, 0});
             t.transform()->SetLocalPosition({-4, 0, 2});
         },
         -3, 11.5f},
        {"former parent moved",
         [](GameObject& b, GameObject& m, GameObject&) {
             b.transform()->SetParent(m.transform(), false);
             ASSERT_NE(CastAlongZ(0).collider, nullptr);
             m.transform()->SetLocalPosition({0, 0, 0});  // a move placed under the first hierarchy
             ASSERT_NE(CastAlongZ(0).collider, nullptr);
             b.transform()->SetParent(nullptr);
         },
         [](GameObject&, GameObject& m, GameObject&) { m.transform()->SetLocalPosition({-4, 0, 2}); }, 0, 9.5f},
        {"sibling moved",
         [](GameObject& b, GameObject& m, GameObject& t) {
             b.transform()->SetParent(t.transform(), false);
             m.transform()->SetParent(t.transform(), false);
         },
         [](GameObject&, GameObject& m, GameObject&) { m.transform()->SetLocalPosition({-4, 0, 2}); }, 0, 9.5f},
        {"moved to a new parent, then that parent moved",
         [](GameObject& b, GameObject& m, GameObject& t) {
             b.transform()->SetParent(m.transform(), false);
             ASSERT_NE(CastAlongZ(0).collider, nullptr);
             m.transform()->SetLocalPosition({0, 0, 0});  // a move placed under the first hierarchy
             ASSERT_NE(CastAlongZ(0).collider, nullptr);
             b.transform()->SetParent(t.transform(), false);
         },
         [](GameObject&, GameObject&, GameObject& t) { t.transform()->SetLocalPosition({-4, 0, 2}); }, -4, 11.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        GameObject* top = GameObject::Create("top");
        GameObject* middle = GameObject::Create("middle");
        GameObject* o = GameObject::Create("box");
        BoxCollider* box = o->AddComponent<BoxCollider>();
        c.arrange(*o, *middle, *top);
        ASSERT_EQ(CastAlongZ(0).collider, box);  // placed as arranged
        c.move(*o, *middle, *top);
        const RaycastHit hit = CastAlongZ(c.rayX);
        ASSERT_EQ(hit.collider, box);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST_F(GroundWorldTest, WhatMovesWithAControllerOrABodyIsFoundWhereItIsNow) {
    GameObject* walker = GameObject::Create("walker");
    walker->transform()->SetPosition({0, 1, 0});
    auto* controller = walker->AddComponent<CharacterController>();
    GameObject* hitbox = GameObject::Create("hitbox");
    hitbox->transform()->SetParent(walker->transform(), false);
    hitbox->AddComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0, 0.5f, 10});
    ball->AddComponent<BoxCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({100, 0, 0});  // 2 units in one fixed step

    ASSERT_EQ(OverlapCount({0, 1, 0}, 0.1f), 2);  // the controller and its hitbox, placed
    controller->Move({6, 0, 0});
    EXPECT_EQ(OverlapCount({0, 1, 0}, 0.1f), 0);
    EXPECT_EQ(OverlapCount({6, 1, 0}, 0.1f), 2);

    ASSERT_EQ(OverlapCount({0, 0.5f, 10}, 0.1f), 1);
    clock->Advance(0.02);
    Runtime::RunFrame();
    EXPECT_EQ(OverlapCount({0, 0.5f, 10}, 0.1f), 0);
    EXPECT_EQ(OverlapCount({2, 0.5f, 10}, 0.1f), 1);
}

TEST_F(GroundWorldTest, ARayIsStoppedByTheLeaningPartOfATiltedBox) {
    GameObject* o = GameObject::Create("leaning");
    o->transform()->SetEulerAngles({0, 0, 45});  // its top leans toward -x
    BoxCollider* box = o->AddComponent<BoxCollider>();
    box->SetSize({1, 4, 1});
    const RaycastHit hit = CastAlongZ(-1.2f, 1.2f);  // well outside the box's outline on the ground
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

// Notes "<object>.enter.<other object>" for each trigger contact that begins.
class EnterProbe : public Behaviour {
protected:
    void OnTriggerEnter(Collider* other) override {
        EngineTests::Note(gameObject()->name() + ".enter." + other->gameObject()->name());
    }
};

TEST_F(GroundWorldTest, AStaticIsFoundAsItselfAfterCollidersBeforeItComeOrGo) {
    struct Case {
        const char* name;
        // Made before the wall; destroyed once the wall has been placed with it.
        int before;
        // Made after the first placing (after the wall in creation order).
        int after;
    };
    const Case cases[] = {{"one before goes", 1, 0}, {"three before go", 3, 0}, {"one comes after", 0, 1},
                          {"two go and one comes", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<GameObject*> early;
        for (int i = 0; i < c.before; ++i) {
            early.push_back(GameObject::Create("early"));
            early.back()->transform()->SetPosition({-20.0f - 3.0f * static_cast<float>(i), 0, 0});
            early.back()->AddComponent<BoxCollider>();
        }
        GameObject* wall = GameObject::Create("wall");
        BoxCollider* wallBox = wall->AddComponent<BoxCollider>();
        GameObject* post = GameObject::Create("post");
        post->transform()->SetPosition({20, 0, 0});
        BoxCollider* postBox = post->AddComponent<BoxCollider>();
        ASSERT_EQ(CastAlongZ(0).collider, wallBox);  // placed with the early ones
        for (GameObject* o : early) Object::Destroy(o);
        for (int i = 0; i < c.after; ++i) {
            GameObject* late = GameObject::Create("late");
            late->transform()->SetPosition({40.0f + 3.0f * static_cast<float>(i), 0, 0});
            late->AddComponent<BoxCollider>();
        }
        // A ball on a body, its trigger in the post: they meet in the first fixed step.
        GameObject* ball = GameObject::Create("ball");
        ball->transform()->SetPosition({20, 0, 0});
        ball->AddComponent<BoxCollider>()->SetIsTrigger(true);
        ball->AddComponent<Rigidbody>()->SetUseGravity(false);
        ball->AddComponent<EnterProbe>();
        Step(0.05);  // the early ones are freed at its end

        EXPECT_EQ(CastAlongZ(0).collider, wallBox);
        Collider* found[4] = {};
        ASSERT_EQ(Physics::OverlapSphereNonAlloc({20, 0, 0}, 0.1f, found, 4), 2);
        EXPECT_TRUE(found[0] == postBox || found[1] == postBox);
        const std::vector<std::string> entered{"1.ball.enter.post"};
        EXPECT_EQ(EngineTests::Trace(), entered);
    }
}

// A host that records what it is handed and answers what the test says.
class ScriptedHost final : public IPhysicsHost {
public:
    std::vector<GroundFootprint> placed;
    std::vector<std::int32_t> answer;
    void Place(std::span<const GroundFootprint> footprints) override { placed.assign(footprints.begin(), footprints.end()); }
    void Move(std::int32_t index, const GroundFootprint& footprint) override {
        placed[static_cast<std::size_t>(index)] = footprint;
    }
    void Overlap(const Lockstep::Shape2DConfig&, const Lockstep::Transform2D&, std::vector<std::int32_t>& found) override {
        found = answer;
    }
};

TEST_F(GroundWorldTest, AnInstalledHostIsHandedTheFootprintsAndDecidesWhatIsNear) {
    GameObject::Create("wall")->AddComponent<BoxCollider>();
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({0, 0, 5});
    BoxCollider* crateBox = crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    auto host = std::make_shared<ScriptedHost>();
    host->answer = {1};  // only the crate
    Physics::SetHost(host);

    EXPECT_EQ(CastAlongZ(0).collider, crateBox);  // the wall, nearer, is not near by the host's word
    ASSERT_EQ(host->placed.size(), 2u);
    EXPECT_FALSE(host->placed[0].moves);
    EXPECT_TRUE(host->placed[1].moves);
    host->answer.clear();
    EXPECT_EQ(OverlapCount({0, 0, 5}, 1), 0);

    Runtime::Reset();  // puts the engine's own back
    BoxCollider* wall = GameObject::Create("wall")->AddComponent<BoxCollider>();
    EXPECT_EQ(CastAlongZ(0).collider, wall);
}

}  // namespace
