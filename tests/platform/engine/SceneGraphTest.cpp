// Scene objects beyond the basics: layers, identity hashes, searches by name and in
// children, the active scene and its roots, and resources by path.

#include <functional>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// A component without behaviour of its own, used where a test needs a type to search for.
class Tag : public Component {};
// No test registers this class, which makes it the example of a type that cannot be added by its
// type id.
class Unregistered : public Component {};

// Notes the messages it answers to ("<object>:<message>").
class Listener : public Component {
public:
    explicit Listener(std::string answersTo) : answersTo(std::move(answersTo)) {}
    // The return value tells the sender whether the message was taken. It decides whether a
    // broadcast counts as received, so a listener must return false for messages it does not know.
    bool ReceiveMessage(std::string_view message) override {
        if (message != answersTo) return false;
        Note(gameObject()->name() + ":" + std::string(message));
        return true;
    }
    std::string answersTo;
};

class SceneGraph : public EngineTest {
protected:
    // The object is made as a root and then moved, so siblings stand in the order of the calls.
    // The tests on search order rely on that.
    GameObject* Child(const std::string& name, GameObject* parent) {
        GameObject* o = GameObject::Create(name);
        o->SetParent(parent);
        return o;
    }
};

TEST_F(SceneGraph, ABroadcastReachesEveryActiveComponentOfTheTreeDepthFirst) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Listener>("Ping");
    root->AddComponent<Tag>();
    GameObject* a = Child("a", root);
    a->AddComponent<Listener>("Ping");
    a->AddComponent<Listener>("Ping");
    Child("a1", a)->AddComponent<Listener>("Ping");
    GameObject* off = Child("off", root);
    off->AddComponent<Listener>("Ping");
    // The object is switched off after its listener was added; the broadcast must then pass over
    // the listener although it would answer "Ping".
    off->SetActive(false);
    Child("b", root)->AddComponent<Listener>("Other");
    // This listener answers the same message but lies outside the tree, so its absence from the
    // trace shows that the broadcast stays below its starting object.
    GameObject::Create("outside")->AddComponent<Listener>("Ping");

    root->BroadcastMessage("Ping", SendMessageOptions::DontRequireReceiver);
    // The object "a" appears twice because it has two listeners, and both are called before the
    // broadcast goes down to "a1". The Tag on the root does not answer and leaves no entry.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.root:Ping", "0.a:Ping", "0.a:Ping", "0.a1:Ping"}));

    // Earlier records are removed so that the emptiness check below speaks of the next broadcast
    // alone.
    Debug::console().ClearRecords();
    root->BroadcastMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(Debug::console().Records().empty());
    root->BroadcastMessage("Nobody");  // a receiver is required by default
    EXPECT_EQ(Debug::console().LastRecord().level, LogType::Error);
    EXPECT_EQ(Debug::console().LastRecord().text, "BroadcastMessage Nobody has no receiver!");
}

TEST_F(SceneGraph, LayersAreZeroTo31) {
    GameObject* o = GameObject::Create("o");
    EXPECT_EQ(o->layer(), 0);
    o->SetLayer(31);
    EXPECT_EQ(o->layer(), 31);
    EXPECT_THROW(o->SetLayer(32), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(o->SetLayer(-1), Base::ArgumentOutOfRangeException);
    // The rejected values 32 and -1 must leave the last good layer in place.
    EXPECT_EQ(o->layer(), 31);
}

TEST_F(SceneGraph, TheIdentityHashIsStableAndDiffersBetweenObjects) {
    GameObject* a = GameObject::Create("a");
    // The second object has the same name on purpose, so that a hash built from the name would
    // fail the comparison below.
    GameObject* b = GameObject::Create("a");
    EXPECT_EQ(a->GetHashCode(), a->GetHashCode());
    EXPECT_NE(a->GetHashCode(), b->GetHashCode());
    // A copy is an object of its own and must not take over the hash of its source.
    EXPECT_NE(Object::Instantiate(a)->GetHashCode(), a->GetHashCode());
}

TEST_F(SceneGraph, FindTakesTheFirstActiveObjectByNameOrPath) {
    GameObject* hidden = GameObject::Create("door");
    hidden->SetActive(false);
    GameObject* house = GameObject::Create("house");
    GameObject* door = Child("door", house);
    GameObject* garage = GameObject::Create("garage");
    GameObject* garageDoor = Child("door", garage);

    EXPECT_EQ(GameObject::Find("door"), door);  // the inactive first one is skipped
    EXPECT_EQ(GameObject::Find("garage/door"), garageDoor);
    // The leading slash ties the first part of the path to a root. "/door" therefore finds
    // nothing: the root of that name is inactive, and the other doors are children.
    EXPECT_EQ(GameObject::Find("/house/door"), door);
    EXPECT_EQ(GameObject::Find("/door"), nullptr);  // no active root of that name
    EXPECT_EQ(GameObject::Find("shed/door"), nullptr);
    // The door itself is still switched on, but its parent is not, and that is enough to hide it
    // from the search.
    garage->SetActive(false);
    EXPECT_EQ(GameObject::Find("garage/door"), nullptr);
}

TEST_F(SceneGraph, ComponentsInChildrenGoDepthFirstAndSkipInactiveObjects) {
    GameObject* root = GameObject::Create("root");
    Tag* r = root->AddComponent<Tag>();
    GameObject* a = Child("a", root);
    Tag* a1 = a->AddComponent<Tag>();
    Tag* aa = Child("aa", a)->AddComponent<Tag>();
    GameObject* b = Child("b", root);
    Tag* b1 = b->AddComponent<Tag>();
    b->SetActive(false);

    // The whole branch under "a" comes before its sibling "b", and the starting object's own
    // component comes first. Passing true adds the component of the inactive "b" at its usual
    // place, the end.
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(), (std::vector<Tag*>{r, a1, aa}));
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(true), (std::vector<Tag*>{r, a1, aa, b1}));
    EXPECT_EQ(a->GetComponentInChildren<Tag>(), a1);
    // The starting object gets no exception: it is searched too, but being inactive it yields
    // nothing unless inactive objects are asked for.
    EXPECT_EQ(b->GetComponentInChildren<Tag>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Tag>(true), b1);
}

