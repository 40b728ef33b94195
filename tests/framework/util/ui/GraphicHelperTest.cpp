// The screen freeze: the scene camera's half-size picture shown over the screen in the
// "Blur" screen, faded, and the camera freed; one freeze at a time.

#include "framework/util/ui/GraphicHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SystemUpdater.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/widgets/QRWPrefabCamera.h"
#include "framework/util/ui/BlurOptimized.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/EventCamera.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

using namespace Framework;
using Framework::UI::UIManager;

namespace {

// Drives the static GraphicHelper through freeze, fade and unfreeze on a hand-driven clock, and
// reads the outcome back from the scene camera, the window stack and the count of temporary render
// textures. The fixture makes just the UI's cameras, so a test has no scene camera until it calls
// MakeCamera. FreezeScreen takes the picture and opens the blur screen, Frame moves the fade on,
// and UnfreezeScreen closes the screen and drops the state. That state is static and would outlive
// a test, so TearDown clears it. The cameras share one clear colour, which a blur leaves
// unchanged, so pixels can be compared exactly.
constexpr Engine::Color kSceneColour{0.2f, 0.4f, 0.6f, 1};

class GraphicHelperTest : public WindowTesting::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        SystemUpdater::Initialize(nullptr);
        // Cameras that draw no scene, made first and deepest.
        MakeCamera("UI Camera", 10)->gameObject()->AddComponent<Widgets::EventCamera>();
        // Depths 10 and 5 lie above the 0 and -1 of the cameras the tests expect to be found, so a
        // search by depth alone would pick one of these two.
        MakeCamera("Object View", 5)->gameObject()->AddComponent<QuorWin::QRWPrefabCamera>();
    }
    // Unfreezes while the window manager and cameras of the test still exist, then closes what the
    // test opened, and leaves the engine teardown to the base class last.
    void TearDown() override {
        GraphicHelper::UnfreezeScreen();
        // A callback that no freeze has used up is still set here, and it captures a local counter
        // of the finished test by reference. Left in place, the next test's first freeze would
        // write to a dead variable.
        GraphicHelper::onNextFreezeScreen() = nullptr;
        UIManager::Instance()->CloseAll();
        WindowFixture::TearDown();
    }

    Engine::Camera* MakeCamera(const char* name, float depth) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        camera->SetDepth(depth);
        camera->SetBackgroundColor(kSceneColour);
        return camera;
    }
    // The clock moves before the frame runs, so the frame sees the new time. One step of 0.25 s is
    // longer than the 0.2 s fade, so a single call takes a fresh fade to its end.
    void Frame() {
        clock->Advance(0.25);
        Engine::Runtime::RunFrame();
    }
    // Counts blur screens by id over the whole stack, so a leftover one beneath another screen is
    // found too. Entries without a window are skipped, and a window without an id never equals the
    // name.
    static int BlurScreens() {
        int n = 0;
        for (const auto& entry : UIManager::Instance()->stackWindows())
            if (entry.Window && entry.Window->Id() == std::optional<std::string>(GraphicHelper::blurScreenName)) ++n;
        return n;
    }

    // The same clock object the runtime reads; Frame advances it through this pointer.
    std::shared_ptr<Engine::ManualClock> clock;
};

// The camera set grows step by step: Low at -1 wins while it is alone, First at 0 then beats it,
// and Second at the same depth does not displace First.
TEST_F(GraphicHelperTest, TheSceneCameraIsTheDeepestPlainOneAndTheFirstOnEqualDepths) {
    EXPECT_EQ(GraphicHelper::FindCurrentCamera(), nullptr);  // only the UI's cameras
    Engine::Camera* low = MakeCamera("Low", -1);
    EXPECT_EQ(GraphicHelper::FindCurrentCamera(), low);
    Engine::Camera* first = MakeCamera("First", 0);
    MakeCamera("Second", 0);
    // At depth 20 these two would beat every other camera. One has its component disabled and the
    // other its object inactive, and either is enough to rule a camera out.
    MakeCamera("Off", 20)->SetEnabled(false);
    MakeCamera("Hidden", 20)->gameObject()->SetActive(false);
    EXPECT_EQ(GraphicHelper::FindCurrentCamera(), first);
}

