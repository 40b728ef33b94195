// Creation and lookup: elements made from registered windows (replaced, indexed, pooled),
// emptied containers, duplicates, and the lookups by id, path, scene object and ancestor.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/PoolContextManager.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIRoot.h"
#include "tests/framework/ui/utils/UIUtilsCreationFixture.h"

using namespace UIUtilsTesting;

namespace {

using Framework::PoolContextManager;

// Follows elements through their life under UIUtils: created by the name of a registered window,
// replaced, pooled, duplicated, cleared, and found again by id, path, ancestor or scene object.
// The base fixture registers the windows "Row" and "Panel", and each case creates elements inside
// containers it adds to its own window. Pool contexts, the window manager and open screens are
// reached through global access, so what one test leaves active can affect the next. This class
// therefore deactivates its pool context, and UIUtilsLookupTest closes its screens, before the
// base TearDown.
class UIUtilsCreationTest : public UIUtilsCreationFixture {
protected:
    void TearDown() override {
        // TearDown also runs after an ASSERT has ended a test early, so the "ui" context does not
        // stay active for the next test. It runs as well for tests that never activated it or have
        // already deactivated it.
        PoolContextManager::DeactivateContextManager("ui");
        UIUtilsCreationFixture::TearDown();
    }
};

TEST_F(UIUtilsCreationTest, CreatingTwiceReplacesOnlyTheContainersOwnChildOfThatId) {
    auto box = Container("box", 400, 200, {Box("inner", {Leaf("Row")}, 100, 100)});
    std::shared_ptr<QRWElement> deep = box->FindChild("Row", true);  // kept by the lookup cache
    ASSERT_NE(deep, nullptr);

    // The first call finds no direct child "Row" and replaces nothing; the second destroys what
    // the first made. The nested "Row" must survive both, although a deep lookup for that id has
    // just returned it.
    auto first = UIUtils::CreateElement(box.get(), "Row");
    auto second = UIUtils::CreateElement(box.get(), "Row");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(deep->IsDestroyed());  // a descendant of the same id is not the container's own
    EXPECT_EQ(Ids(*box), (std::vector<std::string>{"inner", "Row"}));
    EXPECT_EQ(second->Parent(), box.get());
    // 300 is the width of the leaf inside the registered window. The new element is that leaf, but
    // it carries the window's name "Row" instead of the leaf's own id "row".
    EXPECT_FLOAT_EQ(second->Width, 300);
    EXPECT_EQ(logger->Count("CreateElement replaces 'Row'"), 1);

    // A window that is not registered, and an element that is no container, give none.
    EXPECT_EQ(UIUtils::CreateElement(box.get(), "Missing"), nullptr);
    EXPECT_EQ(logger->Count("CreateElement 'Missing' in w.box failed"), 1);
    // The created row is a leaf and cannot take children.
    EXPECT_EQ(UIUtils::CreateElement(second.get(), "Row"), nullptr);
    EXPECT_EQ(UIUtils::CreateElement(static_cast<QRWElement*>(nullptr), "Row"), nullptr);
}

TEST_F(UIUtilsCreationTest, AnIndexIsAppendedToTheIdAndTheDataBound) {
    auto box = Container();
    struct Case {
        int index;
        const char* id;
    };
    // Index 0 is a real index and gives "Row0", while -1 means no suffix. The three ids differ, so
    // no case replaces the element of another.
    for (const Case& c : {Case{3, "Row3"}, Case{-1, "Row"}, Case{0, "Row0"}}) {
        auto e = UIUtils::CreateElement(box.get(), "Row", Any(std::string("datum")), c.index);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Id(), c.id);
        // The scene object is named after the final id, suffix included.
        EXPECT_EQ(e->SceneObject()->name(), c.id);
        EXPECT_EQ(e->DataContext.As<std::string>(), "datum");
    }
}

