// Transforms: rotations and Euler angles, local and world placement through parents,
// re-parenting with and without keeping the world placement, and lookups by name or path.

#include <cmath>
#include <functional>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/engine/Transform.h"
#include "platform/engine/internal/SceneVersions.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// Absolute, for each component. Near 350 neighbouring floats are about 3e-5 apart, so for large
// angles this leaves only a few steps of rounding.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Two rotations are the same when they turn every axis alike.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // Compares by the angle between the two and not by components, because q and -q turn
    // everything alike.
    EXPECT_NEAR(Quaternion::Angle(actual, expected), 0.0f, 0.05f);
}

// The first three checks fix which way a positive angle turns about each axis. The fourth fixes
// the order: with Y first, (0, 0, 1) would go to (1, 0, 0) and X would leave it there.
TEST(DegreesRotation, TurnsZThenXThenYAboutWorldAxes) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(1, 0, 0), {0, 0, -1});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3(0, 1, 0), {0, 0, 1});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
    // X before Y: (0, 0, 1) turned 90 about X is (0, -1, 0), which Y leaves alone.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3(0, 0, 1), {0, -1, 0});
    ExpectNear(Quaternion::AngleAxis(90, {0, 1, 0}) * Vector3(1, 0, 0), {0, 0, -1});
}

TEST(DegreesRotation, EulerAnglesComeBackInZeroTo360) {
    // Each X angle is within 90 degrees of level, 300 counting as -60. An X of 100 is the same
    // rotation as (80, 180, 180), so such a case need not come back as it was written.
    const Vector3 cases[] = {{30, 45, 60}, {0, 0, 0}, {10, 200, 350}, {80, 0, 0}, {300, 120, 15}};
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        ExpectNear(Quaternion::Euler(angles).eulerAngles(), angles);
    }
    // Negative angles read back as their positive equivalents.
    ExpectNear(Quaternion::Euler(-30, -90, 0).eulerAngles(), {330, 270, 0});
    // Straight down: the turn about Z folds into Y and the rotation is the same.
    const Quaternion down = Quaternion::Euler(90, 30, 20);
    // Compared as rotations, since the angles themselves are not unique here: with X at 90, (90,
    // 30, 20) and (90, 10, 0) are the same turn.
    ExpectSameRotation(Quaternion::Euler(down.eulerAngles()), down);
}

TEST(DegreesRotation, InverseAndNormalizeHandleAnyLength) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    // Scaling all four components keeps the rotation but makes the length 2, which Normalize has
    // to take out again.
    const Quaternion doubled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    ExpectSameRotation(Quaternion::Normalize(doubled), q);
    // A zero quaternion has no length to divide by; identity is the agreed answer instead of NaN.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
}

class TransformTest : public EngineTest {
protected:
    // Hangs the new object under the parent without keeping its world placement, so its local
    // values stay at their defaults whatever the parent's placement is. Without a parent it stays
    // a root.
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent != nullptr) t->SetParent(parent, false);
        return t;
    }
};

TEST_F(TransformTest, StartsAtTheOriginWithUnitScale) {
    Transform* t = Make("t");
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_EQ(t->localRotation(), Quaternion::identity());
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_EQ(t->gameObject()->transform(), t);
    // A component added later answers with the same Transform as its object, by pointer and not
    // just by value.
    EXPECT_EQ(t->gameObject()->AddComponent<Probe>()->transform(), t);
}

