// Scene objects and components: ownership, deferred destroy, alive tests, handles,
// hierarchy and the lookup by type.

#include "platform/base/Exception.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Handle.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// Unrelated to Probe, so it shows that searches by type leave other components out.
class Marker : public Component {};
// Deriving from Probe makes it turn up in searches for either type. It takes no constructor
// argument, so it can be added without a label.
class Special : public Probe {
public:
    Special() : Probe("special") {}
};

// Inside this namespace the name Scene means this fixture and not the engine's class.
class Scene : public EngineTest {};

TEST_F(Scene, ComponentsAreFoundByTypeInOrderOfAdding) {
    GameObject* go = GameObject::Create("box");
    Probe* first = go->AddComponent<Probe>("first");
    Marker* marker = go->AddComponent<Marker>();
    Special* special = go->AddComponent<Special>();
    EXPECT_EQ(go->GetComponent<Probe>(), first);
    EXPECT_EQ(go->GetComponent<Marker>(), marker);
    EXPECT_EQ(go->GetComponent<Special>(), special);
    // The search takes derived types as well, so the Special is included, while the Marker between
    // the two is left out.
    EXPECT_EQ(go->GetComponents<Probe>(), (std::vector<Probe*>{first, special}));
    EXPECT_EQ(go->GetComponents().size(), 3u);
    EXPECT_EQ(marker->name(), "box");
    // A component has no name of its own: setting it here renames the object that carries it.
    marker->SetName("crate");
    EXPECT_EQ(go->name(), "crate");
    EXPECT_EQ(marker->gameObject(), go);
}

TEST_F(Scene, AwakeRunsInsideAddComponent) {
    Probe* probe = Make("p");
    EXPECT_TRUE(probe->awoken);  // and it already saw its scene object
}

TEST_F(Scene, DestroyTakesEffectAtTheEndOfTheFrame) {
    Probe* doomed = Make("doomed");
    Probe* keeper = Make("keeper");
    // The pointers must not be used after the object is gone, so the checks at the end go through
    // handles.
    Handle<Probe> doomedHandle(doomed);
    Handle<GameObject> objectHandle(doomed->gameObject());
    keeper->onUpdate = [&](Probe&) {
        if (Time::frameCount() == 2) Object::Destroy(doomedHandle.Get()->gameObject());
    };
    // With this switched off the probes leave no per-frame entries, and the trace holds the
    // disable and destroy hooks alone.
    keeper->noteUpdates = doomed->noteUpdates = false;
    Step();
    Step();
    // Scheduled during frame 2 and alive up to its end, then gone.
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_FALSE(doomedHandle.IsAlive());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.doomed.disable", "2.doomed.destroy"}));
}

TEST_F(Scene, ScheduledObjectStaysAliveButGetsNoHooks) {
    Probe* doomed = Make("doomed");
    Handle<Probe> handle(doomed);
    Object::Destroy(doomed->gameObject());
    Object::Destroy(doomed->gameObject());  // a second call changes nothing
    EXPECT_TRUE(handle.IsAlive());
    // Scheduled and alive are two separate states: the handle still resolves, but a search by type
    // already passes the object over.
    EXPECT_TRUE(doomed->IsDestroyScheduled());
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    Step();
    EXPECT_FALSE(handle.IsAlive());
    // Notes of updates are left on here, so the lack of "1.doomed.update" and of a gui entry
    // proves that those hooks were not called.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.doomed.disable", "1.doomed.destroy"}));
}

TEST_F(Scene, FindingEveryComponentOfATypeSkipsInactiveAndDoomedOnesInCreationOrder) {
    Probe* first = Make("first");
    Probe* hidden = Make("hidden");
    Probe* doomed = Make("doomed");
    Probe* last = Make("last");
    hidden->gameObject()->SetActive(false);
    Object::Destroy(doomed->gameObject());
    // The probe that is switched off and the one scheduled for destruction are missing, and the
    // others keep the order in which they were made.
    EXPECT_EQ(FindObjectsOfType<Probe>(), (std::vector<Probe*>{first, last}));
    EXPECT_TRUE(FindObjectsOfType<Marker>().empty());
    // Asked for, inactive ones come too, but never a template's.
    GameObject::CreateTemplate("template")->AddComponent<Probe>("t");
    EXPECT_EQ(FindObjectsOfType<Probe>(true), (std::vector<Probe*>{first, hidden, last}));
}

