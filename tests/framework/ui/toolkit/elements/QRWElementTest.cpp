// The element core: construction from a record, the property bag, visibility before the
// scene object, tree membership, destruction and cloning.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElementFixture.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/StretchComponent.h"
#include "platform/widgets/Widget.h"

using namespace ElementTesting;
using namespace Framework;

namespace {

class QRWElementTest : public ElementFixture {};

// Records the hooks the element calls.
class Probe : public QRWContainer {
public:
    // The log is borrowed, so it has to outlive the probe. Tests that do not look at the order of
    // hooks leave it null.
    std::vector<std::string>* log = nullptr;
    int parentSets = 0;
    void OnParentSet(QRWContainer*) override { ++parentSets; }
    void OnBeforeDestroy() override {
        // Recorded before the base method is called, so this entry precedes whatever that method
        // sets off.
        if (log) log->push_back("before");
        QRWContainer::OnBeforeDestroy();
    }
    void OnDestroy() override {
        // The wording captures whether the element is still linked to its parent when this hook
        // runs.
        if (log) log->push_back(Parent() ? "destroy with parent" : "destroy without parent");
        QRWContainer::OnDestroy();
    }
};

class Scroller : public QRWContainer {
public:
    bool IsScroller() const override { return true; }
};

}  // namespace

TEST_F(QRWElementTest, ConstructionCopiesTheRecordOntoANewSceneObject) {
    auto model = Leaf("a", 3, 4, 30, 40);
    // Written in lower case here, while other records use "Left" or "Top": the names are matched
    // without regard to case.
    model->Anchor = "top, left";
    model->Enabled = false;
    model->StretchStyle = QRWStretch::Vertical;
    model->StretchId = "bg";
    model->QRWBehaviors = {std::make_shared<QRWBehaviorModel>("Swipe")};
    auto e = Plain(model);

    Engine::GameObject* o = e->SceneObject();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "a");
    EXPECT_EQ(o->tag(), "2DUI");
    EXPECT_NE(e->Widget(), nullptr);
    EXPECT_EQ(QRWElement::GetQRWElementFromSceneObject(o), e);
    EXPECT_EQ(e->Model, model);
    EXPECT_EQ(e->Anchor, AnchorBitfield::Top | AnchorBitfield::Left);
    EXPECT_FALSE(e->Enabled());
    EXPECT_FALSE(e->UserInteractionEnabled());
    EXPECT_EQ(e->StretchStyle, QRWStretch::Both);  // the record's style is not copied
    // The component exists because the record has both an id and a StretchId; the nameless element
    // below has only the latter and gets none.
    ASSERT_NE(e->GetStretchComponent(), nullptr);
    EXPECT_EQ(e->GetStretchComponent()->owner(), e.get());
    ASSERT_EQ(e->QRWBehaviorsModels.size(), 1u);

    // Without an id the copy keeps the engine's name and gets no stretch component.
    auto nameless = Leaf("");
    nameless->Id.reset();
    nameless->StretchId = "bg";
    auto n = Plain(nameless);
    EXPECT_EQ(n->SceneObject()->name(), "QuorWin_Area(Clone)");
    EXPECT_EQ(n->GetStretchComponent(), nullptr);

    auto missing = Leaf("m");
    missing->Style = "Nope";
    // A try block is used instead of EXPECT_THROW because the message matters too: it has to name
    // the style that could not be loaded.
    try {
        Plain(missing);
        ADD_FAILURE() << "no error";
    } catch (const Base::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Failed to load prefab Nope");
    }
}

TEST_F(QRWElementTest, PropertyBag) {
    auto e = Plain(Leaf("a"));
    EXPECT_FALSE(e->Get("k").HasValue());
    // The order of these checks matters. Get leaves the bag unmade, whereas Has creates it, so
    // HasProperties turns true without any value having been stored.
    EXPECT_FALSE(e->HasProperties());
    EXPECT_FALSE(e->Has("k"));
    EXPECT_TRUE(e->HasProperties());  // Has makes the empty bag
    e->Set("k", std::string("one"));
    e->Set("k", std::string("two"));
    EXPECT_EQ(e->Get("k").As<std::string>(), "two");
    ASSERT_NE(e->GetCast<std::string>("k"), nullptr);
    // A value of another type gives null instead of an exception.
    EXPECT_EQ(e->GetCast<int>("k"), nullptr);
    EXPECT_TRUE(e->Remove("k"));
    EXPECT_FALSE(e->Has("k"));
}