TEST_F(UIUtilsCreationTest, InAnActivePoolContextElementsComeBackVisibleFromThePool) {
    PoolContextManager::ActivateContextManager("ui");
    auto pools = PoolContextManager::CurrentContextManager();
    // A context has to be active inside the manager before elements are drawn from the pool; the
    // number identifies it for the release below.
    pools->ActivateContext(1);
    auto box = Container();
    auto first = UIUtils::CreateElement(box.get(), "Row");
    auto replaced = UIUtils::CreateElement(box.get(), "Row");  // destroys `first` while handed out
    ASSERT_TRUE(first->IsDestroyed());
    // Hidden before it goes back, so that being visible later shows the reuse turned it on again.
    replaced->SetVisible(false);

    // Releasing context 1 returns its elements to the pool, and context 2 then draws from what was
    // returned. That is why the second container receives the very object made for the first.
    pools->ReleaseContext(1);
    pools->ActivateContext(2);
    auto other = Container("other");
    auto again = UIUtils::CreateElement(other.get(), "Row");
    EXPECT_EQ(again, replaced);  // the destroyed one is never handed out again
    EXPECT_TRUE(again->Visible());
    EXPECT_EQ(again->Parent(), other.get());
    // Reuse moves the element to its new parent, so the old container must no longer list it.
    EXPECT_EQ(Ids(*box), std::vector<std::string>{});
    PoolContextManager::DeactivateContextManager("ui");

    // Without an active context every element is new.
    auto fresh = UIUtils::CreateElement(other.get(), "Row");
    EXPECT_NE(fresh, again);
}

TEST_F(UIUtilsCreationTest, ACreatedElementRunsOnInitAndIsActivatedOnlyInAnInitialisedContainer) {
    auto counter = Leaf("counter", 0, 0, 30, 30);
    counter->Script =
        "string log = \"\";\n"
        "void OnInit(QRWElement e, QRWContainer w) { log = log + \"I\"; }\n"
        "void OnActivated(QRWElement e, QRWContainer w) { log = log + \"A\"; }\n";
    RegisterWindow(Box("Counter", {counter}));
    // Reads the log through the model's compiled script, which the created element runs as well,
    // and empties it, so each check sees only the events since the previous call.
    auto log = [&counter] {
        auto* variable = counter->CompiledScript()->GetVariable("log");
        const std::string text = variable->GetValue().As<std::string>();
        variable->SetValue(Any(std::string()));
        return text;
    };
    auto waiting = Container("waiting");
    UIUtils::CreateElement(waiting.get(), "Counter");
    EXPECT_EQ(log(), "");  // OnInit waits for the container's own
    auto ready = Container("ready");
    // The only difference from the container above: this one has run its OnInit, so a new child
    // gets OnInit and OnActivated at once, in that order.
    ready->OnInit(true);
    auto created = UIUtils::CreateElement(ready.get(), "Counter");
    EXPECT_EQ(log(), "IA");
    EXPECT_TRUE(created->HasCalledOnInit());
}

TEST_F(UIUtilsCreationTest, ClearContainerDeactivatesTheContainerItselfAndKeepsScrollContent) {
    // Counts in a script variable, so that a second OnDeactivated for the same element would show
    // as 2.
    const char* counting =
        "int deactivated = 0;\n"
        "void OnDeactivated(QRWContainer e, QRWContainer w) { deactivated = deactivated + 1; }\n";
    auto childModel = Box("child", {}, 50, 50);
    childModel->Script = counting;
    auto boxModel = Box("box", {childModel}, 300, 300);
    boxModel->Script = counting;
    auto box = std::dynamic_pointer_cast<QRWContainer>(window->AddChild(boxModel));
    auto child = box->FindChild("child", false);
    // A bare scene object below the container with no element behind it. Destroying the child
    // elements alone would leave it there.
    Engine::GameObject* stray = Engine::GameObject::Create("stray");
    stray->transform()->SetParent(box->SceneObject()->transform());

    UIUtils::ClearContainer(box.get());
    // The container gets its own OnDeactivated although it is not destroyed, and the child gets
    // one before it goes. The two scripts share their text but not their counter, so each reads 1.
    EXPECT_EQ(box->Script()->GetVariable("deactivated")->GetValue().As<int>(), 1);
    EXPECT_EQ(childModel->CompiledScript()->GetVariable("deactivated")->GetValue().As<int>(), 1);
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(box->ChildrenCount(), 0);

    auto area = Area(300, 300, QRWScrollMovement::Vertical);
    // A scroll area holds its rows in a content element. Clearing must remove the row and the
    // loose object but keep that content and its scene object.
    auto row = UIUtils::CreateElement(area.get(), "Row");
    Engine::GameObject* loose = Engine::GameObject::Create("loose");
    loose->transform()->SetParent(area->SceneObject()->transform());
    UIUtils::ClearContainer(area.get());
    // An element is marked destroyed at once, as the check on the child above shows, but its scene
    // object is still there until the frame ends. The searches for "loose" and "stray" therefore
    // come after this.
    Engine::Runtime::RunFrame();  // scene objects go at the end of the frame
    EXPECT_TRUE(row->IsDestroyed());
    ASSERT_NE(area->Content(), nullptr);
    EXPECT_FALSE(area->Content()->IsDestroyed());
    EXPECT_NE(area->Content()->SceneObject(), nullptr);
    EXPECT_EQ(area->SceneObject()->transform()->Find("loose"), nullptr);
    EXPECT_EQ(box->SceneObject()->transform()->Find("stray"), nullptr);
}

