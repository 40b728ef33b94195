// Copies of scene objects and templates: what is copied, where the copy goes, and when its
// behaviours wake.

#include <string>

#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// A component that copies its state.
class Health : public Component {
public:
    // Differs from the 40 and 7 the tests set, so a copy that lost its state would read 100 and
    // fail.
    int points = 100;
    // Returns a new component that is not yet on an object and that the caller owns. A field added
    // to this class must be copied here too, or copies get its default.
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Health>();
        copy->points = points;
        return copy;
    }
};

// A component that declares no copy.
class Scratch : public Component {};

// A behaviour that notes its Awake with what it saw of its object's children.
class Waker : public Probe {
public:
    using Probe::Probe;
    // The child count is read at the moment of waking, which shows whether the children were
    // already attached by then.
    void Awake() override { Note(label + ".awake children=" + std::to_string(gameObject()->childCount())); }
    // The added mark tells the copy's trace lines from the original's: "w" becomes "w'". Only the
    // label is passed on, so the enabled flag a test expects on the copy has to be carried over by
    // Instantiate.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Waker>(label + "'"); }
};

class InstantiateTest : public EngineTest {};

TEST_F(InstantiateTest, CopiesTheTreeWithNamesFlagsPlacementsAndCopyableComponents) {
    GameObject* crate = GameObject::Create("Crate");
    crate->SetLayer(5);
    crate->SetHideFlags(HideFlags::NotEditable);
    crate->transform()->SetLocalScale({2, 2, 2});
    crate->AddComponent<Health>()->points = 40;
    crate->AddComponent<Scratch>();
    GameObject* lid = GameObject::Create("Lid");
    lid->SetParent(crate);
    lid->SetActive(false);
    lid->transform()->SetLocalPosition({0, 1, 0});

    GameObject* copy = Object::Instantiate(crate);
    // Stops the test on null, since the lines below dereference the copy.
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, crate);
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->hideFlags(), HideFlags::NotEditable);
    EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(copy->GetComponents().size(), 1u);  // Scratch declares no copy
    EXPECT_EQ(copy->GetComponent<Health>()->points, 40);
    // The copy has a component of its own, so changing one side's points leaves the other's alone.
    EXPECT_NE(copy->GetComponent<Health>(), crate->GetComponent<Health>());
    ASSERT_EQ(copy->childCount(), 1);
    GameObject* copiedLid = copy->GetChild(0);
    // Only the root of the copy gets "(Clone)"; children keep their plain names.
    EXPECT_EQ(copiedLid->name(), "Lid");
    EXPECT_FALSE(copiedLid->activeSelf());
    EXPECT_EQ(copiedLid->transform()->localPosition(), Vector3(0, 1, 0));
    // The original's tree is unchanged: the copy was not added to it.
    EXPECT_EQ(crate->childCount(), 1);
    // A null original gives a null copy instead of throwing.
    EXPECT_EQ(Object::Instantiate(nullptr), nullptr);
}

TEST_F(InstantiateTest, TheCopyIsNamedAfterItsOriginalWithCloneItsChildrenAsTheirs) {
    // Names short and long (past a string's room inside itself, with and without the mark).
    for (const std::string name : {"", "o", "12345678", "PistolBullet", "A name longer than a string keeps in place"}) {
        // Adds the name to any failure message, so the failing round of the loop can be told
        // apart.
        SCOPED_TRACE(name);
        GameObject* original = GameObject::Create(name);
        GameObject::Create(name + " part")->SetParent(original);
        GameObject* copy = Object::Instantiate(original);
        EXPECT_EQ(copy->name(), name + "(Clone)");
        ASSERT_EQ(copy->childCount(), 1);
        EXPECT_EQ(copy->GetChild(0)->name(), name + " part");
        EXPECT_EQ(original->name(), name);
        // A copy of a copy takes the mark once more.
        EXPECT_EQ(Object::Instantiate(copy)->name(), name + "(Clone)(Clone)");
    }
}

// The copy is placed inside the very tree being copied. If it were attached before the original's
// children had been read, it could turn up among them and be copied into itself.
TEST_F(InstantiateTest, ACopyMadeUnderItsOwnTreeCopiesTheTreeAsItStood) {
    // Under the original itself, and under one of its children.
    for (const bool underChild : {false, true}) {
        SCOPED_TRACE(underChild ? "under its child" : "under itself");
        GameObject* original = GameObject::Create("A");
        original->AddComponent<Health>()->points = 7;
        GameObject* part = GameObject::Create("a");
        part->SetParent(original);
        GameObject* parent = underChild ? part : original;

        GameObject* copy = Object::Instantiate(original, parent->transform());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), "A(Clone)");
        EXPECT_EQ(copy->parent(), parent);
        // The original already holds "a", so the copy makes two; "a" held nothing, so there the
        // copy is the only child.
        ASSERT_EQ(parent->childCount(), underChild ? 1 : 2);
        // A new child goes to the end of its parent's list.
        EXPECT_EQ(parent->GetChild(parent->childCount() - 1), copy);
        EXPECT_EQ(copy->GetComponent<Health>()->points, 7);
        // The copy holds what the original held before it: one child, and nothing below that.
        ASSERT_EQ(copy->childCount(), 1);
        EXPECT_EQ(copy->GetChild(0)->name(), "a");
        // In the second round the original "a" now holds the copy, yet the copied "a" is empty, so
        // the tree was taken as it was before the copy was attached.
        EXPECT_EQ(copy->GetChild(0)->childCount(), 0);
        EXPECT_TRUE(copy->activeInHierarchy());
    }
}