TEST_F(QRWElementTest, VisibilityGivenBeforeTheSceneObjectIsAppliedByTheFirstPass) {
    auto model = Leaf("a");
    model->Visible = false;
    auto e = Plain(model);
    // The record says invisible, but the scene object stays active until the first Update applies
    // it. After that pass, SetVisible works at once.
    EXPECT_TRUE(e->SceneObject()->activeSelf());
    e->Update();
    EXPECT_FALSE(e->SceneObject()->activeSelf());
    EXPECT_TRUE(e->HasBeenUpdatedOnce());
    e->SetVisible(true);
    EXPECT_TRUE(e->SceneObject()->activeSelf());
}

TEST_F(QRWElementTest, ParentingHooksAndCachedPaths) {
    auto a = Window(Box("A"));
    auto b = Window(Box("B"));
    auto e = QRWElement::Make<Probe>(Box("e", {Leaf("c")}));
    std::shared_ptr<QRWElement> c = e->FindChild(0);

    // The element had no parent before, so OnParentSet is called. The later move from a to b must
    // not raise the count.
    e->SetParent(a.get());
    EXPECT_EQ(e->parentSets, 1);
    EXPECT_EQ(e->RootWindow(), a);
    EXPECT_EQ(c->RootWindow(), a);
    EXPECT_EQ(e->SceneObject()->parent(), a->SceneObject());
    // These reads also store the paths. Without them the child would have no old path to keep, and
    // the check for "A.e.c" after the move would have nothing to show.
    EXPECT_EQ(e->objectHierarchyPath(), "A.e");
    EXPECT_EQ(c->objectHierarchyPath(), "A.e.c");
    EXPECT_EQ(c->ToString(), "A.e.c");

    // A move from one container to another is no first parenting; only the element's own
    // path is forgotten.
    e->SetParent(b.get());
    EXPECT_EQ(e->parentSets, 1);
    EXPECT_EQ(e->objectHierarchyPath(), "B.e");
    EXPECT_EQ(c->objectHierarchyPath(), "A.e.c");
    // ToString follows the current parents instead of the stored path, so it already gives the new
    // place.
    EXPECT_EQ(c->ToString(), "B.e.c");
    EXPECT_TRUE(c->IsChildOf(b.get()));
    EXPECT_FALSE(c->IsChildOf(a.get()));
}

TEST_F(QRWElementTest, DestroyTearsDownInOrderAndLeavesAnInertElement) {
    std::vector<std::string> log;
    auto window = Window(Box("w"));
    auto e = QRWElement::Make<Probe>(Box("e", {Leaf("c")}));
    e->log = &log;
    e->BeforeDestroy = [&](QRWElement&) { log.push_back("callback"); };
    e->BindDestroyEvent([&] { log.push_back("listener"); }, false);
    // Joining the window before Destroy is what lets the log show that OnDestroy runs while the
    // parent is still set.
    window->AddChild(e);
    e->Set("k", 1);
    Engine::GameObject* o = e->SceneObject();
    Engine::GameObject* childObject = Engine::GameObject::Create("extra");
    childObject->SetParent(o);
    // One tween targets the element's own object and one an object below it. The delay of 10 keeps
    // both pending, so the counts returned by Kill tell which of them Destroy removed.
    Tween::Tweens::DelayedCall(10, [] {})->SetTarget(o);
    Tween::Tweens::DelayedCall(10, [] {})->SetTarget(childObject);

    e->Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "callback", "destroy with parent", "listener"}));
    EXPECT_TRUE(e->IsDestroyed());
    EXPECT_EQ(e->Parent(), nullptr);
    EXPECT_EQ(window->ChildrenCount(), 0);
    EXPECT_EQ(e->Model, nullptr);
    EXPECT_FALSE(e->HasProperties());
    EXPECT_EQ(QRWElement::GetQRWElementFromSceneObject(o), nullptr);
    // The object is only scheduled for destruction, so the raw pointer can still be used here and
    // as a tween target below.
    EXPECT_TRUE(o->IsDestroyScheduled());
    // Only the tweens of the element's own scene object are killed.
    EXPECT_EQ(Tween::Tweens::Kill(o), 0u);
    EXPECT_EQ(Tween::Tweens::Kill(childObject), 1u);

    // A destroyed element ignores updates and a second teardown.
    e->Update();
    // The element was never updated before it was destroyed, so the flag would turn true if this
    // Update did any work.
    EXPECT_FALSE(e->HasBeenUpdatedOnce());
    log.clear();
    e->Dispose();
    EXPECT_TRUE(log.empty());
}

