// Collider lookups into shared lists, the touch record, the hit ordering and the custom
// screen ray.

#include <algorithm>
#include <cmath>

#include "framework/util/EngineHelper.h"
#include "framework/util/GetComponentHelper.h"
#include "framework/util/RaycastHitComparer.h"
#include "framework/util/TouchInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SphereCollider.h"
#include "testing/CountingAllocator.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Vector3;
using Framework::GetComponentHelper;

namespace {

// Exercises lookups that return a shared list by reference, so the tests build small object trees
// and check both what a call returns and what it leaves in that list. The nearest-ancestor search,
// the touch record, the hit comparer and the custom screen ray are checked on their own, the last
// one against the engine camera's result. Scene objects, frames and game time come from the base
// fixture. The screen size is engine state that the ray test changes and sets back itself.
class ColliderLookupTest : public UpdateLoopTests::UpdateLoopTest {};

TEST_F(ColliderLookupTest, LookupsFillTheSharedListsWithTheActiveSubtreesColliders) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    GameObject* hidden = GameObject::Create("hidden");
    child->SetParent(root);
    hidden->SetParent(root);
    auto* own = root->AddComponent<BoxCollider>();
    auto* below = child->AddComponent<BoxCollider>();
    hidden->AddComponent<BoxCollider>();
    // The inactive child keeps its box, so the exact list comparison below fails if inactive
    // objects are searched.
    hidden->SetActive(false);