TEST_F(TransformTest, WorldPlacementCarriesEveryParentsPlacement) {
    Transform* parent = Make("parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    child->SetLocalScale({1, 3, 1});

    ExpectNear(child->position(), {1, 2, 1});  // (1, 2, 3) + turned (2, 0, 0)
    // Both turns are about Y, so they add up: 90 + 90.
    ExpectSameRotation(child->rotation(), Quaternion::Euler(0, 180, 0));
    ExpectNear(child->eulerAngles(), {0, 180, 0});
    // Scales multiply component by component: 2 * 1, 2 * 3, 2 * 1.
    ExpectNear(child->lossyScale(), {2, 6, 2});
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({1, 1, 1})), {1, 1, 1});

    // Setting world values finds the local ones that give them.
    child->SetPosition({5, 2, 3});
    // The way back through the parent: (5, 2, 3) - (1, 2, 3) is (4, 0, 0), the parent's 90 about Y
    // undone makes it (0, 0, 4), and its scale of 2 halves that.
    ExpectNear(child->localPosition(), {0, 0, 2});
    ExpectNear(child->position(), {5, 2, 3});
    child->SetEulerAngles({0, 0, 0});
    // The parent contributes 90, so the child needs -90 to face 0 in the world, which reads back
    // as 270.
    ExpectNear(child->localEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    Transform* parent = Make("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    Transform* kept = Make("kept");
    kept->SetLocalPosition({1, 1, 1});
    Transform* local = Make("local");
    local->SetLocalPosition({1, 1, 1});

    // SetParent keeps the world placement unless told otherwise, so the local values are the ones
    // that have to change.
    kept->SetParent(parent);
    ExpectNear(kept->position(), {1, 1, 1});
    ExpectSameRotation(kept->rotation(), Quaternion::identity());
    ExpectNear(kept->lossyScale(), {1, 1, 1});
    // The world scale of 1 divided by the parent's 2.
    ExpectNear(kept->localScale(), {0.5f, 0.5f, 0.5f});

    local->SetParent(parent, false);
    EXPECT_EQ(local->localPosition(), Vector3(1, 1, 1));
    // The local (1, 1, 1) doubled is (2, 2, 2), and 90 about Z turns that into (-2, 2, 2).
    ExpectNear(local->position(), {8, 2, 2});  // (10, 0, 0) + turned (2, 2, 2)

    // Back to the root: the world placement becomes the local one.
    kept->SetParent(nullptr);
    EXPECT_EQ(kept->parent(), nullptr);
    ExpectNear(kept->localPosition(), {1, 1, 1});
    ExpectNear(kept->localScale(), {1, 1, 1});
    // The child that left no longer counts, and the remaining one moves up to index 0 although it
    // was added second.
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->GetChild(0), local);
}

TEST_F(TransformTest, AParentScaledToZeroKeepsTheLocalScale) {
    Transform* flat = Make("flat");
    flat->SetLocalScale({0, 1, 1});
    Transform* t = Make("t");
    t->SetLocalScale({3, 3, 3});
    // Keeping the world scale would mean dividing 3 by the parent's 0 along x. No local scale can
    // do that, so the old one has to survive with finite numbers.
    t->SetParent(flat);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    // b already hangs under a, so this would close a loop in which a walk up the parents never
    // ends. The next line is the shortest such loop.
    EXPECT_THROW(a->SetParent(b), Base::ArgumentException);
    EXPECT_THROW(a->SetParent(a), Base::ArgumentException);
    // The refused calls leave the hierarchy as it was.
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, FindTakesANameOrAPathOfNamesActiveOrNot) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", a);
    Transform* c = Make("c", b);
    Transform* secondA = Make("a", root);
    // Switched off before the lookups, so those through a show that an inactive object is still
    // found and still passed through.
    a->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("a"), a);  // the first of that name
    EXPECT_EQ(root->Find("a/b/c"), c);
    EXPECT_EQ(a->Find("b"), b);
    EXPECT_EQ(root->Find("b"), nullptr);  // only direct children by name
    // The first name matches and the second does not: a path that fails partway gives null, not
    // the last object reached.
    EXPECT_EQ(root->Find("a/x"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(c->root(), root);
    // Indexes count from 0 and include the inactive sibling in front.
    EXPECT_EQ(secondA->GetSiblingIndex(), 1);
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(c));
}

TEST_F(TransformTest, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUpright) {
    // Mixes unit and longer directions, and includes straight up and straight down, where the
    // direction is parallel to the up axis and cannot fix the turn about itself.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-3, 0, 4}, {1, 2, 3}, {0, 1, 0}, {0, -5, 0}};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3(0, 0, 1), d / d.magnitude());
        const Vector3 up = q * Vector3(0, 1, 0);
        EXPECT_NEAR(Vector3::Dot(up, d / d.magnitude()), 0, 1e-5);
        // Looking straight up or down leaves the up vector level, with y at 0, so only the other
        // directions can be checked for being upright.
        if (d.x != 0 || d.z != 0) {
            EXPECT_GT(up.y, 0);  // not upside down
        }
    }
    // No direction to look in, so no turn.
    ExpectSameRotation(Quaternion::LookRotation({0, 0, 0}), Quaternion::identity());
}