TEST_F(QRWElementTest, DestroyWhileQuittingOnlyUnlinks) {
    auto e = Plain(Leaf("a"));
    // The flag is global. It is set back right after Destroy, before any check, so that nothing
    // later runs as if the application were quitting.
    QRWUtils::IsQuittingApplication = true;
    e->Destroy();
    QRWUtils::IsQuittingApplication = false;
    EXPECT_FALSE(e->IsDestroyed());
    // Only the link from scene object to element is cut; the element does not count as destroyed
    // and its object is not scheduled to go.
    EXPECT_EQ(QRWElement::GetQRWElementFromSceneObject(e->SceneObject()), nullptr);
    EXPECT_FALSE(e->SceneObject()->IsDestroyScheduled());
}

TEST_F(QRWElementTest, CloneMakesTheSameClassWithoutARecord) {
    auto source = Window(Box("w", {Leaf("a", 5), Box("inner", {Leaf("b")})}));
    source->Tag = "t";
    auto clone = std::dynamic_pointer_cast<QRWContainer>(source->Clone());
    ASSERT_NE(clone, nullptr);
    // typeid compares the exact class, so a clone of some derived container would not pass.
    EXPECT_EQ(typeid(*clone), typeid(QRWContainer));
    EXPECT_EQ(clone->Model, nullptr);
    // The clone points back to the element it was made from, while it has no record of its own.
    EXPECT_EQ(clone->Element, source);
    EXPECT_EQ(clone->Tag, "t");
    ASSERT_EQ(clone->ChildrenCount(), 2);
    EXPECT_EQ(clone->FindChild(0)->X, 5);
    EXPECT_NE(clone->FindChild(0)->SceneObject(), source->FindChild(0)->SceneObject());
    EXPECT_NE(clone->FindChild("b", true), nullptr);
    // Without a model, ResetSize leaves the size alone.
    clone->Width = 7;
    clone->ResetSize();
    EXPECT_EQ(clone->Width, 7);

    auto probe = QRWElement::Make<Probe>(Box("p"));
    // Probe derives from QRWContainer without overriding Clone. The call throws instead of quietly
    // returning a plain container.
    EXPECT_THROW(probe->Clone(), Base::InvalidOperationException);
}

TEST_F(QRWElementTest, TheNearestScrollerUpTheTree) {
    auto window = Window(Box("w"));
    auto scroller = QRWElement::Make<Scroller>(Box("s", {Box("content", {Leaf("item")})}));
    window->AddChild(scroller);
    // It starts out as neither expected result, which shows that the call writes it both ways: the
    // scroller on success and null on failure.
    QRWContainer* found = window.get();
    EXPECT_TRUE(QRWUtils::IsInScroller(scroller->FindChild("item", true).get(), found));
    EXPECT_EQ(found, scroller.get());
    // The window contains the scroller but has none above it, and the search goes only upwards.
    EXPECT_FALSE(QRWUtils::IsInScroller(window.get(), found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(QRWElementTest, HierarchyPrint) {
    auto window = Window(Box("w", {Leaf("a"), Box("b", {Leaf("c")})}));
    std::string sb;
    window->GetHierarchyPrint(&sb, 0);
    // Children follow their parent directly, with one dash per level below the start, so c at
    // depth 2 gets two. Line breaks stand between entries, with none after the last.
    EXPECT_EQ(sb, "*w (QRWContainer)\n*-a (QRWElement)\n*-b (QRWContainer)\n*--c (QRWElement)");
    EXPECT_THROW(window->GetHierarchyPrint(nullptr, 0), Base::ArgumentNullException);
    EXPECT_EQ(window->FindChild("c", true)->GetMethodCallDesc("OnClick"), "w.b.c.\"OnClick\"");
}