TEST_F(UIUtilsCreationTest, DuplicateElementModelRunsOnInitBeforeTheParentIsSet) {
    // A parent that has not run OnInit would hold back the OnInit of a child it already had.
    auto parent = Container("parent");
    // A precondition of the test: if the parent had already run OnInit, the copy's OnInit would
    // prove nothing about the order.
    ASSERT_FALSE(parent->HasCalledOnInit());
    auto copy = UIUtils::DuplicateElementModel(Leaf("tile", 0, 0, 30, 30), parent.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->HasCalledOnInit());
    EXPECT_EQ(copy->Parent(), parent.get());
    EXPECT_TRUE(copy->HasBeenUpdatedOnce());

    // The overload with an id overrides the one in the model; the next one binds data in the same
    // way CreateElement does.
    auto named = UIUtils::DuplicateElementModel(Leaf("tile"), "renamed", parent.get());
    EXPECT_EQ(named->Id(), "renamed");
    auto bound = UIUtils::DuplicateElementModel(Leaf("tile"), parent.get(), Any(7));
    EXPECT_EQ(bound->DataContext.As<int>(), 7);
    EXPECT_EQ(UIUtils::DuplicateElementModel(Leaf("tile"), copy.get()), nullptr);  // no container

    // A clone keeps the source's size but belongs to no parent, so the caller has to add it to a
    // container.
    auto clone = UIUtils::CloneElement(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Parent(), nullptr);
    EXPECT_FLOAT_EQ(clone->Width, 30);
}

TEST_F(UIUtilsCreationTest, FindChildKeepsItsHitsApartFromThePropertiesAndOnlyWhileTheyHold) {
    auto box = Container("box", 400, 200, {Box("inner", {Leaf("a")}, 100, 100)});
    // If lookup hits were stored among the properties, this 5 would be returned as the child or be
    // overwritten by it.
    box->Set("a", Any(5));  // a property named like the child
    auto a = UIUtils::FindChild(box.get(), "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Id(), "a");
    EXPECT_EQ(box->Get("a").As<int>(), 5);
    // Asking again must give the same element, whether it is searched for anew or remembered.
    EXPECT_EQ(UIUtils::FindChild(box.get(), "a"), a);

    // Destroyed and replaced: the new element answers.
    a->Destroy();
    auto inner = std::dynamic_pointer_cast<QRWContainer>(box->FindChild("inner", false));
    auto replacement = inner->AddChild(Leaf("a"));
    EXPECT_EQ(UIUtils::FindChild(box.get(), "a"), replacement);
    // Renamed, or moved out from under the sender: no longer found.
    replacement->SetId("b");
    EXPECT_EQ(UIUtils::FindChild(box.get(), "a"), nullptr);
    replacement->SetId("a");
    EXPECT_EQ(UIUtils::FindChild(box.get(), "a"), replacement);
    // Adding the element to the window takes it away from "inner". Its id still matches, but it is
    // no longer below the box.
    window->AddChild(replacement);
    EXPECT_EQ(UIUtils::FindChild(box.get(), "a"), nullptr);
    EXPECT_EQ(UIUtils::FindChild(nullptr, "a"), nullptr);
}

TEST_F(UIUtilsCreationTest, PathsAndAncestorsAreFoundAtAnyDepth) {
    // w > top { x > A > y > B, B }
    auto top = Container("top", 400, 200, {Box("x", {Box("A", {Box("y", {Leaf("B")})})}), Leaf("B")});
    // Two leaves are called "B", so this one is fetched through "y" to be certain which it is.
    auto deepB = top->FindChild("y", true)->FindChild("B", false);
    struct Case {
        std::string path;
        std::shared_ptr<QRWElement> expected;
    };
    // A path may skip levels: "A/B" passes over "y", and "A" itself lies below "x". A lone "B"
    // gives top's direct child, although the deeper one comes earlier in child order. "y/A" fails
    // because "A" is above "y".
    const std::vector<Case> cases = {
        {"A/B", deepB}, {"x/y/B", deepB}, {"B", top->FindChild("B", false)}, {"A/missing", nullptr}, {"y/A", nullptr}};
    for (const Case& c : cases) EXPECT_EQ(UIUtils::FindChildByPath(top.get(), c.path), c.expected) << c.path;
    // With no names to follow, the answer is the starting element itself.
    EXPECT_EQ(UIUtils::FindChildByPath(top.get(), std::span<const std::string>{}), top);

    // GetParent: the ancestor-or-self that is a direct child of the named element.
    EXPECT_EQ(UIUtils::GetParent(deepB.get(), "w"), top);
    // The chain upwards is B, y, A, x, top, w. For "A" the element just below it is y; for "y" it
    // is the starting leaf itself.
    EXPECT_EQ(UIUtils::GetParent(deepB.get(), "A"), top->FindChild("y", true));
    EXPECT_EQ(UIUtils::GetParent(deepB.get(), "y"), deepB);
    EXPECT_EQ(UIUtils::GetParent(deepB.get(), "nobody"), nullptr);
    EXPECT_EQ(UIUtils::GetParent(nullptr, "w"), nullptr);
}

TEST_F(UIUtilsCreationTest, ASiblingWithTheSameIdIsReportedOncePerSibling) {
    auto box = Container("box", 400, 200, {Leaf("a"), Leaf("b"), Leaf("b")});
    // The check starts from "a" with the id "b" and logs once for each of the two siblings that
    // have it. It only reports, so "a" keeps its own id.
    UIUtils::CheckNoSameSiblingId(box->FindChild("a", false).get(), "b");
    EXPECT_EQ(logger->Count("another sibling already has the same Id"), 2);
    EXPECT_EQ(box->FindChild("a", false)->Id(), "a");
}

TEST_F(UIUtilsCreationTest, ScriptsCreateAndFindElementsByName) {
    auto box = Container();
    QuorScript::QuorScriptProgram p(
        "QRWElement found;\n"
        "void Go(QRWElement box) { UIUtils.CreateElement(box, \"Row\", 5, 2); found = UIUtils.FindChild(box, \"Row2\"); }");
    const Any args[] = {box->AsScriptValue()};
    p.Exec("Go", args);
    // The script's 5 becomes the data and its 2 the index, hence "Row2". The variable must hold
    // the very element that the container lists, not a copy.
    const Any found = p.GetVariable("found")->GetValue();
    auto created = box->FindChild("Row2", false);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->DataContext.As<int>(), 5);
    EXPECT_EQ(found.AsShared<QRWElement>(), created);
}