TEST_F(Scene, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("go");
    Probe* probe = go->AddComponent<Probe>("c");
    Marker* marker = go->AddComponent<Marker>();
    Handle<GameObject> object(go);
    Handle<Probe> component(probe);
    // Only the component is passed, not its object, so the object and its other component must
    // live on.
    Object::Destroy(probe);
    Step();
    EXPECT_TRUE(object.IsAlive());
    EXPECT_FALSE(component.IsAlive());
    EXPECT_EQ(go->GetComponents(), (std::vector<Component*>{marker}));
}

TEST_F(Scene, ObjectsCreatedCountsWhatIsMadeAndNeverGoesBack) {
    // The count never goes back, so the test works with differences from this starting value and
    // not with absolute numbers.
    const std::uint64_t start = Runtime::ObjectsCreated();
    GameObject* go = GameObject::Create("go");
    // The cost of one object is measured and not assumed. The later sums are built from it, so
    // they hold even if an object comes to consist of more parts.
    const std::uint64_t object = Runtime::ObjectsCreated() - start;  // with its own transform
    EXPECT_GE(object, 1u);
    go->AddComponent<Marker>();
    EXPECT_EQ(Runtime::ObjectsCreated() - start, object + 1);
    GameObject* plain = GameObject::Create("plain");
    Object::Instantiate(plain);
    // Three objects have been made, go, plain and the copy, plus one Marker. If an object counted
    // as 2, the difference would be 3 * 2 + 1 = 7.
    EXPECT_EQ(Runtime::ObjectsCreated() - start, 3 * object + 1) << "a copy counts as made";
    Object::Destroy(go);
    Step();
    Step();
    EXPECT_EQ(Runtime::ObjectsCreated() - start, 3 * object + 1) << "destroys and frames that make nothing leave it";
}

TEST_F(Scene, DestroyingAnObjectTakesItsChildrenParentsFirst) {
    Probe* root = Make("root");
    Probe* child = Make("child");
    Probe* grandchild = Make("grandchild");
    child->gameObject()->SetParent(root->gameObject());
    grandchild->gameObject()->SetParent(child->gameObject());
    root->noteUpdates = child->noteUpdates = grandchild->noteUpdates = false;
    Handle<GameObject> g(grandchild->gameObject());
    Object::Destroy(root->gameObject());
    // The mark reaches the whole tree at once, before any step, so a grandchild is already treated
    // as doomed.
    EXPECT_TRUE(grandchild->IsDestroyScheduled());
    Step();
    EXPECT_FALSE(g.IsAlive());
    EXPECT_EQ(Runtime::ObjectCount(), 0u);
    // All disable hooks run before the first destroy hook, and in both rounds a parent comes
    // before its child.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.root.disable", "1.child.disable", "1.grandchild.disable",
                                                 "1.root.destroy", "1.child.destroy", "1.grandchild.destroy"}));
}

TEST_F(Scene, DestroyFromOnDestroyIsDoneInTheSameFrame) {
    Probe* first = Make("first");
    Probe* second = Make("second");
    first->noteUpdates = second->noteUpdates = false;
    Handle<Probe> secondHandle(second);
    // The second destroy is requested while the first is being carried out. The end of the frame
    // has to pick up such late requests too, or the second probe would live one frame longer.
    first->onDestroy = [&](Probe&) { Object::Destroy(secondHandle.Get()); };
    Object::Destroy(first);
    Step();
    EXPECT_FALSE(secondHandle.IsAlive());
}