// Active in the hierarchy and part of a template, worked out by walking up the parents to
// the root, which is a template root or not.
std::pair<bool, bool> Walked(const GameObject* o, const GameObject* templateRoot) {
    bool active = true;
    // The loop stops on the root without having looked at the root's own switch, which is why the
    // return line tests it once more. With a switched-off parent between an object and its root,
    // active becomes false and stays so.
    for (; o->parent() != nullptr; o = o->parent()) active = active && o->activeSelf();
    // After the loop o is the root, so this holds for the template root and for all objects below
    // it. Such objects are never active, whatever their own switches say.
    const bool inTemplate = o == templateRoot;
    return {active && o->activeSelf() && !inTemplate, inTemplate};
}

TEST_F(SceneGraph, TheActiveStateFollowsEveryChangeOfActivityParentsAndCopies) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child("a", root);
    GameObject* a1 = Child("a1", a);
    GameObject* a2 = Child("a2", a1);
    GameObject* b = Child("b", root);
    GameObject* t = GameObject::CreateTemplate("t");
    GameObject* t1 = Child("t1", t);
    // The changes run in this order on one shared tree, and each starts from what the ones before
    // it left. Moving or removing an entry changes what the later ones test. Inside this test the
    // name Step means this struct and not the fixture's function.
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"built", [] {}},
        {"a off", [&] { a->SetActive(false); }},
        {"a1 under the active b", [&] { a1->SetParent(b); }},
        {"b under the inactive a", [&] { b->SetParent(a); }},
        {"a on", [&] { a->SetActive(true); }},
        {"a2 off, then a1 off", [&] { a2->SetActive(false), a1->SetActive(false); }},
        {"a2 on inside the inactive a1", [&] { a2->SetActive(true); }},
        {"t1 out of the template", [&] { t1->SetParent(a2), a1->SetActive(true); }},
        {"a into the template", [&] { a->SetParent(t); }},
        {"a copy of the template", [&] { Object::Instantiate(t); }},
        {"a copy of b under root", [&] { Object::Instantiate(b, root->transform()); }},
        {"a copy of b under the template", [&] { Object::Instantiate(b, t->transform()); }},
        {"a back to the root", [&] { a->SetParent(nullptr); }},
        {"root off", [&] { root->SetActive(false); }},
    };
    for (const Step& step : steps) {
        step.change();
        int active = 0;
        // Going through all live objects after each change includes the copies made along the way,
        // which no local variable refers to.
        for (const GameObject* o : Runtime::GameObjects()) {
            // The state the engine reports is compared with one worked out from scratch, so a
            // change that fails to reach some descendant is caught at the change that caused it.
            const auto [walkedActive, walkedTemplate] = Walked(o, t);
            EXPECT_EQ(o->activeInHierarchy(), walkedActive) << step.what << ": " << o->name();
            EXPECT_EQ(o->isTemplate(), walkedTemplate) << step.what << ": " << o->name();
            active += o->activeInHierarchy();
        }
        // This guards against a run in which nothing is active and the comparisons would agree
        // trivially. After "root off" the count is still positive because "a" has become a root of
        // its own.
        EXPECT_GT(active, 0) << step.what;
    }
    // At the end the chain is a, b, a1, a2, t1, all switched on and no longer under "root" or the
    // template, so its lowest two objects must be active.
    EXPECT_TRUE(a2->activeInHierarchy());
    EXPECT_TRUE(t1->activeInHierarchy());
}

