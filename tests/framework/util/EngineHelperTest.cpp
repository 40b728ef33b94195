// Engine-object functions: instantiation and destruction, component copies, hierarchy
// searches and transform functions.

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/util/EngineHelper.h"
#include "platform/engine/Application.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Framework::EngineHelper;

namespace {

// A component described to the type registry, with fields, properties and one property
// that fails to read.
class Stats : public Engine::Component {
public:
    // Registered as a field, so GetCopyOf reaches it through the member pointer.
    int hp = 0;
    std::string label;
    // Only the property is registered, not `_speed`, so a copy has to go through this getter and
    // SetSpeed.
    int Speed() const { return _speed; }
    void SetSpeed(int value) { _speed = value; }
    // Having a setter as well makes this a property that could be copied, so the copy does try to
    // read it and has to get past the exception.
    int Broken() const { throw std::runtime_error("unreadable"); }
    void SetBroken(int) {}
    // Neither accessor is registered. They let the test write and read the private field that the
    // copy reaches by itself.
    int secret() const { return _secret; }
    void SetSecret(int value) { _secret = value; }

    // Broken comes before Speed, so a copy that gave up at the first failure in this order would
    // leave the target's Speed at 0. Private() stands directly before the `_secret` field it
    // applies to.
    static void Reflect(Framework::TypeBuilder<Stats>& type) {
        type.Name("EngineHelperTests", "Stats")
            .Field("hp", &Stats::hp)
            .Field("label", &Stats::label)
            .Property("Broken", &Stats::Broken, &Stats::SetBroken)
            .Property("Speed", &Stats::Speed, &Stats::SetSpeed)
            .Private()
            .Field("_secret", &Stats::_secret);
    }

private:
    int _speed = 0;
    int _secret = 0;
};

// Adds no members, so it differs from Stats by run-time type alone, which is what the GetCopyOf
// test needs.
class MoreStats : public Stats {};

// Carries no data: the searches compare the component pointers themselves.
class Tag : public Engine::Component {};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class EngineHelperTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // A scene object under `parent` (a root for nullptr) keeping its local placement.
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        // With false the local placement is kept, so a new child sits at its parent's origin and
        // moves with it when the parent is placed later.
        if (parent != nullptr) t->SetParent(parent, false);
        return t;
    }
    // Names in a failure message say more than addresses, and the order is kept for comparison.
    // The entries are dereferenced, so the list must not hold nullptr.
    static std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
        std::vector<std::string> names;
        for (const Transform* t : transforms) names.push_back(t->name());
        return names;
    }
};

// ---- Play mode and instantiation ----------------------------------------------------------

TEST_F(EngineHelperTest, PlaysInABuildAndInTheEditorOnlyWhilePlaying) {
    // A build counts as playing. The next two calls switch to an editor that is not playing, the
    // state that must give false.
    EXPECT_TRUE(EngineHelper::IsPlayingInEditorOrInBuild());
    Engine::Application::SetIsEditor(true);
    Engine::Application::SetIsPlaying(false);
    EXPECT_FALSE(EngineHelper::IsPlayingInEditorOrInBuild());
}