// Runs the whole cycle twice in one test, so the second pass also shows that nothing of the first
// freeze, such as its blur component or render target, hinders a new one at another size.
TEST_F(GraphicHelperTest, TheFrozenPictureIsHalfTheScreenShownOverItAndTheCameraIsFreed) {
    struct Case {
        int width, height, pictureWidth, pictureHeight;
    };
    Register({WindowTesting::Box("Menu")});
    MakeCamera("Back", -1);
    Engine::Camera* scene = MakeCamera("Scene", 0);
    // The second size is odd both ways, and halving rounds down: 1335 / 2 gives 667 and 751 / 2
    // gives 375.
    for (const Case& c : {Case{1080, 1920, 540, 960}, Case{1335, 751, 667, 375}}) {
        SCOPED_TRACE(c.width);
        Engine::Screen::SetSize(c.width, c.height);
        // Puts a screen on the Default layer first, so there is something for the blur screen to
        // lie over.
        ASSERT_NE(UIManager::Instance()->AddScreen("Menu", UIManager::Default), nullptr);
        Widgets::Texture* widget = GraphicHelper::FreezeScreen(UIManager::Popup);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(GraphicHelper::IsScreenFreezed());
        EXPECT_EQ(GraphicHelper::currentCam(), scene);

        Engine::Texture2D* picture = GraphicHelper::backgroundTexture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), c.pictureWidth);
        EXPECT_EQ(picture->height(), c.pictureHeight);
        EXPECT_EQ(picture->format(), Engine::TextureFormat::RGB24);
        EXPECT_FALSE(picture->mipChain());
        // The scene camera's render, blurred: its clear colour everywhere.
        const std::vector<std::uint8_t>& pixels = picture->GetPixels32();
        const Engine::Color32 expected(kSceneColour);
        // Samples the first, middle and last pixel at four bytes each. Dividing and multiplying by
        // 4 moves the middle offset back to the start of a pixel: 667 x 375 pixels are 1000500
        // bytes, half is 500250, and the sample starts at 500248.
        for (std::size_t i : {std::size_t{0}, pixels.size() / 2 / 4 * 4, pixels.size() - 4})
            EXPECT_EQ(Engine::Color32(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]), expected) << i;

        // Over the screen: the top screen, on the layer asked for, the layout size + 10.
        auto blur = GraphicHelper::blurContainer();
        EXPECT_EQ(UIManager::Instance()->TopScreen(), blur);
        EXPECT_EQ(UIManager::Instance()->GetScreenLayer(blur.get()), UIManager::Popup);
        EXPECT_EQ(blur->Id(), std::optional<std::string>("Blur"));
        EXPECT_EQ(widget->gameObject()->name(), "RenderBackground");
        EXPECT_EQ(widget->gameObject()->parent(), blur->SceneObject());
        // The same 1344 x 760 holds in both passes: the widget follows the layout size of 1334 x
        // 750, not the pixel size of the screen.
        EXPECT_EQ(widget->width(), 1344);
        EXPECT_EQ(widget->height(), 760);
        EXPECT_EQ(widget->mainTexture(), picture);
        // No frame has run since the freeze, so the fade has not yet tinted the picture.
        EXPECT_EQ(widget->color(), Engine::Color::white());

        // The camera is free: drawing to the screen, its blur going, its target handed back.
        EXPECT_EQ(scene->targetTexture(), nullptr);
        EXPECT_EQ(Engine::RenderTexture::active(), nullptr);
        EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 0);
        EXPECT_EQ(GraphicHelper::renderTarget(), nullptr);
        ASSERT_NE(scene->gameObject()->GetComponent<BlurOptimized>(), nullptr);
        // Destruction is deferred: the component can still be found until the frame ends, marked
        // as going. The lookup after Frame shows that it has really left the camera.
        EXPECT_TRUE(scene->gameObject()->GetComponent<BlurOptimized>()->IsDestroyScheduled());
        Frame();
        EXPECT_EQ(scene->gameObject()->GetComponent<BlurOptimized>(), nullptr);

        GraphicHelper::UnfreezeScreen();
        EXPECT_FALSE(GraphicHelper::IsScreenFreezed());
        EXPECT_EQ(GraphicHelper::texture(), nullptr);
        EXPECT_EQ(GraphicHelper::currentCam(), nullptr);
        // The local shared pointer keeps the window object alive after the helper has let go of
        // it, so its destroyed state can still be read.
        EXPECT_TRUE(blur->IsDestroyed());
        EXPECT_EQ(BlurScreens(), 0);
        EXPECT_EQ(GraphicHelper::backgroundTexture(), picture);  // kept for the next freeze
        UIManager::Instance()->CloseAll();
    }
}