// GetQRWElement over open screens: a window root with a UI root component, the touch hub
// made before the window manager.
class UIUtilsLookupTest : public UIUtilsCreationFixture {
protected:
    void SetUp() override {
        UIUtilsCreationFixture::SetUp();
        // The base fixture's manager is dropped so that the hub can exist before the new one is
        // made.
        QRWWindowManager::Release();
        Engine::GameObject::Create("hub")->AddComponent<Framework::UI::Finger>();
        QRWWindowManager* manager = QRWWindowManager::Instantiate();
        Engine::GameObject* root = Engine::GameObject::Create("UI Root");
        root->AddComponent<Widgets::UIRoot>();
        manager->SetWindowRoot(root);
        manager->SetLayoutSize({1000, 600});
        // Registered again from scratch: the windows of the base SetUp went to the manager
        // released above, not to this one.
        RegisterWindow(Box("Shop", {Box("A", {Leaf("B")})}));
    }
    void TearDown() override {
        Framework::UI::UIManager::Instance()->CloseAll();
        UIUtilsCreationFixture::TearDown();
    }
};

TEST_F(UIUtilsLookupTest, ASceneObjectLeadsToItsElementThroughItsOpenWindow) {
    auto shop = Framework::UI::UIManager::Instance()->OpenScreen("Shop");
    ASSERT_NE(shop, nullptr);
    auto b = shop->FindChild("B", true);
    Engine::GameObject* plain = Engine::GameObject::Create("plain");
    plain->transform()->SetParent(b->SceneObject()->transform());
    Engine::GameObject* outside = Engine::GameObject::Create("outside");
    // Named like an element of the open shop but placed outside the UI root, so a match by name
    // alone would wrongly give a result.
    Engine::GameObject* under = Engine::GameObject::Create("B");
    under->transform()->SetParent(outside->transform());

    EXPECT_EQ(UIUtils::GetQRWElement(shop->SceneObject()), shop);
    EXPECT_EQ(UIUtils::GetQRWElement(b->SceneObject()), b);
    EXPECT_EQ(UIUtils::GetQRWElement(plain), nullptr);  // no element of that name under B
    EXPECT_EQ(UIUtils::GetQRWElement(under), nullptr);  // not under the UI root
    EXPECT_EQ(UIUtils::GetQRWElement(outside), nullptr);
    EXPECT_EQ(UIUtils::GetQRWElement(nullptr), nullptr);
}

}  // namespace