TEST_F(EngineHelperTest, InstantiatePrefabCloneKeepsTheTemplatesNameAndPlacesTheClone) {
    GameObject* crate = GameObject::CreateTemplate("Crate");
    Transform* parent = Make("parent");
    // Moving the parent off the origin separates world from local placement in the checks below.
    parent->SetLocalPosition({10, 0, 0});
    std::vector<GameObject*> list;

    GameObject* clone =
        EngineHelper::InstantiatePrefabClone(crate, parent, list, {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Crate");
    EXPECT_EQ(clone->parent(), parent->gameObject());
    // The position is a world position: relative to the parent at x 10 it would have come out at x
    // 11.
    ExpectNear(clone->transform()->position(), {1, 2, 3});
    EXPECT_EQ(list, std::vector<GameObject*>{clone});
    EXPECT_FALSE(clone->isTemplate());

    // Without a prefab nothing is created and the list is not touched, so its size stays 1.
    EXPECT_EQ(EngineHelper::InstantiatePrefabClone(nullptr, parent, list), nullptr);
    EXPECT_EQ(list.size(), 1u);
    // Left out, the position is the world origin, even under a parent at x 10.
    ExpectNear(EngineHelper::InstantiatePrefabClone(crate, parent)->transform()->position(), {0, 0, 0});
}

TEST_F(EngineHelperTest, DestroyChildrenTakesEveryChildAndDestroySafelyIgnoresTheDestroyed) {
    Transform* box = Make("box");
    for (const char* name : {"a", "b", "c"}) Make(name, box);
    EngineHelper::DestroyChildren(box);
    // Destruction is completed by the next frame. Until then the child can still be reached
    // through its parent, but already counts as null.
    EXPECT_TRUE(EngineHelper::IsNull(box->GetChild(0)->gameObject()));
    EXPECT_FALSE(EngineHelper::IsNull(box->gameObject()));
    EngineHelper::DestroySafely(box->GetChild(0)->gameObject());  // a second destroy: nothing
    EngineHelper::DestroySafely(nullptr);
    // The frame removes the destroyed children from the parent, so childCount is checked only
    // after it.
    Frame();
    EXPECT_EQ(box->childCount(), 0);

    Make("d", box);
    EngineHelper::Clear(box);
    // Added after Clear but before the frame, these objects survive: Clear takes the children
    // present when it is called.
    Make("e", Make("inner", box));
    Frame();
    EXPECT_EQ(Names({box->GetChild(0)}), std::vector<std::string>{"inner"});
    EngineHelper::DestroyChildren(box->gameObject());
    Frame();
    EXPECT_EQ(box->childCount(), 0);
    // A null pointer and an empty handle count as null, just as a destroyed object does.
    EXPECT_TRUE(EngineHelper::IsNull(static_cast<const Engine::Object*>(nullptr)));
    EXPECT_TRUE(EngineHelper::IsNull(Engine::Handle<GameObject>()));
}

// ---- Components -----------------------------------------------------------------------

TEST_F(EngineHelperTest, GetCopyOfCopiesDeclaredPropertiesAndFieldsAndSkipsFailingProperties) {
    GameObject* go = GameObject::Create("go");
    Stats* model = go->AddComponent<Stats>();
    model->hp = 7;
    model->label = "elite";
    model->SetSpeed(3);
    model->SetSecret(42);
    Stats* target = GameObject::Create("target")->AddComponent<Stats>();

    EXPECT_EQ(EngineHelper::GetCopyOf(target, model), target);
    EXPECT_EQ(target->hp, 7);
    EXPECT_EQ(target->label, "elite");
    // Speed arrives although Broken, registered before it, threw while being read.
    EXPECT_EQ(target->Speed(), 3);
    EXPECT_EQ(target->secret(), 42);

    // Different run-time types: none, and nothing copied.
    MoreStats* other = GameObject::Create("other")->AddComponent<MoreStats>();
    // The template argument is written out because the two pointers have different types. Both are
    // handled as Stats, so the refusal comes from comparing the run-time types.
    EXPECT_EQ(EngineHelper::GetCopyOf<Stats>(target, other), nullptr);
    EXPECT_EQ(EngineHelper::GetCopyOf<Stats>(target, nullptr), nullptr);
}

// The model matters only when a component has to be created; one that is already there is returned
// with its own values.
TEST_F(EngineHelperTest, AddAndGetOrAddComponentCopyTheModelOnlyIntoANewComponent) {
    Stats* model = GameObject::Create("model")->AddComponent<Stats>();
    model->hp = 9;
    GameObject* fresh = GameObject::Create("fresh");
    Stats* added = EngineHelper::AddComponent(fresh, model);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->hp, 9);

    GameObject* holder = GameObject::Create("holder");
    Stats* present = holder->AddComponent<Stats>();
    EXPECT_EQ(EngineHelper::GetOrAddComponent(holder, model), present);
    // Still 0 and not the model's 9, since the component existed before the call.
    EXPECT_EQ(present->hp, 0);
    // `fresh` received its component from AddComponent above, so the same one comes back and no
    // second is added.
    EXPECT_EQ(EngineHelper::GetOrAddComponent(fresh, model), added);
    EXPECT_EQ(EngineHelper::AddComponent<Stats>(nullptr, model), nullptr);
}

TEST_F(EngineHelperTest, GetAllComponentsWalksTheActiveHierarchiesOfTheSceneRoots) {
    // Three roots' worth of traps: `off` is inactive and the template belongs to no scene, so
    // neither Tag is listed. The rest come root by root, with the nested `b` before the second
    // root's `c`.
    Transform* first = Make("first");
    Tag* a = first->gameObject()->AddComponent<Tag>();
    Transform* off = Make("off", first);
    off->gameObject()->AddComponent<Tag>();
    off->gameObject()->SetActive(false);
    Tag* b = Make("deep", Make("mid", first))->gameObject()->AddComponent<Tag>();
    Tag* c = Make("second")->gameObject()->AddComponent<Tag>();
    GameObject::CreateTemplate("prefab")->AddComponent<Tag>();

    EXPECT_EQ(EngineHelper::GetAllComponents<Tag>(Engine::SceneManager::GetActiveScene()),
              (std::vector<Tag*>{a, b, c}));
    // A default-made scene has no roots to walk, so the result is empty.
    EXPECT_TRUE(EngineHelper::GetAllComponents<Tag>(Engine::Scene()).empty());
}

// ---- Hierarchy search -----------------------------------------------------------------

TEST_F(EngineHelperTest, GetFullPathJoinsTheNamesFromTheRoot) {
    // The innermost Make runs first, so A is the root, B its child and C the grandchild.
    Transform* c = Make("C", Make("B", Make("A")));
    EXPECT_EQ(EngineHelper::GetFullPath(c->gameObject()), "A/B/C");
    // A root's path is its bare name, with no leading slash.
    EXPECT_EQ(EngineHelper::GetFullPath(c->root()->gameObject()), "A");
}

TEST_F(EngineHelperTest, FindGameObjectTakesLiveObjectsWithoutHideFlagsActiveOrNot) {
    // Five objects share the exact name "Lamp" less one: the hidden and the destroyed one must be
    // passed over, the inactive and the nested one found.
    GameObject* hidden = GameObject::Create("Lamp");
    hidden->SetHideFlags(Engine::HideFlags::HideInHierarchy);
    GameObject* inactive = GameObject::Create("Lamp");
    inactive->SetActive(false);
    GameObject* doomed = GameObject::Create("Lamp");
    // No frame follows, so the object still exists but is marked as destroyed, and the search has
    // to check for that.
    Engine::Object::Destroy(doomed);
    GameObject* lamp = Make("Lamp", Make("room"))->gameObject();

    EXPECT_EQ(EngineHelper::FindGameObject("Lamp"), inactive);
    EXPECT_EQ(EngineHelper::FindGameObjects("Lamp"), (std::vector<GameObject*>{inactive, lamp}));
    // The whole name is compared with regard to case.
    EXPECT_EQ(EngineHelper::FindGameObject("lamp"), nullptr);
    EXPECT_TRUE(EngineHelper::FindGameObjects("none").empty());
}

TEST_F(EngineHelperTest, DirectChildSearchesByEqualOrContainedName) {
    Transform* root = Make("root");
    Make("DoorLeft", root);
    Make("Window", root);
    Make("doorRight", root);
    // This door is a grandchild of root, so none of the direct-child searches below may return it.
    Make("Door", Make("Wall", root));

    // Containment ignores case, and the first match in child order wins.
    EXPECT_EQ(EngineHelper::FindChildContaining(root, "DOOR")->name(), "DoorLeft");
    EXPECT_EQ(Names(EngineHelper::FindChildrenContaining(root, "door")),
              (std::vector<std::string>{"DoorLeft", "doorRight"}));
    EXPECT_EQ(Names(EngineHelper::FindChildren(root, "Window")), std::vector<std::string>{"Window"});
    EXPECT_TRUE(EngineHelper::FindChildren(root, "Door").empty());  // not a direct child
    EXPECT_EQ(EngineHelper::FindChildContaining(root, "roof"), nullptr);
    EXPECT_EQ(EngineHelper::FindChildContaining(nullptr, "x"), nullptr);
}

TEST_F(EngineHelperTest, FindChildRecursivelyByNameTriesThePathThenEachChildDepthFirst) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* target = Make("target", Make("a1", a));
    // This target is as deep as two levels, less than the one under a/a1, so the first check below
    // also rules out a breadth-first search.
    Make("target", Make("b", root));  // found later in depth-first order
    Transform* c = Make("c", target);

    EXPECT_EQ(EngineHelper::FindChildRecursively(root, "target"), target);
    // A name with a slash is tried as a path from the start transform first.
    EXPECT_EQ(EngineHelper::FindChildRecursively(root, "a/a1"), a->GetChild(0));
    // root has no direct child "target", so the path fails there. It is tried again from each
    // transform on the way down and succeeds from a1.
    EXPECT_EQ(EngineHelper::FindChildRecursively(root, "target/c"), c);  // a path below a child
    // The start transform is not a candidate in this form, unlike in the form that takes a list of
    // names.
    EXPECT_EQ(EngineHelper::FindChildRecursively(root, "root"), nullptr);
    EXPECT_EQ(EngineHelper::FindChildRecursively(root, "missing"), nullptr);
}