    // Binding a reference matters here: the list is the shared one, so its contents change under
    // this name with the next box lookup. A caller that needs the result for longer has to copy
    // it.
    auto& list = GetComponentHelper::GetComponentsInChildren_BoxCollider(root);
    EXPECT_EQ(&list, &GetComponentHelper::BoxCollider_list());
    EXPECT_EQ(list, (std::vector<BoxCollider*>{own, below}));
    EXPECT_EQ(GetComponentHelper::GetComponent_BoxCollider(child->transform()), below);
    EXPECT_EQ(list, (std::vector<BoxCollider*>{below}));  // refilled by the next lookup
    // The box is found through the base type, so this lookup accepts derived colliders too.
    EXPECT_EQ(GetComponentHelper::GetComponent_Collider(root), own);
    EXPECT_EQ(GetComponentHelper::GetComponent_Collider(GameObject::Create("bare")), nullptr);
    // The cast picks the GameObject overload, since a Transform pointer is accepted as well.
    EXPECT_EQ(GetComponentHelper::GetComponent_BoxCollider(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(GetComponentHelper::GetComponentsInChildren_BoxCollider(nullptr).empty());
}

TEST_F(ColliderLookupTest, RefillingTheSharedBoxListAllocatesNothingOnceWarm) {
    GameObject* root = GameObject::Create("root");
    GameObject* last = root;
    for (int i = 0; i < 5; ++i) {  // a chain of five boxes below the root
        GameObject* child = GameObject::Create("child");
        child->SetParent(last);
        child->AddComponent<BoxCollider>();
        last = child;
    }
    GetComponentHelper::GetComponentsInChildren_BoxCollider(root);  // the list grows once
    std::size_t found = 0;
    // The count is taken after the warm-up call, so growth of the list to five entries isn't
    // charged to the loop.
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (int i = 0; i < 10; ++i) {
        // The root has no box of its own. Each pass adds 5 boxes from the root, 1 for the single
        // lookup and 5 from the first child, whose own box counts: 11 a pass, 110 in ten.
        found += GetComponentHelper::GetComponentsInChildren_BoxCollider(root).size();
        found += GetComponentHelper::GetComponent_BoxCollider(root->GetChild(0)) != nullptr ? 1 : 0;
        found += GetComponentHelper::GetComponentsInChildren_BoxCollider(root->GetChild(0)).size();
    }
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
    EXPECT_EQ(found, 10u * (5 + 1 + 5));
    // Copying the five pointers needs one allocation, which shows that the zero above isn't just a
    // counter standing still.
    const std::vector<BoxCollider*> copy = GetComponentHelper::BoxCollider_list();  // the counter does count
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 1u);
}

TEST_F(ColliderLookupTest, FindInParentsWalksUpToTheFirstAncestorWithThatCollider) {
    GameObject* grandparent = GameObject::Create("grandparent");
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    parent->SetParent(grandparent);
    child->SetParent(parent);
    auto* box = grandparent->AddComponent<BoxCollider>();
    EXPECT_EQ(GetComponentHelper::FindInParents_Collider(child->transform()), box);
    auto* sphere = parent->AddComponent<Engine::SphereCollider>();
    // The sphere on the parent is nearer than the box, so the search for any collider stops there,
    // while the box search below passes over it and reaches the grandparent.
    EXPECT_EQ(GetComponentHelper::FindInParents_Collider(child->transform()), sphere);
    EXPECT_EQ(GetComponentHelper::FindInParents_BoxCollider(child->transform()), box);
    EXPECT_EQ(GetComponentHelper::FindInParents_BoxCollider(GameObject::Create("alone")->transform()), nullptr);
    EXPECT_EQ(GetComponentHelper::FindInParents_Collider(nullptr), nullptr);
}

TEST_F(ColliderLookupTest, ATouchMeasuresItsDurationInScaledGameTime) {
    Frames(2);
    // The start time is taken at construction. The six frames that follow add up to 1.5, or 0.25 a
    // frame, and the two earlier ones must not count.
    Framework::TouchInfo touch({10, 20, 0});
    EXPECT_EQ(touch.StartPos, touch.CurrentPos);
    EXPECT_EQ(touch.TouchPhase, Engine::TouchPhase::Began);
    Frames(6);
    EXPECT_FLOAT_EQ(touch.TouchDuration(), 1.5f);
    // Only the position is carried over from the engine's touch: the record starts in phase Began
    // although the touch is in phase Moved.
    const Framework::TouchInfo fromEngine(Engine::Touch(3, {7, 8}, Engine::TouchPhase::Moved));
    EXPECT_EQ(fromEngine.StartPos, Vector3(7, 8, 0));
    EXPECT_EQ(fromEngine.CurrentPos, Vector3(7, 8, 0));
    EXPECT_EQ(fromEngine.TouchPhase, Engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(fromEngine.StartTime, Engine::Time::time());
}

TEST_F(ColliderLookupTest, HitsCompareByDistanceAndAHitWithoutColliderIsAlwaysLess) {
    BoxCollider* box = GameObject::Create("box")->AddComponent<BoxCollider>();
    auto hit = [&](float distance, bool withCollider = true) {
        Engine::RaycastHit h;
        h.distance = distance;
        h.collider = withCollider ? box : nullptr;
        return h;
    };
    struct Case {
        Engine::RaycastHit a, b;
        int expected;
    };
    // With colliders on both sides the distance decides. If either side lacks one the result is -1
    // in both argument orders, even for distance 5 against 1.
    const Case cases[] = {
        {hit(2), hit(5), -1}, {hit(5), hit(2), 1}, {hit(3), hit(3), 0},
        {hit(1, false), hit(5), -1}, {hit(5), hit(1, false), -1}, {hit(1, false), hit(1, false), -1},
    };
    const Framework::RaycastHitComparer comparer;
    for (const Case& c : cases)
        EXPECT_EQ(comparer.Compare(c.a, c.b), c.expected) << c.a.distance << " vs " << c.b.distance;
    // All three hits have a collider, so they are ordered by distance alone, as std::sort needs a
    // consistent order.
    std::vector<Engine::RaycastHit> hits = {hit(4), hit(1), hit(3)};
    std::sort(hits.begin(), hits.end(), comparer);
    EXPECT_EQ(hits[0].distance, 1);
    EXPECT_EQ(hits[2].distance, 4);
}

TEST_F(ColliderLookupTest, TheCustomScreenRayMatchesTheCamerasOwn) {
    Engine::Screen::SetSize(800, 600);
    auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition({1, 2, -10});
    camera->transform()->SetEulerAngles({10, 20, 0});
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        // The points are the screen centre, a corner with a non-zero z, and one that is off centre
        // on both axes, so a swapped or mirrored axis would show.
        for (const Vector3 screen : {Vector3(400, 300, 0), Vector3(0, 0, 5), Vector3(700, 100, 0)}) {
            const Engine::Ray ours = Framework::EngineHelper::CustomScreenPointToRay(camera, screen);
            const Engine::Ray engine = camera->ScreenPointToRay(screen);
            EXPECT_NEAR((ours.origin - engine.origin).magnitude(), 0, 1e-3f);
            EXPECT_NEAR((ours.direction - engine.direction).magnitude(), 0, 1e-4f);
            EXPECT_NEAR(ours.direction.magnitude(), 1, 1e-5f);
        }
    }
    // The camera is still orthographic from the last pass of the loop. Half of 800 by 600 is the
    // centre, whose ray must run along the camera's forward axis.
    const Engine::Ray centre = Framework::EngineHelper::CustomScreenPointToRay(camera, {400, 300, 0});
    const Vector3 forward = camera->transform()->rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR((centre.direction - forward).magnitude(), 0, 1e-4f);
    // Without a camera the ray has a zero direction, not a unit one, so callers can't rely on its
    // length.
    EXPECT_EQ(Framework::EngineHelper::CustomScreenPointToRay(nullptr, {1, 1, 0}).direction, Vector3());
    Engine::Screen::SetSize(1920, 1080);
}

}  // namespace