TEST_F(TransformTest, ForwardIsSetInTheWorldUnderATurnedParentAndRotateTurnsAboutAnAxis) {
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child")->transform();
    child->SetParent(parent);
    // The parent turns after the child was hung under it, so the child is carried along and its
    // local and world directions differ from here on.
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    // Two units long, to show that only the direction counts. Taken as a local direction it would
    // come out as (-1, 0, 0) in the world.
    child->SetForward({0, 0, -2});
    ExpectNear(child->forward(), {0, 0, -1});
    ExpectNear(child->up(), {0, 1, 0});
    child->SetForward({0, 0, 0});  // leaves it as it is
    ExpectNear(child->forward(), {0, 0, -1});

    child->Rotate({0, 1, 0}, 90, Space::World);
    ExpectNear(child->forward(), {-1, 0, 0});
    // Without a Space argument the axis is the child's own. About the world's Z axis, forward
    // would have been swung away from (-1, 0, 0).
    child->Rotate({0, 0, 1}, 45);  // about its own forward: forward stays
    ExpectNear(child->forward(), {-1, 0, 0});
    // Before this turn right was (0, 0, 1) and up was (0, 1, 0); 45 degrees puts right halfway
    // between them.
    ExpectNear(child->right(), Vector3(0, 1, 1) / std::sqrt(2.0f));  // right turned toward up
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetUprightAndIgnoresItsOwnPosition) {
    Transform* looker = GameObject::Create("looker")->transform();
    Transform* target = GameObject::Create("target")->transform();
    looker->SetPosition({1, 0, 1});
    // Forward is the target minus the looker, made unit length: (1, 3, 5) - (1, 0, 1) is (0, 3,
    // 4), which divided by 5 gives (0, 0.6, 0.8).
    const struct {
        Vector3 at, forward;
    } cases[] = {{{1, 0, 5}, {0, 0, 1}}, {{-2, 0, 1}, {-1, 0, 0}}, {{1, 3, 5}, {0, 0.6f, 0.8f}}};
    for (const auto& c : cases) {
        target->SetPosition(c.at);
        looker->LookAt(*target);
        ExpectNear(looker->forward(), c.forward);
        EXPECT_GT(looker->up().y, 0);
    }
    looker->LookAt(looker->position());  // no direction: the rotation stays
    // This is the forward of the last case above, so that case has to stay last or this value has
    // to change with it.
    ExpectNear(looker->forward(), {0, 0.6f, 0.8f});
}

// World values asked before a change above follow it: after each change, the objects of a
// hierarchy whose world values were all asked before give exactly (to the bit) what a twin
// hierarchy never asked before the same change gives.
TEST_F(TransformTest, WorldValuesAskedBeforeAChangeAboveGiveWhatATwinNeverAskedGives) {
    struct Case {
        const char* name;
        // Receives the objects of whichever tree is being changed, so the same change can run on
        // both. leaf hangs under middle and middle under top; other is a separate root.
        std::function<void(Transform& top, Transform& middle, Transform& leaf, Transform& other)> change;
    };
    const Case cases[] = {
        {"top moved", [](Transform& t, Transform&, Transform&, Transform&) { t.SetLocalPosition({4, 0, -1}); }},
        {"top turned", [](Transform& t, Transform&, Transform&, Transform&) { t.SetLocalEulerAngles({0, 75, 5}); }},
        {"top placed in the world", [](Transform& t, Transform&, Transform&, Transform&) {
             t.SetPositionAndRotation({2, 2, 2}, Quaternion::Euler(5, 6, 7));
         }},
        {"middle scaled", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalScale({0.5f, 1, 4}); }},
        {"middle turned", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalRotation(Quaternion::Euler(0, 0, 45)); }},
        {"middle turned about an axis in the world", [](Transform&, Transform& m, Transform&, Transform&) {
             m.Rotate({0, 1, 0}, 33, Space::World);
         }},
        {"middle moved in the world", [](Transform&, Transform& m, Transform&, Transform&) { m.SetPosition({-1, 5, 2}); }},
        {"leaf hung under the top, keeping its place", [](Transform& t, Transform&, Transform& l, Transform&) { l.SetParent(&t); }},
        {"leaf hung under the top", [](Transform& t, Transform&, Transform& l, Transform&) { l.SetParent(&t, false); }},
        {"middle hung elsewhere", [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, false); }},
        {"middle made a root", [](Transform&, Transform& m, Transform&, Transform&) { m.SetParent(nullptr, false); }},
        {"other moved, then middle hung under it", [](Transform&, Transform& m, Transform&, Transform& o) {
             // A change on each side of the re-parenting: the world placement kept by SetParent
             // must use the new position of other, and the later turn must reach middle and leaf
             // through their new parent.
             o.SetLocalPosition({0, 0, 9});
             m.SetParent(&o);
             o.SetLocalEulerAngles({0, 90, 0});
         }},
    };
    struct Tree {
        Transform *top, *middle, *leaf, *other;
    };
    // Gives every tree the same starting values, set in the same order, so that any difference
    // between two trees comes from what was asked in between. The values are local ones, so
    // building asks no world value directly.
    const auto build = [this] {
        Tree tree{Make("top"), nullptr, nullptr, Make("other")};
        tree.middle = Make("middle", tree.top);
        tree.leaf = Make("leaf", tree.middle);
        tree.top->SetLocalPosition({1, 2, 3});
        tree.top->SetLocalEulerAngles({0, 30, 0});
        tree.top->SetLocalScale({2, 2, 2});
        tree.middle->SetLocalPosition({0, 1, 0});
        tree.middle->SetLocalEulerAngles({10, 0, 0});
        tree.middle->SetLocalScale({1, 3, 1});
        tree.leaf->SetLocalPosition({1, 0, 0});
        tree.leaf->SetLocalEulerAngles({0, 0, 20});
        tree.other->SetLocalPosition({-3, 0, 0});
        tree.other->SetLocalScale({1, 2, 1});
        return tree;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        const Tree asked = build();
        // The results are thrown away; the point is that each world value has been worked out once
        // before the change.
        for (const Transform* t : {asked.top, asked.middle, asked.leaf, asked.other})
            (void)t->position(), (void)t->rotation(), (void)t->lossyScale();
        c.change(*asked.top, *asked.middle, *asked.leaf, *asked.other);
        // Built only now and changed before its values are compared, so the twin's world values
        // are not asked here ahead of its change.
        const Tree twin = build();
        c.change(*twin.top, *twin.middle, *twin.leaf, *twin.other);
        // All four objects are compared, including those a change should not reach, so a value
        // wrongly altered shows as well as one left stale.
        const std::pair<const Transform*, const Transform*> pairs[] = {
            {asked.top, twin.top}, {asked.middle, twin.middle}, {asked.leaf, twin.leaf}, {asked.other, twin.other}};
        for (const auto& [a, b] : pairs) {
            SCOPED_TRACE(a->name());
            EXPECT_EQ(a->position(), b->position());
            EXPECT_EQ(a->rotation(), b->rotation());
            EXPECT_EQ(a->lossyScale(), b->lossyScale());
        }
    }
}