TEST_F(EngineHelperTest, FindChildRecursivelyByNamesGoesBreadthFirstFromTheTransformItself) {
    Transform* root = Make("root");
    Transform* deep = Make("x", Make("a", root));
    Transform* shallow = Make("y", root);
    shallow->gameObject()->SetActive(false);  // inactive objects are searched too
    const std::vector<std::string> xy{"x", "y"};
    const std::vector<std::string> self{"y", "root"};
    // y lies one level down and x two, so y is found first although x comes first in the list:
    // depth decides, not the order of the names.
    EXPECT_EQ(EngineHelper::FindChildRecursively(root, xy), shallow);
    // The start transform is level 0, so it is taken before its child y.
    EXPECT_EQ(EngineHelper::FindChildRecursively(root, self), root);
    EXPECT_EQ(EngineHelper::FindChildRecursively(deep, xy), deep);
    EXPECT_EQ(EngineHelper::FindChildRecursively(root, std::vector<std::string>{}), nullptr);
}

// These searches skip inactive objects together with what is below them, so the "Door" under the
// inactive shed is missing from each result.
TEST_F(EngineHelperTest, SubtreeSearchesTakeTheTransformAndItsActiveDescendants) {
    Transform* root = Make("Door");
    Transform* wall = Make("Wall", root);
    Make("door frame", wall);
    Transform* shed = Make("DOOR shed", root);
    Make("Door", shed);
    shed->gameObject()->SetActive(false);  // neither it nor its children are searched
    Make("Window", root);

    EXPECT_EQ(Names(EngineHelper::FindChildrenRecursively(root, "Door")), std::vector<std::string>{"Door"});
    // Containment ignores case here too, and the start transform is part of the result.
    EXPECT_EQ(Names(EngineHelper::FindChildrenRecursivelyContaining(root, "DOOR")),
              (std::vector<std::string>{"Door", "door frame"}));

    // The list is not const because the call lowercases it in place. A caller that still needs the
    // original spelling must pass a copy.
    std::vector<std::string> names{"Door", "WALL"};
    EXPECT_EQ(Names(EngineHelper::FindChildrenRecursivelyContaining(root, names)),
              (std::vector<std::string>{"Door", "Wall", "door frame"}));
    EXPECT_EQ(names, (std::vector<std::string>{"door", "wall"}));
}

