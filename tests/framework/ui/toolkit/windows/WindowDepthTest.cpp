// Panel depths and stack order, the view-input lock, the fit of the design layout to the
// screen and its safe area, back buttons and the pinned loading panel.

#include <cmath>

#include "framework/ui/toolkit/windows/LoadingDepthUpdate.h"
#include "platform/engine/Camera.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace WindowTesting {
namespace {

class WindowDepthTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Register({Box("A", {Leaf("a")}), Box("B", {Box("inner", {Box("deep")})}), Box("Top")});
    }
    static int DepthOf(const QRWWindowManager::WindowPtr& w) { return w->SceneObjectPanel()->depth(); }
};

TEST_F(WindowDepthTest, NormalWindowsAreNumberedInStackOrderBeforeAlwaysOnTopOnes) {
    auto top = manager->OpenWindow(OpenWindowParameters("Top", true, true));
    auto a = manager->OpenWindow("A");
    auto a2 = manager->OpenWindow("A");
    EXPECT_EQ(DepthOf(a), 0);
    EXPECT_EQ(DepthOf(a2), 1000);
    EXPECT_EQ(DepthOf(top), 2000);

    manager->PushWindowToFront(a, true);
    EXPECT_EQ(DepthOf(a2), 0);
    EXPECT_EQ(DepthOf(a), 1000);
    manager->SetWindowBehind(a, a2);
    EXPECT_EQ(manager->WindowsStack(), (std::vector<QRWWindowManager::WindowPtr>{top, a, a2}));
    manager->SetWindowInFrontOf(a, a2);
    EXPECT_EQ(manager->WindowsStack(), (std::vector<QRWWindowManager::WindowPtr>{top, a2, a}));
    // A window off the stack changes nothing.
    auto off = manager->CreateWindow("A", root);
    manager->SetWindowInFrontOf(off, a);
    manager->SetWindowBehind(off, a);
    manager->PushWindowToFront(off, true);
    EXPECT_EQ(manager->WindowsStack().size(), 3u);
    EXPECT_EQ(manager->PanelDepthDebugString(), "Top: 2000, A: 0, A: 1000, ");
}

TEST_F(WindowDepthTest, NestedPanelsAreAThousandApart) {
    auto b = manager->OpenWindow("B");
    auto inner = std::static_pointer_cast<QRWContainer>(b->FindChild(0));
    auto deep = std::static_pointer_cast<QRWContainer>(inner->FindChild(0));
    inner->AddPanel();
    deep->AddPanel();
    deep->SceneObject()->SetActive(false);  // inactive panels are numbered too
    manager->RefreshDepth();
    EXPECT_EQ(DepthOf(b), 0);
    EXPECT_EQ(DepthOf(inner), 1000);
    EXPECT_EQ(DepthOf(deep), 2000);
}

TEST_F(WindowDepthTest, ARefreshDuringAnOpeningWaitsForItsEnd) {
    auto a = manager->OpenWindow("A");
    a->SceneObjectPanel()->SetDepth(77);
    int seen = -1;
    OpenWindowParameters p("A", false, true);
    p.ReadyCallback = [&](QRWContainer&) {
        manager->RefreshDepth();
        seen = DepthOf(a);
    };
    auto a2 = manager->OpenWindow(p);
    EXPECT_EQ(seen, 77);
    EXPECT_EQ(DepthOf(a), 0);
    EXPECT_EQ(DepthOf(a2), 1000);
}

TEST_F(WindowDepthTest, TheLayoutFollowsTheScreenAspect) {
    struct Case {
        int w, h;
        float layoutWidth, adapter;
    };
    const Case cases[] = {
        {2436, 1125, 1624, 1},
        {1024, 768, 1000, 0.7496252f},
        {1920, 1080, 1333, 0.9992504f},
    };
    auto a = manager->OpenWindow("A");
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.w, c.h);
        Engine::Screen::ResetSafeArea();
        manager->RefreshScreenSize();
        EXPECT_EQ(manager->LayoutSize().x, c.layoutWidth) << c.w;
        EXPECT_EQ(manager->LayoutSize().y, 750) << c.w;
        EXPECT_NEAR(manager->LayoutAspectAdapter, c.adapter, 1e-6) << c.w;
        EXPECT_EQ(manager->GetModel("A")->Width, c.layoutWidth);
        EXPECT_EQ(a->Width, c.layoutWidth);
    }
    EXPECT_EQ(uiRoot->manualHeight(), 750);
    EXPECT_EQ(uiRoot->minimumHeight(), 750);
    EXPECT_EQ(uiRoot->maximumHeight(), 750);
    EXPECT_FLOAT_EQ(root->transform()->localScale().y, 2.0f / 750);
    EXPECT_FLOAT_EQ(manager->LayoutAspectRatioReference, 1334.0f / 750);
}