// A set that leaves the local value as it was, to the bit, is no move: the physics hears of
// nothing and the world values stay. One that changes a single bit (the sign of a zero) is
// a move.
TEST_F(TransformTest, SettingTheValueItAlreadyHasIsNoMove) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> set;
        // Sets a slightly different value through the same setter, to show that the check for
        // equal values does not swallow real changes.
        std::function<void(Transform&)> setOther;
    };
    // In the first case 0 and -0.0f differ, yet they are equal under an ordinary float comparison,
    // so only a comparison of bits tells them apart.
    const Case cases[] = {
        {"local position", [](Transform& t) { t.SetLocalPosition({1, 0, 2}); },
         [](Transform& t) { t.SetLocalPosition({1, -0.0f, 2}); }},
        {"local rotation", [](Transform& t) { t.SetLocalRotation(Quaternion::Euler(0, 30, 0)); },
         [](Transform& t) { t.SetLocalRotation(Quaternion::Euler(0, 31, 0)); }},
        {"local Euler angles", [](Transform& t) { t.SetLocalEulerAngles({0, 30, 0}); },
         [](Transform& t) { t.SetLocalEulerAngles({0, 30.5f, 0}); }},
        {"local scale", [](Transform& t) { t.SetLocalScale({2, 2, 2}); }, [](Transform& t) { t.SetLocalScale({2, 2, 2.5f}); }},
        {"world position", [](Transform& t) { t.SetPosition({1, 0, 2}); }, [](Transform& t) { t.SetPosition({1, 0, 2.5f}); }},
        {"world rotation", [](Transform& t) { t.SetRotation(Quaternion::Euler(0, 30, 0)); },
         [](Transform& t) { t.SetRotation(Quaternion::Euler(0, 30, 1)); }},
        {"world position and rotation", [](Transform& t) { t.SetPositionAndRotation({1, 0, 2}, Quaternion::Euler(0, 30, 0)); },
         [](Transform& t) { t.SetPositionAndRotation({1, 0, 2}, Quaternion::Euler(0, 30, 1)); }},
    };
    // A reference, so every use below reads the current count. It is taken once for all cases, and
    // so relies on the counter staying in place across Runtime::Reset.
    const std::uint64_t& geometry = Internal::SceneVersionsNow().geometry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        Transform* parent = Make("parent");
        // With the parent moved and turned, the world setters have to work back to local values,
        // and doing so twice must give the same bits.
        parent->SetLocalPosition({3, 1, -2});
        parent->SetLocalEulerAngles({0, 40, 0});
        Transform* t = Make("t", parent);
        Transform* child = Make("child", t);
        // Set off from t, so that moves, turns about Y and scaling of t show in the child's
        // position.
        child->SetLocalPosition({0, 0, 1});
        c.set(*t);
        const Vector3 seen = child->position();
        // Read after the first set, which may itself count as a move; only the repeat has to leave
        // the count alone.
        const std::uint64_t before = geometry;
        c.set(*t);
        EXPECT_EQ(geometry, before);
        EXPECT_EQ(child->position(), seen);
        c.setOther(*t);
        // Only growth is required: a setter may raise the count by more than one.
        EXPECT_GT(geometry, before);
    }
}

}  // namespace
}  // namespace EngineTests