TEST_F(InstantiateTest, ACopyUnderATemplateIsATemplateAndDoesNotWake) {
    GameObject* prefab = GameObject::CreateTemplate("Holder");
    GameObject* original = GameObject::Create("o");
    original->AddComponent<Waker>("w");
    GameObject::Create("child")->SetParent(original);
    // Drops whatever building the original traced, so the empty trace below speaks for the copy
    // alone.
    Trace().clear();

    GameObject* copy = Object::Instantiate(original, prefab->transform());
    EXPECT_EQ(copy->parent(), prefab);
    // The original is an ordinary scene object; being a template comes from the new parent and
    // reaches the copy's children as well.
    EXPECT_TRUE(copy->isTemplate());
    EXPECT_TRUE(copy->GetChild(0)->isTemplate());
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_TRUE(Trace().empty());
}

TEST_F(InstantiateTest, PlacesTheCopyAsAskedUnderTheParent) {
    GameObject* original = GameObject::Create("o");
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({5, 0, 0});
    original->SetParent(holder);
    original->transform()->SetLocalPosition({1, 0, 0});
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({0, 10, 0});

    // No parent: a root where the original is in the world.
    GameObject* asOriginal = Object::Instantiate(original);
    // The original sits under holder, but its copy does not join it there.
    EXPECT_EQ(asOriginal->parent(), nullptr);
    // Holder's 5 plus the local 1 gives x = 6, which the copy has to keep without holder.
    EXPECT_EQ(asOriginal->transform()->position(), Vector3(6, 0, 0));

    // A parent: the original's local placement under it.
    GameObject* local = Object::Instantiate(original, parent);
    EXPECT_EQ(local->parent(), parent->gameObject());
    // The parent's (0, 10, 0) plus the original's local (1, 0, 0); holder's offset plays no part
    // here.
    EXPECT_EQ(local->transform()->position(), Vector3(1, 10, 0));

    // A parent, a position and a rotation: there in the world.
    GameObject* placed = Object::Instantiate(original, parent, {3, 3, 3}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(placed->parent(), parent->gameObject());
    EXPECT_EQ(placed->transform()->position(), Vector3(3, 3, 3));
    // The local position is worked back from the world one: 3 - 10 = -7 on y, with x and z
    // unchanged because the parent is at 0 there and is neither turned nor scaled.
    EXPECT_EQ(placed->transform()->localPosition(), Vector3(3, -7, 3));
    // Compared with a tolerance because the angle has been through a quaternion and back.
    EXPECT_NEAR(placed->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(InstantiateTest, BehavioursWakeOnceTheWholeCopyIsBuiltAndKeepTheirEnabledFlag) {
    GameObject* original = GameObject::Create("o");
    Waker* waker = original->AddComponent<Waker>("w");
    GameObject::Create("child")->SetParent(original);
    // Switched off before copying, to show that Awake still runs on a disabled behaviour's copy
    // and that the flag is carried over.
    waker->SetEnabled(false);
    Trace().clear();

    GameObject* copy = Object::Instantiate(original);
    // The whole trace is compared, so a second Awake would fail. The leading 0 is the frame, as no
    // Step has run, and children=1 shows the child was attached before the behaviour woke.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.w'.awake children=1"}));
    EXPECT_FALSE(copy->GetComponent<Waker>()->enabled());
}

TEST_F(InstantiateTest, TemplatesStayOutOfTheScenesAndTheirCopiesJoinThem) {
    GameObject* prefab = GameObject::CreateTemplate("Spark");
    Waker* waker = prefab->AddComponent<Waker>("w");
    GameObject* part = GameObject::Create("part");
    // The part was created as a scene object and becomes a template by being put under one.
    part->SetParent(prefab);
    EXPECT_TRUE(prefab->isTemplate());
    EXPECT_TRUE(part->isTemplate());
    // The object's own flag stays on; it is being a template that makes it inactive in the
    // hierarchy.
    EXPECT_TRUE(prefab->activeSelf());
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_FALSE(part->activeInHierarchy());
    // Searches by type and by name both pass over templates.
    EXPECT_EQ(FindObjectOfType<Waker>(), nullptr);
    EXPECT_EQ(GameObject::Find("Spark"), nullptr);
    EXPECT_TRUE(Trace().empty());  // no Awake for a template's behaviours

    GameObject* copy = Object::Instantiate(prefab);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_TRUE(copy->activeInHierarchy());
    // The template's Waker is older and still exists, but the search finds the copy's.
    EXPECT_EQ(FindObjectOfType<Waker>(), copy->GetComponent<Waker>());
    waker->noteUpdates = false;
    // Clone does not pass this flag on, so it is set on the copy by hand.
    copy->GetComponent<Waker>()->noteUpdates = true;
    Step();
    Runtime::SendPause(true);
    // The trace has not been cleared since the template was made, so it covers everything: waking
    // in frame 0, then update, gui and pause in frame 1. Each line carries the copy's mark; the
    // template got neither an Awake nor the pause.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.w'.awake children=1", "1.w'.update", "1.w'.gui", "1.w'.pause"}));
}

}  // namespace
}  // namespace EngineTests
