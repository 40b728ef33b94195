// The window stack: openings, closings, the current window, switching, and the opening
// sequence of windows opened while another one initialises.

#include <functional>

#include "core/internal/LogState.h"
#include "framework/ui/toolkit/widgets/QRWAnimation.h"
#include "platform/base/Exception.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace WindowTesting {
namespace {

// An element that runs the test's hook when its window resolves its assets (inside the
// window's initialisation).
class HookElement : public QRWElement {
public:
    static inline std::function<void()> onResolve;
    void ResolveAsset() override {
        if (onResolve) onResolve();
    }
};

class WindowStackTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        QRWFactory::Register(
            typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<HookElement>(m); },
            typeid(HookElement));
        Register({Box("A", {Leaf("a")}), Box("B", {Leaf("b")}), Box("C", {Leaf("c")}), Box("D", {Leaf("d")}),
                  Box("P", {Leaf("hook")})});
    }
    void TearDown() override {
        HookElement::onResolve = nullptr;
        WindowFixture::TearDown();
    }
    OpenWindowParameters Params(const std::string& name, std::vector<std::string>& trace, bool canBeCurrent = true) {
        OpenWindowParameters p(name, false, canBeCurrent);
        p.ReadyCallback = [&trace, name](QRWContainer&) { trace.push_back(name + " ready"); };
        return p;
    }
};

TEST_F(WindowStackTest, TwoOpeningsOfOneNameAreTwoInstances) {
    auto first = manager->OpenWindow("A");
    auto second = manager->OpenWindow("A");
    EXPECT_NE(first, second);
    EXPECT_EQ(manager->WindowsStack(), (std::vector<QRWWindowManager::WindowPtr>{first, second}));
    EXPECT_EQ(manager->GetOpenWindow("A"), first);
    EXPECT_EQ(manager->GetLastOpenedWindow("A"), second);
    EXPECT_EQ(manager->CurrentWindow(), second);
    EXPECT_EQ(first->SceneObject()->parent(), root);
    EXPECT_NE(first->SceneObjectPanel(), nullptr);
    EXPECT_THROW(manager->OpenWindow("nothing"), Base::ArgumentException);
    EXPECT_EQ(manager->OpenedWindowsCount(), 2u);
}

TEST_F(WindowStackTest, ASubWindowLeavesTheCurrentWindowAndGetsFalseAsData) {
    auto a = manager->OpenWindow("A");
    auto sub = manager->OpenSubWindow("B");
    EXPECT_EQ(manager->CurrentWindow(), a);
    ASSERT_NE(sub->DataContext.TryGet<bool>(), nullptr);
    EXPECT_FALSE(*sub->DataContext.TryGet<bool>());
    auto empty = manager->OpenEmptyWindow("empty", nullptr);
    EXPECT_EQ(manager->CurrentWindow(), a);
    EXPECT_EQ(empty->Id(), "empty");
    EXPECT_TRUE(manager->IsOpen("empty"));
}

TEST_F(WindowStackTest, ClosingTheCurrentWindowMakesTheTopmostPossibleOneCurrent) {
    auto a = manager->OpenWindow("A");
    auto b = manager->OpenWindow("B");
    auto sub = manager->OpenSubWindow("C");
    manager->CloseWindow("A");  // not current: nothing changes
    EXPECT_EQ(manager->CurrentWindow(), b);
    EXPECT_TRUE(a->IsDestroyed());
    auto d = manager->OpenWindow("D");
    manager->CloseWindow("D");
    EXPECT_EQ(manager->CurrentWindow(), b);
    manager->CloseWindow("B");
    EXPECT_EQ(manager->CurrentWindow(), nullptr);  // the sub-window may not be current
    EXPECT_EQ(manager->WindowsStack(), (std::vector<QRWWindowManager::WindowPtr>{sub}));
    (void)d;
}