TEST_F(SceneGraph, AComponentIsAddedByItsRegisteredClassAfterTheOthers) {
    // Adding by type id works from a table of classes, so the types have to be entered before the
    // calls below.
    ComponentTypes::Register<Tag>();
    ComponentTypes::Register<Probe>();
    GameObject* o = GameObject::Create("o");
    Tag* first = o->AddComponent<Tag>();
    // This overload returns a plain Component pointer, so the casts below check that the object
    // made is really of the requested class.
    Component* tag = o->AddComponent(typeid(Tag));
    Component* probe = o->AddComponent(typeid(Probe));
    ASSERT_NE(dynamic_cast<Tag*>(tag), nullptr);
    ASSERT_NE(dynamic_cast<Probe*>(probe), nullptr);
    EXPECT_TRUE(static_cast<Probe*>(probe)->awoken);  // woken inside the call, on its object
    EXPECT_EQ(o->GetComponents(), (std::vector<Component*>{first, tag, probe}));

    EXPECT_FALSE(ComponentTypes::IsRegistered(typeid(Unregistered)));
    EXPECT_THROW(o->AddComponent(typeid(Unregistered)), Base::ArgumentException);
    // The failed call must not leave a half-added component behind, so the count is still three.
    EXPECT_EQ(o->GetComponents().size(), 3u);
}

TEST_F(SceneGraph, TheActiveSceneHoldsTheRootsThatDoNotSurviveSceneChanges) {
    Scene scene = SceneManager::GetActiveScene();
    EXPECT_TRUE(scene.IsValid());
    EXPECT_EQ(scene.name(), "Main");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0), scene);
    // An index past the last scene gives an invalid scene and does not throw.
    EXPECT_FALSE(SceneManager::GetSceneAt(1).IsValid());

    GameObject* level = GameObject::Create("level");
    Child("wall", level);
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    GameObject::CreateTemplate("prefab");
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    // The wall is left out as a child, the keeper because it survives scene changes, and the
    // prefab as a template. Being inactive is no reason to be left out.
    EXPECT_EQ(scene.GetRootGameObjects(), (std::vector<GameObject*>{level, inactive}));

    // Handles are used because the raw pointer to "level" may no longer be read once the object is
    // destroyed.
    Handle<GameObject> levelHandle(level);
    Handle<GameObject> keeperHandle(keeper);
    // The old Scene value becomes invalid and the new name is visible as soon as this call
    // returns. The fate of the old objects is checked after the next step.
    SceneManager::LoadScene("Prison");
    EXPECT_FALSE(scene.IsValid());
    EXPECT_TRUE(scene.GetRootGameObjects().empty());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Prison");
    Step();
    EXPECT_FALSE(levelHandle.IsAlive());
    EXPECT_TRUE(keeperHandle.IsAlive());

    // A reset returns to a scene named "Main", so one test's scene does not carry over into the
    // next.
    Runtime::Reset();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_FALSE(Scene().IsValid());
}

TEST_F(SceneGraph, ResourcesAreTheLiveObjectsRegisteredByPath) {
    GameObject* spark = GameObject::CreateTemplate("Spark");
    Tag* tag = spark->AddComponent<Tag>();
    Resources::Register("Effects/Spark", spark);
    EXPECT_EQ(Resources::Load("Effects/Spark"), spark);
    // Loading with a component type looks up the object by its path and returns the component of
    // that type on it.
    EXPECT_EQ(Resources::Load<Tag>("Effects/Spark"), tag);
    // Paths differ by the case of their letters.
    EXPECT_EQ(Resources::Load("Effects/spark"), nullptr);

    GameObject* other = GameObject::CreateTemplate("Other");
    // Registering a path again replaces its object. The new one has no Tag, so the typed load
    // gives null even though the path is known.
    Resources::Register("Effects/Spark", other);
    EXPECT_EQ(Resources::Load("Effects/Spark"), other);
    EXPECT_EQ(Resources::Load<Tag>("Effects/Spark"), nullptr);

    Object::Destroy(other);
    Step();
    // The path was not unregistered, yet loading gives null, so a destroyed object is not returned
    // through it.
    EXPECT_EQ(Resources::Load("Effects/Spark"), nullptr);
    // Null is accepted as the object of a path and must not throw.
    Resources::Register("Effects/Spark", nullptr);
    Resources::Register("A", spark);
    Runtime::Reset();
    EXPECT_EQ(Resources::Load("A"), nullptr);
}

}  // namespace
}  // namespace EngineTests