TEST_F(EngineHelperTest, SceneSearchesGoRootByRoot) {
    Transform* level = Make("level");
    Transform* spawn = Make("spawn", level);
    Transform* other = Make("spawn");
    Transform* later = Make("spawn", Make("yard"));
    const Engine::Scene scene = Engine::SceneManager::GetActiveScene();

    // The nested spawn wins over the root called spawn, because the whole of `level` is searched
    // before the next root.
    EXPECT_EQ(EngineHelper::FindChildRecursively(scene, "spawn"), spawn);
    // The roots themselves are candidates, so "yard" is found without being anyone's child.
    EXPECT_EQ(EngineHelper::FindChildRecursively(scene, "yard"), later->parent());
    EXPECT_EQ(EngineHelper::FindChildrenRecursively(scene, "spawn"), (std::vector<Transform*>{spawn, other, later}));
    EXPECT_EQ(EngineHelper::FindChildRecursively(Engine::Scene(), "spawn"), nullptr);
    EXPECT_TRUE(EngineHelper::IsSceneLoaded("Main"));
    EXPECT_FALSE(EngineHelper::IsSceneLoaded("Prison"));
}

// ---- Transforms -----------------------------------------------------------------------

TEST_F(EngineHelperTest, ResetPutsBackWhatItIsAskedTo) {
    struct Case {
        bool resetRot;
        bool resetScale;
    };
    // The four combinations show that the two flags work independently; the position goes back to
    // zero in each of them.
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.resetRot << ", scale " << c.resetScale);
        Transform* t = Make("t");
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalRotation(Quaternion::Euler(0, 45, 0));
        t->SetLocalScale({2, 2, 2});
        EngineHelper::Reset(t, c.resetRot, c.resetScale);
        EXPECT_EQ(t->localPosition(), Vector3::zero());
        EXPECT_NEAR(t->localEulerAngles().y, c.resetRot ? 0 : 45, 1e-3);
        EXPECT_EQ(t->localScale(), c.resetScale ? Vector3::one() : Vector3(2, 2, 2));
    }
    Transform* t = Make("two forms");
    t->SetLocalScale({3, 3, 3});
    // In the form with one flag, the flag controls the scale, not the rotation: false keeps (3, 3,
    // 3). Left out, as in the next call, it resets the scale as well.
    EngineHelper::Reset(t, false);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    EngineHelper::Reset(t);
    EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(EngineHelperTest, ResetToChildrenMovesTheChildrenToTheOriginAndLeavesTheGrandchildren) {
    Transform* parent = Make("parent");
    Transform* child = Make("child", parent);
    child->SetLocalPosition({5, 0, 0});
    Transform* first = Make("first", child);
    // World positions, so the grandchildren start 1 away from the child, along x and along y.
    first->SetPosition({6, 0, 0});
    Transform* second = Make("second", child);
    second->SetPosition({5, 1, 0});

    EngineHelper::ResetToChildren(parent);
    ExpectNear(child->position(), {0, 0, 0});
    // The grandchild keeps its world position while the child moves from x 5 to 0, so its local x
    // goes from 1 to 6.
    ExpectNear(first->position(), {6, 0, 0});
    ExpectNear(second->position(), {5, 1, 0});
    EXPECT_EQ(child->GetChild(0), first);  // re-attached in their order
    EXPECT_EQ(child->GetChild(1), second);
}

