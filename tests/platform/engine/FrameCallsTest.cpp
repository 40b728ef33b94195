// The runtime's bookkeeping behind the frame: the frame's calls reach exactly the behaviours
// whose classes answer them, changes made during a walk are met when the walk reaches them,
// lookups of components by type (base classes, interfaces, the kept answer of
// FindObjectOfType) and the scheduled destroy that follows an object's parents.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/FindObjects.h"
#include "platform/engine/Object.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {


// Its Update is its base class's.
class InheritsUpdate : public Starter {
public:
    InheritsUpdate() : Starter("inherits") {}
};

// Its Update calls Behaviour's own before its work.
class CallsBaseUpdate : public Behaviour {
protected:
    void Update() override {
        Behaviour::Update();
        Note("callsBase.update");
    }
};

class AllButUpdate : public Behaviour {
protected:
    void FixedUpdate() override { Note("allButUpdate.fixed"); }
    void LateUpdate() override { Note("allButUpdate.late"); }
    void OnGUI() override { Note("allButUpdate.gui"); }
};

// Answers no frame call, only an application event.
class Quiet : public Behaviour {
protected:
    void OnApplicationQuit() override { Note("quiet.quit"); }
};

class FrameCalls : public EngineTest {};

TEST_F(FrameCalls, EachCallReachesTheBehaviourWhoseClassAnswersItHoweverTheClassGotTheHook) {
    Runtime::SetFixedStepsPerFrame(1);
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Quiet>();
    o->AddComponent<Starter>("u");
    o->AddComponent<AllButUpdate>();
    o->AddComponent<InheritsUpdate>();
    o->AddComponent<CallsBaseUpdate>();
    Steps(2);
    Runtime::SendQuit();
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "1.allButUpdate.fixed", "1.u.start", "1.inherits.start", "1.u.update", "1.inherits.update",
                           "1.callsBase.update", "1.allButUpdate.late", "1.allButUpdate.gui",
                           "2.allButUpdate.fixed", "2.u.update", "2.inherits.update", "2.callsBase.update",
                           "2.allButUpdate.late", "2.allButUpdate.gui", "2.quiet.quit"}));
}

TEST_F(FrameCalls, AWalkMeetsEnablesDisablesAndDestroysWhenItReachesThemAndLeavesAddsToTheNextFrame) {
    auto* first = GameObject::Create("first")->AddComponent<Starter>("first");
    auto* enabled = GameObject::Create("enabled")->AddComponent<Starter>("enabled");
    auto* disabled = GameObject::Create("disabled")->AddComponent<Starter>("disabled");
    auto* destroyed = GameObject::Create("destroyed")->AddComponent<Starter>("destroyed");
    GameObject* activated = GameObject::Create("activated");
    activated->AddComponent<InheritsUpdate>();
    enabled->SetEnabled(false);
    activated->SetActive(false);
    Step();
    Trace().clear();
    first->onFirstUpdate = [&] {
        enabled->SetEnabled(true);
        disabled->SetEnabled(false);
        Object::Destroy(destroyed);
        activated->SetActive(true);
        GameObject::Create("added")->AddComponent<Starter>("added");
    };
    Steps(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.first.update", "2.enabled.update", "2.inherits.update",
                                                 "3.enabled.start", "3.inherits.start", "3.added.start",
                                                 "3.first.update", "3.enabled.update", "3.inherits.update",
                                                 "3.added.update"}))
        << "one enabled or activated during the walk gets its Update there and its Start in the next frame";
}

// A starter at a chosen place in the calling order.
class PlacedStarter : public Starter {
public:
    PlacedStarter(std::string label, int place) : Starter(std::move(label)), place(place) {}
    int place;
    int ExecutionOrder() const override { return place; }
};

