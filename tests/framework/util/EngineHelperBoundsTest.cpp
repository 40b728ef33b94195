// Engine-object functions, the geometric half: pivot moves that leave the children in
// place, boxes of rendered content, boxes in local space, random points and colliders fitted
// to a mesh.

#include <string>
#include <vector>

#include "framework/util/EngineHelper.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/TextMesh.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::Bounds;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Framework::EngineHelper;

namespace {

// Builds small hierarchies in a test scene, calls one helper on them and compares the resulting
// boxes, positions or collider sizes with numbers worked out by hand. Object places things by
// world position, and Drawn adds a renderer with a known box on top of that. The table-driven
// tests create new objects for each case, so one case's moves do not reach the next. Results of
// float arithmetic on vectors go through the function below, which allows 1e-4 on each axis.
void ExpectBoundsNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A 3D collider kind the fitting does not know.
class CapsuleCollider final : public Engine::Collider {};

class EngineHelperBoundsTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The parent is set before the position, so `position` is the world position the object ends
    // up with, wherever its parent stands.
    GameObject* Object(const char* name, const Vector3& position, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name);
        if (parent != nullptr) o->SetParent(parent);
        o->transform()->SetPosition(position);
        return o;
    }
    // A child drawing a box of that size around its position.
    template <class R = Engine::MeshRenderer>
    R* Drawn(GameObject* parent, const Vector3& position, const Vector3& size) {
        auto* renderer = Object("drawn", position, parent)->AddComponent<R>();
        // A box centred on zero makes the world box the position plus and minus half the size: x
        // 10 with width 2 covers 9 to 11.
        renderer->SetLocalBounds(Bounds(Vector3::zero(), size));
        return renderer;
    }
};

}  // namespace