// The callback is one-shot: the first freeze calls it and clears it. The second freeze returns
// early, so the new callback stays pending, the camera renders no second time and the screen stays
// on Popup although Overlay was asked for.
TEST_F(GraphicHelperTest, ASecondFreezeWhileOneIsShownReturnsItsWidgetAndDoesNothingElse) {
    Engine::Camera* scene = MakeCamera("Scene", 0);
    int called = 0;
    GraphicHelper::onNextFreezeScreen() = [&] { ++called; };
    Widgets::Texture* widget = GraphicHelper::FreezeScreen(UIManager::Popup);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(GraphicHelper::onNextFreezeScreen());

    GraphicHelper::onNextFreezeScreen() = [&] { ++called; };
    EXPECT_EQ(GraphicHelper::FreezeScreen(UIManager::Overlay), widget);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(scene->renderCount(), 1);
    EXPECT_EQ(BlurScreens(), 1);
    EXPECT_EQ(UIManager::Instance()->GetScreenLayer(GraphicHelper::blurContainer().get()), UIManager::Popup);
}

// The far clip of 300 is remembered at the freeze. The frame that ends the fade still leaves the
// changed 40 in place, and the frame after it writes 300 back.
TEST_F(GraphicHelperTest, TheFadeEndsGreyAndItsNextFramePutsBackTheFarClip) {
    Engine::Camera* scene = MakeCamera("Scene", 0);
    scene->SetFarClipPlane(300);
    Widgets::Texture* widget = GraphicHelper::FreezeScreen(UIManager::Popup);
    ASSERT_NE(widget, nullptr);
    scene->SetFarClipPlane(40);  // changed while the picture is up
    Frame();                     // 0.25 s: the 0.2 s fade ends
    EXPECT_EQ(widget->color(), GraphicHelper::fadeColor);
    EXPECT_FLOAT_EQ(scene->farClipPlane(), 40);
    Frame();
    EXPECT_FLOAT_EQ(scene->farClipPlane(), 300);
    EXPECT_TRUE(GraphicHelper::IsScreenFreezed());  // the picture stays until unfrozen
}