TEST_F(Scene, StaleHandlesResolveToNothing) {
    // A handle made without an object resolves to null and reports that it is none.
    EXPECT_EQ(Handle<Probe>().Get(), nullptr);
    EXPECT_TRUE(Handle<Probe>().IsNone());
    Probe* probe = Make("old");
    Handle<Probe> old(probe);
    Handle<Behaviour> asBase = old;  // a handle converts to one of a base type
    EXPECT_EQ(asBase.Get(), probe);
    Object::Destroy(probe->gameObject());
    Step();
    // New objects reuse the freed slots, but not the old handles' generations.
    Probe* fresh = Make("new");
    Make("newer");
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(asBase.Get(), nullptr);
    // A stale handle is not the same as an empty one: it resolves to null but still remembers that
    // it once referred to something.
    EXPECT_FALSE(old.IsNone());
    Handle<Probe> current(fresh);
    // Both handles may name the same slot, so the comparison has to take the generation into
    // account.
    EXPECT_NE(current, old);
    Runtime::Reset();
    EXPECT_EQ(current.Get(), nullptr);
    // Handles from before a reset must not match objects made after it, so the generations may not
    // simply begin again from the start.
    EXPECT_NE(Handle<Probe>(Make("after reset")), current);
}

TEST_F(Scene, FindObjectOfTypeTakesTheFirstActiveLiveOneInCreationOrder) {
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    Probe* inactive = Make("inactive");
    Probe* doomed = Make("doomed");
    Special* special = Make<Special>("special");
    Probe* plain = Make("plain");
    inactive->gameObject()->SetActive(false);
    // Just the component is scheduled here, not its object; that is enough for the search to skip
    // it.
    Object::Destroy(doomed);
    // The first two probes are inactive and doomed, so the Special, third in order, is the first
    // that qualifies.
    EXPECT_EQ(FindObjectOfType<Probe>(), special);  // derived types count
    EXPECT_EQ(FindObjectOfType<Special>(), special);
    Object::Destroy(special->gameObject());
    Step();
    EXPECT_EQ(FindObjectOfType<Probe>(), plain);
    EXPECT_EQ(FindObjectOfType<Special>(), nullptr);
    inactive->gameObject()->SetActive(true);
    // Switched on again, the oldest probe comes first once more: its place follows from its
    // creation and not from the time it became active.
    EXPECT_EQ(FindObjectOfType<Probe>(), inactive);
}

TEST_F(Scene, FindObjectOfTypeKeepsCreationOrderAcrossClassesAsComponentsGoAndCome) {
    // The two classes are made alternately, so a search that went through one class after the
    // other would return the wrong object. The order to keep is s1, p1, s2, p2.
    Special* s1 = Make<Special>("s1");
    Probe* p1 = Make("p1");
    Special* s2 = Make<Special>("s2");
    Probe* p2 = Make("p2");
    Object::Destroy(s1);
    Step();  // the freed component's place is closed up
    EXPECT_EQ(FindObjectOfType<Probe>(), p1);
    Object::Destroy(p1->gameObject());
    Step();
    EXPECT_EQ(FindObjectOfType<Probe>(), s2);
    Probe* p3 = Make("p3");
    EXPECT_EQ(FindObjectOfType<Probe>(), s2);  // a newer one of another class comes after it
    s2->gameObject()->SetActive(false);
    // With s2 switched off the next in line is p2, which is older than p3 although both are plain
    // probes.
    EXPECT_EQ(FindObjectOfType<Probe>(), p2);
    // Asking for inactive ones brings s2 back into its old place ahead of p2.
    EXPECT_EQ(FindObjectOfType<Probe>(true), s2);
    EXPECT_EQ(FindObjectOfType<Special>(true), s2);
    Object::Destroy(p2);
    Object::Destroy(s2);
    EXPECT_EQ(FindObjectOfType<Probe>(true), p3);  // a scheduled destroy is passed over at once
    EXPECT_EQ(FindObjectOfType<Special>(true), nullptr);
}

TEST_F(Scene, ChildrenKeepTheirOrderAndMoveBetweenParents) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c1 = GameObject::Create("c1");
    GameObject* c2 = GameObject::Create("c2");
    c1->SetParent(a);
    c2->SetParent(a);
    EXPECT_EQ(a->children(), (std::vector<GameObject*>{c1, c2}));
    EXPECT_EQ(a->GetChild(1), c2);
    // An index past the end or below zero gives null and does not throw.
    EXPECT_EQ(a->GetChild(2), nullptr);
    EXPECT_EQ(a->GetChild(-1), nullptr);
    // Moving a child takes it out of the old parent's list and closes the gap, so an object is
    // never listed under two parents.
    c1->SetParent(b);
    EXPECT_EQ(a->children(), (std::vector<GameObject*>{c2}));
    EXPECT_EQ(c1->parent(), b);
    c1->SetParent(nullptr);
    EXPECT_EQ(b->childCount(), 0);
    EXPECT_EQ(c1->parent(), nullptr);
}