TEST_F(WindowDepthTest, HalfWaysGoToTheEvenWidth) {
    // 750 x aspect lands on .5: 1334.5 gives 1334, 1335.5 gives 1336.
    manager->SetProjectLayoutSize({2, 2});
    Engine::Screen::SetSize(26690, 40);  // 2 x 667.25 = 1334.5
    EXPECT_EQ(manager->GetWorkingAreaSize().x, 1334);
    Engine::Screen::SetSize(26710, 40);  // 1335.5
    EXPECT_EQ(manager->GetWorkingAreaSize().x, 1336);
}

TEST_F(WindowDepthTest, TheSafeArea) {
    // The whole screen.
    manager->RefreshScreenSize();
    EXPECT_FALSE(manager->IsSafeAreaActive());
    EXPECT_EQ(manager->LayoutRootSafeAreaPos.x, 0);
    EXPECT_EQ(manager->LayoutRootSafeAreaPos.y, 0);
    EXPECT_EQ(manager->LayoutRootSafeAreaScale.x, 1);
    EXPECT_EQ(manager->LayoutRootSafeAreaScale.y, 1);
    EXPECT_EQ(manager->GetSafeArea(), manager->GetWorkingArea());
    EXPECT_EQ(manager->GetWorkingArea(), Framework::Geometry::Rect(-667, -375, 1334, 750));

    // Portrait, 100 pixels off the top: the stored y is measured from the top.
    Engine::Screen::SetSize(500, 1000);
    Engine::Screen::SetSafeArea({0, 0, 500, 900});
    manager->RefreshScreenSize();
    EXPECT_TRUE(manager->IsSafeAreaActive());
    EXPECT_EQ(manager->StoredSafeArea(), Framework::Geometry::Rect(0, 100, 500, 900));
    EXPECT_FLOAT_EQ(manager->LayoutRootSafeAreaScale.y, 0.9f);
    // The centre sits 50 pixels below the screen's: y up in layout units.
    EXPECT_FLOAT_EQ(manager->LayoutRootSafeAreaPos.y, -0.05f * 750);
    const Framework::Geometry::Rect safe = manager->GetSafeArea();
    EXPECT_FLOAT_EQ(safe.height(), 675);
    EXPECT_FLOAT_EQ(safe.y(), -0.05f * 750 - 675 / 2.0f);
}

TEST_F(WindowDepthTest, TheViewLockIsReleasedByATouchOutsideTheFirstChild) {
    Engine::GameObject* eye = Engine::GameObject::Create("camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    eye->transform()->SetPosition({0, 0, -10});
    manager->Camera = Engine::MakeHandle(camera);
    manager->Camera3D = manager->Camera;
    Register({Box("L", {Leaf("panel", 400, 300)})});
    auto l = manager->OpenWindow("L", true);
    EXPECT_TRUE(manager->IsViewInputLocked());
    EXPECT_TRUE(manager->IsViewLocked("L"));
    const Framework::Geometry::Rect r = l->FindChild(0)->CalculateScreenRect();
    ASSERT_GT(r.width(), 0);
    const Engine::Vector3 inside{r.x() + r.width() / 2, r.y() + r.height() / 2, 0};
    const Engine::Vector3 outside{r.x() + r.width() + 5, r.y(), 0};
    const Engine::Vector3 maxEdge{r.x() + r.width(), r.y(), 0};

    hub->OnTouchBegan.Raise(nullptr, inside, {});
    EXPECT_TRUE(manager->IsViewInputLocked());
    for (const Engine::Vector3& p : {outside, maxEdge}) {
        hub->OnTouchBegan.Raise(nullptr, p, {});
        EXPECT_FALSE(manager->IsViewInputLocked());
        hub->OnTouchEnded.Raise(nullptr, p, {});
        EXPECT_TRUE(manager->IsViewInputLocked());
    }

    manager->LockViewInput("L", false);
    EXPECT_FALSE(manager->IsViewInputLocked());
    manager->LockViewInput("L", true);
    manager->CloseWindow("L");
    EXPECT_FALSE(manager->IsViewInputLocked());
    EXPECT_FALSE(manager->IsViewLocked("never"));
}

TEST_F(WindowDepthTest, BackButtonsAndThePinnedLoadingPanel) {
    EXPECT_EQ(manager->GetBackButton(), nullptr);
    auto a = manager->OpenWindow("A");
    auto b = manager->OpenWindow("A");
    manager->RegisterBackButton(a);
    manager->RegisterBackButton(b);
    manager->RegisterBackButton(a);
    EXPECT_EQ(manager->GetBackButton(), b);
    manager->UnregisterBackButton(b);
    EXPECT_EQ(manager->GetBackButton(), a);

    Engine::GameObject* loading = Engine::GameObject::Create("loading");
    auto* panel = loading->AddComponent<Widgets::Panel>();
    auto* pin = loading->AddComponent<LoadingDepthUpdate>();
    EXPECT_EQ(pin->panel(), panel);
    EXPECT_EQ(panel->renderQueue(), Widgets::RenderQueue::Explicit);
    EXPECT_EQ(panel->startingRenderQueue(), 6000);
    panel->SetDepth(3000);
    Engine::Runtime::RunFrame();
    EXPECT_EQ(panel->depth(), 50);
}

}  // namespace
}  // namespace WindowTesting