TEST_F(GraphicHelperTest, UnfreezingDuringTheFadeStopsItAndClosesTheBlurScreen) {
    Engine::Camera* scene = MakeCamera("Scene", 0);
    ASSERT_NE(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    // Holds its own reference, because the helper drops the tween on unfreezing and the test still
    // has to ask how it ended.
    const Tween::TweenerPtr fade = GraphicHelper::blurTween();
    ASSERT_TRUE(fade && fade->IsPlaying());
    scene->SetFarClipPlane(40);
    GraphicHelper::UnfreezeScreen();
    EXPECT_FALSE(fade->IsActive());
    // Inactive but not complete means the fade was cut off, not run to its end.
    EXPECT_FALSE(fade->IsComplete());
    EXPECT_EQ(GraphicHelper::blurTween(), nullptr);
    EXPECT_EQ(BlurScreens(), 0);
    // Unfreezing restores the far clip at once, without waiting for a frame as the finished fade
    // does. The value 1000 is the one the camera was made with, since the test set none before the
    // freeze.
    EXPECT_FLOAT_EQ(scene->farClipPlane(), 1000);  // as it was at the freeze
    // Two frames are enough for a fade to end and for its follow-up to run, so a tween that had
    // survived would show itself here.
    Frame();
    Frame();
    EXPECT_FALSE(GraphicHelper::IsScreenFreezed());

    GraphicHelper::UnfreezeScreen();  // without a freeze: nothing
    EXPECT_FLOAT_EQ(scene->farClipPlane(), 1000);
}

// The failed freeze leaves the callback unused, and the next successful one calls it, which is why
// the counter goes from 0 to 1 only later.
TEST_F(GraphicHelperTest, WithoutASceneCameraNothingIsFrozenAndTheRenderTargetIsKept) {
    int called = 0;
    GraphicHelper::onNextFreezeScreen() = [&] { ++called; };
    EXPECT_EQ(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    EXPECT_FALSE(GraphicHelper::IsScreenFreezed());
    EXPECT_EQ(BlurScreens(), 0);
    EXPECT_EQ(called, 0);
    // The temporary target is already taken when the camera search fails, and it stays with the
    // helper. The next freeze must use it up: had it taken another and forgotten this one, the
    // count would end at 1 instead of 0.
    Engine::RenderTexture* kept = GraphicHelper::renderTarget();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 1);

    Engine::Camera* scene = MakeCamera("Scene", 0);
    ASSERT_NE(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(scene->renderCount(), 1);
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 0);
    EXPECT_EQ(GraphicHelper::renderTarget(), nullptr);
}

TEST_F(GraphicHelperTest, APictureLeftWithoutItsCameraIsClosedByTheNextFreeze) {
    Engine::Camera* first = MakeCamera("Scene", 0);
    ASSERT_NE(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    auto oldScreen = GraphicHelper::blurContainer();
    Engine::Object::Destroy(first->gameObject());
    Frame();
    // Losing the camera alone ends the frozen state, even though nobody has closed the blur screen
    // yet. The next freeze therefore does not return early and has to remove the old screen
    // itself.
    EXPECT_FALSE(GraphicHelper::IsScreenFreezed());

    MakeCamera("Next", 0);
    ASSERT_NE(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    EXPECT_TRUE(oldScreen->IsDestroyed());
    EXPECT_NE(GraphicHelper::blurContainer(), oldScreen);
    EXPECT_EQ(BlurScreens(), 1);
}

TEST_F(GraphicHelperTest, ThePictureIsMadeAgainWhenTheScreenSizeHasChanged) {
    MakeCamera("Scene", 0);
    ASSERT_NE(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    const Engine::Texture2D* first = GraphicHelper::backgroundTexture();
    GraphicHelper::UnfreezeScreen();
    ASSERT_NE(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    EXPECT_EQ(GraphicHelper::backgroundTexture(), first);  // same size: the same picture
    GraphicHelper::UnfreezeScreen();

    // With 601 rows the half height rounds down to 300. The widget must show the remade picture,
    // not the one kept from the earlier size.
    Engine::Screen::SetSize(800, 601);
    Widgets::Texture* widget = GraphicHelper::FreezeScreen(UIManager::Popup);
    ASSERT_NE(widget, nullptr);
    Engine::Texture2D* remade = GraphicHelper::backgroundTexture();
    EXPECT_EQ(remade->width(), 400);
    EXPECT_EQ(remade->height(), 300);
    EXPECT_EQ(widget->mainTexture(), remade);
}

// The failure comes after the camera was set up, so everything has to be undone: the target is
// detached and given back, and the blur is scheduled to go. This differs from the case without a
// camera, where the target is kept.
TEST_F(GraphicHelperTest, WithoutAWindowManagerNothingIsFrozenAndTheCameraIsFreed) {
    Engine::Camera* scene = MakeCamera("Scene", 0);
    QuorWin::QRWWindowManager::Release();
    EXPECT_EQ(GraphicHelper::FreezeScreen(UIManager::Popup), nullptr);
    EXPECT_FALSE(GraphicHelper::IsScreenFreezed());
    EXPECT_EQ(GraphicHelper::currentCam(), nullptr);
    EXPECT_EQ(scene->targetTexture(), nullptr);
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 0);
    EXPECT_TRUE(scene->gameObject()->GetComponent<BlurOptimized>()->IsDestroyScheduled());
}

}  // namespace