// Behaviours added between frames take their places among the listed ones (after those of
// the same place), and those destroyed leave, wherever either falls in the list: each frame
// starts the new ones once and updates all in place order, then creation order.
TEST_F(FrameCalls, AddsAtAnyPlaceAndDestroysAnywhereKeepTheCallingOrder) {
    struct Change {
        std::vector<std::pair<const char*, int>> added;  // label and place
        std::vector<const char*> destroyed;
        std::vector<std::string> frame;  // the frame that follows
    };
    const Change changes[] = {
        {{{"a", 0}, {"b", 5}, {"c", 0}, {"d", -5}},
         {},
         {"d.start", "a.start", "c.start", "b.start", "d.update", "a.update", "c.update", "b.update"}},
        // At the end, at the front, and among the equal places, behind the older ones.
        {{{"e", 5}, {"f", -9}, {"g", 0}}, {}, {"f.start", "g.start", "e.start", "f.update", "d.update", "a.update",
                                               "c.update", "g.update", "b.update", "e.update"}},
        // A hole in the middle, with an add after it and one before it.
        {{{"h", 9}, {"i", -5}}, {"a"}, {"i.start", "h.start", "f.update", "d.update", "i.update", "c.update",
                                        "g.update", "b.update", "e.update", "h.update"}},
        // Holes at both ends and nothing added.
        {{}, {"f", "h"}, {"d.update", "i.update", "c.update", "g.update", "b.update", "e.update"}},
        // A hole, then an add behind everything.
        {{{"j", 5}}, {"d"}, {"j.start", "i.update", "c.update", "g.update", "b.update", "e.update", "j.update"}},
    };
    std::vector<std::pair<std::string, GameObject*>> objects;
    for (const Change& change : changes) {
        for (const char* label : change.destroyed)
            for (const auto& [name, object] : objects)
                if (name == label) Object::Destroy(object);
        for (const auto& [label, place] : change.added) {
            GameObject* o = GameObject::Create(label);
            o->AddComponent<PlacedStarter>(label, place);
            objects.emplace_back(label, o);
        }
        Trace().clear();
        Step();
        std::vector<std::string> expected;
        for (const std::string& s : change.frame) expected.push_back(std::to_string(Time::frameCount()) + "." + s);
        EXPECT_EQ(Trace(), expected) << "frame " << Time::frameCount();
    }
}

// ---- Lookups by type ---------------------------------------------------------------------

class Hittable {
public:
    virtual ~Hittable() = default;
    virtual int Hit() = 0;
};
class Part : public Component {};
class Wheel : public Part {};
class Door : public Part {};
class Target : public Component, public Hittable {
public:
    int Hit() override { return 7; }
};

class ComponentLookup : public EngineTest {};

TEST_F(ComponentLookup, ComponentsAreFoundByTheirClassABaseClassOrAnInterfaceAndNotByASibling) {
    GameObject* car = GameObject::Create("car");
    auto* door = car->AddComponent<Door>();
    auto* target = car->AddComponent<Target>();
    auto* wheel = car->AddComponent<Wheel>();
    GameObject* cart = GameObject::Create("cart");
    auto* cartWheel = cart->AddComponent<Wheel>();
    // Asked twice: the second answer comes from what the first worked out.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(car->GetComponent<Part>(), door);
        EXPECT_EQ(car->GetComponent<Wheel>(), wheel);
        EXPECT_EQ(cart->GetComponent<Part>(), cartWheel);
        EXPECT_EQ(cart->GetComponent<Door>(), nullptr);
        EXPECT_EQ(car->GetComponents<Part>(), (std::vector<Part*>{door, wheel}));
        ASSERT_EQ(car->GetComponent<Hittable>(), static_cast<Hittable*>(target));
        EXPECT_EQ(car->GetComponent<Hittable>()->Hit(), 7);
        EXPECT_EQ(cart->GetComponent<Hittable>(), nullptr);
        EXPECT_EQ(FindObjectsOfType<Wheel>(), (std::vector<Wheel*>{wheel, cartWheel}));
        EXPECT_EQ(car->GetComponent<Component>(), door);
    }
}