TEST_F(EngineHelperBoundsTest, PivotMovesLeaveTheChildrenWhereTheyWere) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. The second parameter is
        // there for CenterOnObject, so that three different signatures fit one table.
        void (*move)(Transform* parent, Transform* other);
        Vector3 parentAfter;
    };
    // The children at (0, 0, 0) and (4, 2, 0) average to (2, 1, 0). For the visible box, x runs
    // from -1 to 4.5 and y from 0 to 2.5, which gives the centre (1.75, 1.25, 0).
    const Case cases[] = {
        {"children", [](Transform* p, Transform*) { EngineHelper::CenterOnChildren(p); }, {2, 1, 0}},
        {"object", [](Transform* p, Transform* o) { EngineHelper::CenterOnObject(p, o); }, {7, 8, 9}},
        // The box runs from the parent's first position (-1 in x) to the second child's edge.
        {"visible bounds", [](Transform* p, Transform*) { EngineHelper::CenterOnVisibleChildrenBounds(p, false); },
         {1.75f, 1.25f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Object("parent", {-1, 0, 0});
        GameObject* a = Object("a", {0, 0, 0}, parent);
        GameObject* b = Object("b", {4, 2, 0}, parent);
        b->AddComponent<Engine::MeshRenderer>();  // a unit cube around (4, 2, 0)
        GameObject* other = Object("other", {7, 8, 9});
        c.move(parent->transform(), other->transform());
        ExpectBoundsNear(parent->transform()->position(), c.parentAfter);
        ExpectBoundsNear(a->transform()->position(), {0, 0, 0});
        ExpectBoundsNear(b->transform()->position(), {4, 2, 0});
        // The order is compared as well as the membership: a move that detaches the children must
        // attach them again in the same order.
        EXPECT_EQ(parent->children(), (std::vector<GameObject*>{a, b}));
    }
    // A transform without children is not moved by either call, so there is no average over zero
    // children to take.
    GameObject* alone = Object("alone", {1, 1, 1});
    EngineHelper::CenterOnChildren(alone->transform());
    EngineHelper::CenterOnObject(alone->transform(), GameObject::Create("far")->transform());
    EXPECT_EQ(alone->transform()->position(), Vector3(1, 1, 1));
}

TEST_F(EngineHelperBoundsTest, TheContentShiftsToMeetTheParentsHeight) {
    struct Case {
        const char* name;
        void (*shift)(Transform*);
        float contentCentre, heightAfter;
    };
    // The content is 2 high, so its edges lie 1 either side of its centre. Lifting by 3 takes -2
    // to 1, and lowering by 1.5 takes 2 to 0.5.
    const Case cases[] = {
        // Content from -3 to -1: the box is -3 to 0 (the parent counts); its bottom comes to 0.
        {"lowermost", EngineHelper::CenterOnLowermostBound, -2, 1},
        // Content from 1 to 3: the box is 0 to 3, centre 1.5: the content moves down by 1.5.
        {"centre", EngineHelper::CenterOnBound, 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nonzero x and z show that only the height of the content changes.
        GameObject* parent = Object("parent", {5, 0, 3});
        Engine::MeshRenderer* content = Drawn(parent, {5, c.contentCentre, 3}, {1, 2, 1});
        c.shift(parent->transform());
        ExpectBoundsNear(parent->transform()->position(), {5, 0, 3});
        ExpectBoundsNear(content->transform()->position(), {5, c.heightAfter, 3});
    }
}

TEST_F(EngineHelperBoundsTest, OnlyEnabledPlainRenderersCountTowardsTheBox) {
    struct Case {
        const char* name;
        void (*make)(Engine::MeshRenderer* probe, GameObject* parent);
        bool counts;
    };
    const Case cases[] = {
        {"plain mesh", [](Engine::MeshRenderer*, GameObject*) {}, true},
        {"disabled", [](Engine::MeshRenderer* r, GameObject*) { r->SetEnabled(false); }, false},
        {"beside a text mesh", [](Engine::MeshRenderer* r, GameObject*) { r->gameObject()->AddComponent<Engine::TextMesh>(); }, false},
        {"beside a trail", [](Engine::MeshRenderer* r, GameObject*) { r->gameObject()->AddComponent<Engine::TrailRenderer>(); }, false},
        {"inactive", [](Engine::MeshRenderer* r, GameObject*) { r->gameObject()->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Object("parent", {0, 0, 0});
        Engine::MeshRenderer* probe = Drawn(parent, {10, 0, 0}, {2, 2, 2});
        c.make(probe, parent);
        const Bounds box = EngineHelper::CalculateBoundsRecursively(parent->transform());
        // The parent's own position is always in the box. A counted probe covers x 9 to 11 and
        // gives 11; one left out leaves just the point at 0.
        EXPECT_FLOAT_EQ(box.max().x, c.counts ? 11 : 0);
    }
    // The two effects stand on opposite sides, so counting either one would give the box a size.
    GameObject* parent = Object("effects", {0, 0, 0});
    Drawn<Engine::ParticleSystemRenderer>(parent, {10, 0, 0}, {2, 2, 2});
    Drawn<Engine::TrailRenderer>(parent, {-10, 0, 0}, {2, 2, 2});
    EXPECT_EQ(EngineHelper::CalculateBoundsRecursively(parent->transform()).size(), Vector3());
    Drawn(parent, {0, 0, 5}, {2, 2, 2})->gameObject()->SetActive(false);
    // With true, inactive objects count too: the mesh at z 5 reaches from 4 to 6. The effects
    // reach no further than z 1, so they could not produce this value.
    EXPECT_FLOAT_EQ(EngineHelper::CalculateBoundsRecursively(parent->transform(), true).max().z, 6);
    EXPECT_EQ(EngineHelper::CalculateBoundsRecursively(nullptr), Bounds());
}

TEST_F(EngineHelperBoundsTest, BoxFormsDifferInTheirStartAndTheirLayerFilter) {
    // Standing at x 10 keeps the two possible starting points apart: a box begun at the origin has
    // its minimum at 0, one begun at the parent at 10.
    GameObject* parent = Object("parent", {10, 0, 0});
    Drawn(parent, {12, 0, 0}, {2, 2, 2});                              // layer 0: x 11 to 13
    Drawn(parent, {20, 0, 0}, {2, 2, 2})->gameObject()->SetLayer(8);  // layer 8: x 19 to 21
    const Transform* t = parent->transform();

    // The box starts far away at 100 on purpose. A maximum of 21 afterwards shows that the old
    // contents are replaced, not extended.
    Bounds box({100, 100, 100}, {1, 1, 1});
    EXPECT_FLOAT_EQ(EngineHelper::CalculateBoundsRecursively(t, 1 << 8).min().x, 10);  // from the position
    EXPECT_FLOAT_EQ(EngineHelper::CalculateRecursively(box, t, false).min().x, 0);     // from the origin
    EXPECT_FLOAT_EQ(box.max().x, 21);                                                  // also set in place
    EXPECT_FLOAT_EQ(EngineHelper::CalculateRecursively(box, t, true).min().x, 10);
    // Masked and relative to the transform: layer 8 alone, moved by -10.
    EngineHelper::CalculateRecursively(box, t, 1 << 8, false);
    // Layer 8's 19 to 21 becomes 9 to 11 after the shift, and the minimum of 0 is the parent's own
    // position, 10 - 10.
    EXPECT_FLOAT_EQ(box.min().x, 0);
    EXPECT_FLOAT_EQ(box.max().x, 11);
    // Mask 1 selects layer 0. With true the box stays in world coordinates, so the maximum is 13,
    // not 3.
    EXPECT_FLOAT_EQ(EngineHelper::CalculateRecursively(box, t, 1, true).max().x, 13);
    // The additive form keeps what it is given: -5 stays the minimum while the content pushes the
    // maximum out to 21.
    Bounds start({-5, 0, 0}, {0, 0, 0});
    EngineHelper::CalculateBoundsRecursivelyAdditive(start, t);
    EXPECT_FLOAT_EQ(start.min().x, -5);
    EXPECT_FLOAT_EQ(start.max().x, 21);
}

TEST_F(EngineHelperBoundsTest, BoxesGoToLocalSpaceAndRandomPointsDrawXYZInOrder) {
    GameObject* o = Object("o", {10, 0, 0});
    // The box centre lies 3 above the object in world y. Undoing the quarter turn about z brings
    // that offset onto local x, hence (3, 0, 0).
    o->transform()->SetEulerAngles({0, 0, 90});
    const Bounds local = EngineHelper::TransformBounds(Bounds({10, 3, 0}, {2, 4, 6}), o->transform());
    ExpectBoundsNear(local.center, {3, 0, 0});
    // The size is not turned with the centre; swapping the axes would have given (4, 2, 6).
    ExpectBoundsNear(local.size(), {2, 4, 6});

    const Bounds box({0, 0, 0}, {2, 4, 6});
    Engine::Random::InitState(7);
    const Vector3 p = EngineHelper::RandomPointInsideBound(box);
    // Seeding again with the same number replays the sequence the helper drew from.
    Engine::Random::InitState(7);
    // Declarators in one declaration are evaluated from left to right, so x, y and z are drawn in
    // that order. Calls written as constructor arguments in parentheses would have no fixed order.
    const float x = Engine::Random::Range(-1.0f, 1.0f), y = Engine::Random::Range(-2.0f, 2.0f),
                z = Engine::Random::Range(-3.0f, 3.0f);
    EXPECT_EQ(p, Vector3(x, y, z));
    EXPECT_TRUE(box.Contains(p));
}

TEST_F(EngineHelperBoundsTest, CollidersAreFittedToTheMeshInTheObjectsLocalUnits) {
    auto make = [&](const char* name) {
        GameObject* o = Object(name, {1, 1, 1});
        o->transform()->SetLocalScale({2, 2, 2});
        // A mesh box of 4 x 2 x 6 in the world, centred 1 above the object.
        o->AddComponent<Engine::MeshRenderer>()->SetLocalBounds(Bounds({0, 0.5f, 0}, {2, 1, 3}));
        return o;
    };
    GameObject* cube = make("cube");
    auto* box = cube->AddComponent<Engine::BoxCollider>();
    EngineHelper::FitColliderWithMesh(cube);
    // The world size 4 x 2 x 6 divided by the scale of 2.
    ExpectBoundsNear(box->size(), {2, 1, 3});
    ExpectBoundsNear(box->center(), {0, 1, 0});

    GameObject* ball = make("ball");
    auto* sphere = ball->AddComponent<Engine::SphereCollider>();
    EngineHelper::FitColliderWithMesh(ball);
    // Half of the longest local side, 3.
    EXPECT_FLOAT_EQ(sphere->radius(), 1.5f);
    ExpectBoundsNear(sphere->center(), {0, 1, 0});

    GameObject* flat = make("flat");
    auto* square = flat->AddComponent<Engine::BoxCollider2D>();
    EngineHelper::FitColliderWithMesh(flat);
    EXPECT_EQ(square->size(), Engine::Vector2(2, 1));
    EXPECT_EQ(square->offset(), Engine::Vector2(0, 1));
    GameObject* disc = make("disc");
    auto* circle = disc->AddComponent<Engine::CircleCollider2D>();
    EngineHelper::FitColliderWithMesh(disc);
    // Only x and y count in 2D: half of the larger of 2 and 1. Including the depth of 3 would give
    // 1.5, as for the sphere.
    EXPECT_FLOAT_EQ(circle->radius(), 1);

    // Another 3D collider is left alone, and the 2D one is then not looked at.
    GameObject* capsule = make("capsule");
    capsule->AddComponent<CapsuleCollider>();
    auto* untouched = capsule->AddComponent<Engine::BoxCollider2D>();
    EngineHelper::FitColliderWithMesh(capsule);
    // Still the size it was created with; a fit would have made it (2, 1), as for `flat`.
    EXPECT_EQ(untouched->size(), Engine::Vector2(1, 1));
    // Without a mesh renderer nothing changes.
    auto* bare = Object("bare", {})->AddComponent<Engine::BoxCollider>();
    EngineHelper::FitColliderWithMesh(bare->gameObject());
    EXPECT_EQ(bare->size(), Vector3(1, 1, 1));
}