TEST_F(EngineHelperTest, CopyCoordinatesAndCopyTakeTheSourcesPlacement) {
    // The holder's offset of 10 makes the source's local x 1 and its world x 11, so each result
    // shows which space was used.
    Transform* holder = Make("holder");
    holder->SetLocalPosition({10, 0, 0});
    Transform* source = Make("source", holder);
    source->SetLocalPosition({1, 0, 0});
    source->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    source->SetLocalScale({2, 2, 2});

    Transform* local = Make("local");
    // Self copies the local numbers as they are, without the holder's 10, and false leaves the
    // scale at one.
    EngineHelper::CopyCoordinates(local, source, Engine::Space::Self, false);
    ExpectNear(local->position(), {1, 0, 0});
    EXPECT_EQ(local->localScale(), Vector3::one());
    Transform* world = Make("world");
    EngineHelper::CopyCoordinates(world, source, Engine::Space::World, true);
    ExpectNear(world->position(), {11, 0, 0});
    EXPECT_NEAR(world->eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(world->localScale(), Vector3(2, 2, 2));

    Transform* target = Make("target");
    // The source comes first here, while CopyCoordinates takes the target first. The last argument
    // says whether the target also moves under the source's parent.
    EngineHelper::Copy(source, target, true);
    EXPECT_EQ(target->parent(), holder);
    ExpectNear(target->position(), {11, 0, 0});
    EXPECT_NEAR(target->eulerAngles().y, 90, 1e-3);
    Transform* kept = Make("kept");
    EngineHelper::Copy(source, kept, false);
    EXPECT_EQ(kept->parent(), nullptr);
    // The world placement matches the source even without its parent.
    ExpectNear(kept->position(), {11, 0, 0});
    // A null source must simply be accepted; there is no result to compare.
    EngineHelper::Copy(nullptr, kept, true);
}

TEST_F(EngineHelperTest, SetPositionFromChildPosBringsThePointToTheTarget) {
    Transform* body = Make("body");
    body->SetPosition({1, 1, 1});
    Transform* hand = Make("hand", body);
    hand->SetLocalPosition({0, 2, 0});
    // The hand is 2 above the body, so the body has to stop 2 below the target: (10, 0, 0) - (0,
    // 2, 0) = (10, -2, 0).
    EngineHelper::SetPositionFromChildPos(body, hand->position(), {10, 0, 0});
    ExpectNear(hand->position(), {10, 0, 0});
    ExpectNear(body->position(), {10, -2, 0});
}

TEST_F(EngineHelperTest, FindClosestTakesTheEarlierOfEqualDistances) {
    Transform* left = Make("left");
    left->SetPosition({-1, 0, 0});
    Transform* right = Make("right");
    right->SetPosition({1, 0, 0});
    Transform* far = Make("far");
    far->SetPosition({0, 5, 0});
    // `far` comes first, so keeping the first entry would fail. From the origin, left and right
    // are both 1 away and left is earlier; from x 0.5 the distances are 1.5 and 0.5, so right
    // wins.
    const std::vector<Transform*> all{far, left, right};
    EXPECT_EQ(EngineHelper::FindClosest(all, {0, 0, 0}), left);
    EXPECT_EQ(EngineHelper::FindClosest(all, {0.5f, 0, 0}), right);
    EXPECT_EQ(EngineHelper::FindClosest(std::vector<Transform*>{}, {0, 0, 0}), nullptr);
}

TEST_F(EngineHelperTest, ClampRotationAroundXAxisLimitsTheTurnAboutX) {
    const Quaternion clamped = EngineHelper::ClampRotationAroundXAxis(Quaternion::Euler(80, 0, 0), -60, 60);
    // The helper works on x / w, which is the tangent of half the angle. For 80 degrees that is
    // tan 40, cut back to tan 30, about 0.577, for the limit of 60.
    EXPECT_NEAR(clamped.x, std::tan(30.0 * M_PI / 180.0), 1e-5);
    EXPECT_NEAR(clamped.y, 0, 1e-6);
    EXPECT_NEAR(clamped.z, 0, 1e-6);
    // The result is divided by w and so is not of unit length; it has to be normalized before its
    // angles are read, as in the next line.
    EXPECT_EQ(clamped.w, 1.0f);
    EXPECT_NEAR(Quaternion::Normalize(clamped).eulerAngles().x, 60, 1e-3);
    // Inside the limits only the division by w changes it.
    const Quaternion inside = EngineHelper::ClampRotationAroundXAxis(Quaternion::Euler(-20, 0, 0), -60, 60);
    // tan(-10 degrees) is about -0.1763, where the unit quaternion holds sin(-10 degrees), about
    // -0.1736.
    EXPECT_NEAR(inside.x, std::tan(-10.0 * M_PI / 180.0), 1e-5);
}

TEST_F(EngineHelperTest, SetLayerRecursivelyReachesInactiveDescendants) {
    Transform* root = Make("root");
    Transform* off = Make("off", root);
    off->gameObject()->SetActive(false);
    // `below` is active itself but sits under an inactive parent, so a walk that skipped inactive
    // objects would miss both.
    Transform* below = Make("below", off);
    EngineHelper::SetLayerRecursively(root->gameObject(), 8);
    EXPECT_EQ(root->gameObject()->layer(), 8);
    EXPECT_EQ(off->gameObject()->layer(), 8);
    EXPECT_EQ(below->gameObject()->layer(), 8);
}

TEST_F(EngineHelperTest, ForceCrashStopsTheApplicationInTheNextFrame) {
    // In this style the death check runs the test again in a new process, which repeats the
    // ForceCrash call before it reaches the frame.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The call only arranges the crash. If it stopped the program at once, the test process itself
    // would end here.
    EngineHelper::ForceCrash();  // nothing yet
    // The frame runs in the child process, so only that one dies and the test program carries on.
    EXPECT_DEATH(Frame(), "");
}

}  // namespace