// Components go from the front, the middle and the end, one or several a frame, while new
// ones come: the lookups keep to the live ones in creation order.
TEST_F(ComponentLookup, CreationOrderHoldsWhileComponentsGoFromAnyPlace) {
    std::vector<Part*> parts;
    const auto add = [&parts](int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* o = GameObject::Create("part");
            parts.push_back(parts.size() % 2 == 0 ? static_cast<Part*>(o->AddComponent<Wheel>()) : o->AddComponent<Door>());
        }
    };
    add(8);
    const std::vector<std::vector<std::size_t>> rounds = {{6}, {1, 7}, {0}, {3, 4, 9}, {2, 10}, {5, 8, 11, 12}};
    std::vector<bool> gone(64, false);
    for (const std::vector<std::size_t>& destroyed : rounds) {
        for (std::size_t i : destroyed) {
            ASSERT_LT(i, parts.size());
            Object::Destroy(parts[i]->gameObject());
            gone[i] = true;
        }
        Step();
        add(2);
        std::vector<Part*> live;
        std::vector<Wheel*> wheels;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (gone[i]) continue;
            live.push_back(parts[i]);
            if (i % 2 == 0) wheels.push_back(static_cast<Wheel*>(parts[i]));
        }
        EXPECT_EQ(FindObjectsOfType<Part>(), live);
        EXPECT_EQ(FindObjectsOfType<Wheel>(), wheels);
        EXPECT_EQ(FindObjectOfType<Part>(), live.front());
    }
}

TEST_F(ComponentLookup, TheFirstComponentOfATypeFollowsAddsActivityParentsAndDestroys) {
    EXPECT_EQ(FindObjectOfType<Part>(), nullptr);
    auto* door = GameObject::Create("door")->AddComponent<Door>();
    EXPECT_EQ(FindObjectOfType<Part>(), door);
    door->gameObject()->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Part>(), nullptr);
    auto* wheel = GameObject::Create("wheel")->AddComponent<Wheel>();
    EXPECT_EQ(FindObjectOfType<Part>(), wheel);
    door->gameObject()->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Part>(), door) << "the first in creation order";
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    door->gameObject()->SetParent(off);
    EXPECT_EQ(FindObjectOfType<Part>(), wheel);
    Object::Destroy(wheel);
    EXPECT_EQ(FindObjectOfType<Part>(), nullptr);
    door->gameObject()->SetParent(nullptr);
    EXPECT_EQ(FindObjectOfType<Part>(), door);
    Object::Destroy(door->gameObject());
    Step();
    EXPECT_EQ(FindObjectOfType<Part>(), nullptr);
}

// ---- Scheduled destroys -------------------------------------------------------------------

class DestroySchedule : public EngineTest {};

TEST_F(DestroySchedule, AScheduledDestroyReachesWhatIsBelowTheObjectWhilePartsMoveInAndOut) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    GameObject* grandchild = GameObject::Create("grandchild");
    grandchild->SetParent(child);
    auto* part = grandchild->AddComponent<Wheel>();
    GameObject* stranger = GameObject::Create("stranger");
    Object::Destroy(parent);
    EXPECT_TRUE(grandchild->IsDestroyScheduled());
    EXPECT_TRUE(part->IsDestroyScheduled());
    EXPECT_FALSE(stranger->IsDestroyScheduled());

    child->SetParent(nullptr);
    EXPECT_FALSE(child->IsDestroyScheduled());
    EXPECT_FALSE(part->IsDestroyScheduled());
    stranger->SetParent(parent);
    EXPECT_TRUE(stranger->IsDestroyScheduled());
    const Handle<GameObject> kept(grandchild), gone(stranger);
    Step();
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(gone.IsAlive());
}

}  // namespace
}  // namespace EngineTests