TEST_F(Scene, AnObjectCannotBecomeItsOwnAncestor) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->SetParent(a);
    // A loop of parents would never reach a root, so walks up or down the tree would not end. The
    // request is refused before anything changes, as the last check shows.
    EXPECT_THROW(a->SetParent(b), Base::ArgumentException);
    EXPECT_THROW(a->SetParent(a), Base::ArgumentException);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(Scene, DeactivatingAParentDisablesTheBehavioursBelowIt) {
    Probe* parent = Make("parent");
    Probe* child = Make("child");
    child->gameObject()->SetParent(parent->gameObject());
    parent->gameObject()->SetActive(false);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child's own switch is left alone. That is why it becomes active again as soon as its
    // parent does.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    Step();
    parent->gameObject()->SetActive(true);
    Step();
    // The disable hooks run inside SetActive, still in frame 0. Frame 1 leaves no entry at all,
    // and frame 2 has both probes back, with all updates before the first gui call.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.parent.disable", "0.child.disable", "2.parent.update",
                                                 "2.child.update", "2.parent.gui", "2.child.gui"}));
}

TEST_F(Scene, DisabledBehaviourGetsOneOnDisableAndNoUpdates) {
    Probe* probe = Make("p");
    probe->SetEnabled(false);
    // The second call changes nothing, so it must not call the hook again.
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.p.disable"}));
    Object::Destroy(probe);
    Step();
    // A behaviour that is already disabled goes straight to its destroy hook.
    EXPECT_EQ(Trace().back(), "2.p.destroy");  // no second OnDisable
}

TEST_F(Scene, ExceptionInAHookIsLoggedAndTheOthersRun) {
    Probe* failing = Make("failing");
    Make("next");
    // The exception leaves the hook of the first probe. The second must still be updated, and the
    // first still gets its gui call in the same frame.
    failing->onUpdate = [](Probe&) { throw Base::NotSupportedException("no"); };
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.failing.update", "1.next.update", "1.failing.gui",
                                                 "1.next.gui"}));
    EXPECT_EQ(Debug::console().LastRecord().text.rfind("NotSupportedException: no", 0), 0u);
    // The record carries the name of the object whose hook failed.
    EXPECT_EQ(Debug::console().LastRecord().contextName, "failing");
}

TEST_F(Scene, ComponentAddedDuringUpdateIsUpdatedFromTheNextFrame) {
    Probe* spawner = Make("spawner");
    spawner->noteUpdates = false;
    spawner->onUpdate = [](Probe& p) {
        // Limited to frame 1, as otherwise each update would add another component.
        if (Time::frameCount() == 1) p.gameObject()->AddComponent<Probe>("late");
    };
    Step();
    Step();
    // The new component misses the update step in which it was added but takes part in the end of
    // that same frame. Its first update follows in frame 2.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.late.gui", "2.late.update", "2.late.gui"}));
}

TEST_F(Scene, DontDestroyOnLoadMarksTheObject) {
    Probe* probe = Make("keep");
    EXPECT_FALSE(probe->gameObject()->survivesSceneChanges());
    // The call is given a component, but the mark is set on the object that carries it.
    Object::DontDestroyOnLoad(probe);
    EXPECT_TRUE(probe->gameObject()->survivesSceneChanges());
}

TEST_F(Scene, ResetDestroysEverythingWithItsHooks) {
    Make("a");
    // The parent "c" has no probe, so it leaves no entry in the trace, and the object count below
    // has to cover it.
    Make("b")->gameObject()->SetParent(GameObject::Create("c"));
    Runtime::Reset();
    EXPECT_EQ(Runtime::ObjectCount(), 0u);
    EXPECT_EQ(Runtime::Components().size(), 0u);
    // Here each probe is disabled and destroyed before the next one is touched, unlike at the end
    // of a frame, where all disable hooks come first. The hooks run inside Reset, without a step,
    // so the entries carry frame 0.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.a.disable", "0.a.destroy", "0.b.disable", "0.b.destroy"}));
}

}  // namespace
}  // namespace EngineTests