TEST_F(WindowStackTest, SwitchingAndClosingFormAHistory) {
    auto a = manager->OpenWindow("A");
    auto b = manager->SwitchWindow("B", a, false);
    EXPECT_FALSE(a->Visible());
    EXPECT_EQ(manager->SwitchStack(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(manager->WindowsStack(), (std::vector<QRWWindowManager::WindowPtr>{a, b}));
    EXPECT_EQ(manager->CurrentWindow(), b);
    // The window's own name only brings it to the front.
    auto c = manager->OpenWindow("C");
    EXPECT_EQ(manager->SwitchWindow("B", b, false), b);
    EXPECT_EQ(manager->WindowsStack().back(), b);
    manager->CloseWindow("C");

    manager->CloseWindow("B");
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(manager->CurrentWindow(), a);
    EXPECT_EQ(manager->SwitchStack(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(manager->WindowsStack(), (std::vector<QRWWindowManager::WindowPtr>{a}));
    (void)c;
}

TEST_F(WindowStackTest, HideOnCloseKeepsTheRecordAndCloseWithoutDestroyKeepsTheTree) {
    OpenWindowParameters p("A", false, true);
    p.HideOnClose = true;
    auto a = manager->OpenWindow(p);
    manager->CloseWindow("A");
    EXPECT_FALSE(manager->IsOpen("A"));
    EXPECT_FALSE(manager->IsOpen(a.get()));
    EXPECT_EQ(manager->GetOpenWindow("A"), nullptr);
    ASSERT_NE(manager->GetOpenWindowInfo("A"), nullptr);
    EXPECT_TRUE(manager->GetOpenWindowInfo(a.get())->IsHiddenFromClose);
    EXPECT_FALSE(a->IsDestroyed());
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(manager->WindowsStack().empty());

    auto b = manager->OpenWindow("B");
    manager->CloseWindow("B", false);
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_EQ(b->ChildrenCount(), 1);
    EXPECT_EQ(manager->GetOpenWindowInfo("B"), nullptr);

    manager->OpenWindow("C");
    manager->CloseAll2DWindows({});
    EXPECT_EQ(manager->OpenedWindowsCount(), 1u);  // the hidden one stays hidden
    EXPECT_TRUE(manager->WindowsStack().empty());
}

TEST_F(WindowStackTest, ClosingWithAnimationsHandsThemOverAndClosesAtOnce) {
    int animated = 0;
    OpenWindowInfo::AnimateElement = [&](QRWElement&, auto animations, auto) { animated += static_cast<int>(animations.size()); };
    auto a = manager->OpenWindow("A");
    manager->CloseWindow(a, QRWAnimations(std::vector<std::shared_ptr<QRWAnimation>>(2)), false);
    EXPECT_EQ(animated, 2);
    EXPECT_FALSE(manager->IsOpen("A"));
    EXPECT_FALSE(a->IsDestroyed());  // the destroy flag given is kept
    auto b = manager->OpenWindow("B");
    manager->CloseWindow("B", QRWAnimations(std::vector<std::shared_ptr<QRWAnimation>>(1)), true);
    EXPECT_TRUE(b->IsDestroyed());
}

TEST_F(WindowStackTest, WithoutAnAnimationLayerTheWindowGetsTheAnimationsAndTheCloseGoesOn) {
    auto logger = LogTests::RecordLog();
    const auto notPlayed = [&logger] { return logger->Count("Called AnimateElement, this needs to be updated if used"); };
    const std::vector<std::shared_ptr<QRWAnimation>> animations{
        std::make_shared<QRWOpenAnimation>(QRWOpenAnimationType::ZoomIn, 0.25f)};
    OpenWindowParameters opening("A", false, true);
    opening.OpenAnimation = animations;
    auto a = manager->OpenWindow(opening);
    EXPECT_EQ(notPlayed(), 1);
    manager->CloseWindow(a, animations, true);
    EXPECT_EQ(notPlayed(), 2);
    EXPECT_TRUE(a->IsDestroyed());
    manager->CloseWindow(manager->OpenWindow("B"), std::nullopt, true);
    EXPECT_EQ(notPlayed(), 2);
    Framework::Internal::ResetLogForTests();
}

TEST_F(WindowStackTest, AWindowIsShownAfterItsInitialisationAndItsSubWindowsInOrder) {
    std::vector<std::string> trace;
    HookElement::onResolve = [&] {
        if (trace.size() > 0) return;  // only P's own hook element
        trace.push_back("P init");
        manager->OpenWindow(Params("C", trace, false));
        manager->OpenWindow(Params("D", trace, false));
        trace.push_back("P init end");
    };
    manager->OpenWindow(Params("P", trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"P init", "C ready", "D ready", "P init end", "P ready"}));
    EXPECT_EQ(manager->CurrentOpening(), nullptr);
    EXPECT_EQ(manager->RefreshDepthLocksCount(), 0);
}

TEST_F(WindowStackTest, SubWindowsAreProcessedInPushOrderWhenTheSecondFinishesFirst) {
    auto record = [&](const char* name) {
        return std::make_shared<OpenWindowInfo>(manager->OpenEmptyWindow(name, nullptr), root);
    };
    std::vector<std::string> trace;
    auto parent = std::make_shared<OpenWindowStack>(record("P"), nullptr);
    auto a = std::make_shared<OpenWindowStack>(record("SA"), parent);
    auto b = std::make_shared<OpenWindowStack>(record("SB"), parent);
    parent->PushSubWindow(a);
    parent->PushSubWindow(b);
    parent->Finished.Add([&](OpenWindowStack*) { trace.push_back("P finished"); });
    parent->Initialize();
    b->Initialize();
    EXPECT_TRUE(b->HasFinished());
    EXPECT_TRUE(parent->ProcessedSubWindows().empty());
    a->Initialize();
    EXPECT_EQ(parent->ProcessedSubWindows(), (std::vector<OpenWindowStack::Node>{a, b}));
    EXPECT_EQ(trace, (std::vector<std::string>{"P finished"}));
}

TEST_F(WindowStackTest, AnErrorDuringAnOpeningIsPassedOnAfterTheOpeningIsUndone) {
    auto a = manager->OpenWindow("A");
    HookElement::onResolve = [] { throw Base::InvalidOperationException("broken"); };
    QRWWindowManager::WindowPtr failed;
    std::vector<std::string> trace;
    OpenWindowParameters p = Params("P", trace);
    p.LockView = true;
    EXPECT_THROW(manager->OpenWindow(p), Base::InvalidOperationException);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(manager->RefreshDepthLocksCount(), 0);
    EXPECT_EQ(manager->CurrentOpening(), nullptr);
    EXPECT_EQ(manager->CurrentWindow(), a);
    EXPECT_FALSE(manager->IsViewInputLocked());
    EXPECT_EQ(manager->GetOpenWindowInfo("P"), nullptr);
    EXPECT_EQ(manager->WindowsStack(), (std::vector<QRWWindowManager::WindowPtr>{a}));
    HookElement::onResolve = nullptr;
    // Later refreshes work again.
    auto b = manager->OpenWindow("B");
    EXPECT_EQ(b->SceneObjectPanel()->depth(), 1000);
}

TEST_F(WindowStackTest, AFailingSubWindowLeavesItsParentToFinish) {
    std::vector<std::string> trace;
    HookElement::onResolve = [&] {
        if (!trace.empty()) throw Base::InvalidOperationException("broken");
        trace.push_back("P init");
        EXPECT_THROW(manager->OpenWindow(Params("P", trace, false)), Base::InvalidOperationException);
    };
    manager->OpenWindow(Params("P", trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"P init", "P ready"}));
    EXPECT_EQ(manager->WindowsStack().size(), 1u);
    EXPECT_EQ(manager->CurrentOpening(), nullptr);
}

}  // namespace
}  // namespace WindowTesting

namespace WindowTesting {
namespace {

TEST_F(WindowStackTest, AContainerClosesItsWindowAndClosesAChildWindowWithIt) {
    auto a = manager->OpenWindow("A");
    auto b = manager->OpenWindow("B");
    // B's tree now holds a window opened on the stack.
    b->AddChild(std::static_pointer_cast<QRWElement>(a));
    b->Close();
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(manager->OpenedWindowsCount(), 0u);
    EXPECT_TRUE(manager->WindowsStack().empty());
}

}  // namespace
}  // namespace WindowTesting
