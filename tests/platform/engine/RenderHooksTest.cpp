// What a camera's render tells its object's behaviours, which cameras render each frame, the
// culling mask and clear flags, the ambient colour, the enable notice, and the layer of
// object views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GL.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {


// Records its hooks, with the ambient colour's red seen at each render hook.
class RenderListener : public Behaviour {
public:
    // The log is borrowed, not owned: it has to outlive this behaviour, since even a late disable
    // writes to it.
    explicit RenderListener(std::vector<std::string>* log) : log(log) {}
    std::vector<std::string>* log;
    float tint = 0;  // set as ambient red before each render

protected:
    void OnEnable() override { log->push_back("enable"); }
    void OnDisable() override { log->push_back("disable"); }
    void OnBecameVisible() override { log->push_back("visible"); }
    void OnBecameInvisible() override { log->push_back("invisible"); }
    void OnPreRender() override {
        log->push_back("pre");
        // Changes the global colour for the length of one render; the post hook reads it and puts
        // the default back, so the two have to run as a pair.
        RenderSettings::SetAmbientSkyColor({tint, 0, 0, 1});
    }
    void OnPostRender() override {
        // Writes the red as a whole number of tenths: a tint of 0.3 is logged as \"post 3\" and an
        // untouched tint as \"post 0\".
        log->push_back("post " + std::to_string(static_cast<int>(RenderSettings::ambientSkyColor().r * 10)));
        RenderSettings::SetAmbientSkyColor(RenderSettings::DefaultAmbientSkyColor);
    }
};

// The log outlives the runtime's reset at the end of each test (which disables everything).
class RenderHooksTest : public EngineTests::EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(RenderHooksTest, TheEnableNoticeFollowsAddingEnablingAndActivation) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* o = GameObject::Create("o");
    o->SetParent(parent);
    parent->SetActive(false);
    // Added to an inactive object: no notice until the object runs.
    auto* l = o->AddComponent<RenderListener>(&log);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    l->SetEnabled(false);
    l->SetEnabled(true);
    o->SetActive(false);
    o->SetActive(true);
    l->SetEnabled(false);
    parent->SetActive(false);
    parent->SetActive(true);  // a disabled behaviour stays silent
    // One notice for each real change: the parent's activation enables, then the behaviour's
    // switch gives disable and enable, the object's switch gives the same again, and the last
    // SetEnabled(false) disables. Toggling the parent after that adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"enable", "disable", "enable", "disable", "enable", "disable"}));
}

TEST_F(RenderHooksTest, ADisabledCameraRendersOnDemandBetweenItsObjectsHooksAndFramesRenderEveryRunningCamera) {
    GameObject* o = GameObject::Create("Render");
    auto* camera = o->AddComponent<Camera>();
    auto* l = o->AddComponent<RenderListener>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"enable"}));  // added running
    l->tint = 0.3f;
    // Drops the enable notice, so that the next comparison holds render hooks only.
    log.clear();
    RenderTexture* target = RenderTexture::GetTemporary(4, 4, 24);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 1, 0, 1});
    camera->SetEnabled(false);
    camera->Render();
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "post 3"}));
    EXPECT_EQ(target->GetPixel(1, 1), (Color{0, 1, 0, 1}));
    // The post hook has put the default back, so the tint does not leak into later renders.
    EXPECT_EQ(RenderSettings::ambientSkyColor(), RenderSettings::DefaultAmbientSkyColor);

    // Frames: a disabled camera does not render, an enabled one does, with a target or
    // without (to the screen).
    auto* screen = GameObject::Create("Screen")->AddComponent<Camera>();
    Runtime::RunFrame();
    // The count of 1 is from the on-demand render above; the frame added none.
    EXPECT_EQ(camera->renderCount(), 1);
    camera->SetEnabled(true);
    Runtime::RunFrame();
    Runtime::RunFrame();
    // One render on demand plus two frames since it was enabled. The screen camera also reaches 3,
    // but through the three frames alone.
    EXPECT_EQ(camera->renderCount(), 3);
    EXPECT_EQ(screen->renderCount(), 3);

    // Depth and Nothing keep the picture.
    camera->SetBackgroundColor({1, 0, 0, 1});
    // The background is now red while the target still holds green from the last solid clear, so a
    // clear by either flag would show in the pixel.
    for (CameraClearFlags keeps : {CameraClearFlags::Depth, CameraClearFlags::Nothing}) {
        camera->SetClearFlags(keeps);
        camera->Render();
        EXPECT_EQ(target->GetPixel(1, 1), (Color{0, 1, 0, 1}));
    }
}

TEST_F(RenderHooksTest, TheCullingMaskNamesTheLayersSeen) {
    auto* camera = GameObject::Create("c")->AddComponent<Camera>();
    // -1 has all 32 bits set, so layers 0 to 31 are seen.
    EXPECT_EQ(camera->cullingMask(), -1);
    EXPECT_TRUE(camera->Sees(0) && camera->Sees(31));
    camera->SetCullingMask(1 << LayerMask::RenderingLayer3D);
    EXPECT_TRUE(camera->Sees(LayerMask::RenderingLayer3D));
    EXPECT_FALSE(camera->Sees(0));
    // Layers end at 31. Index 32 has no bit in the mask and has to be answered with false, as
    // shifting a 32-bit value by 32 is undefined.
    EXPECT_FALSE(camera->Sees(32));
    auto copy = camera->Clone();
    // Clone hands back an owning pointer to a base type, hence the cast; the copy has to carry the
    // changed mask, not the default one.
    EXPECT_EQ(static_cast<Camera*>(copy.get())->cullingMask(), 1 << LayerMask::RenderingLayer3D);
}

TEST_F(RenderHooksTest, TheObjectViewLayerIsInTheTableAndTheAmbientColourIsResetWithTheRuntime) {
    EXPECT_EQ(LayerMask::NameToLayer("Rendering3D"), LayerMask::RenderingLayer3D);
    // Blanks the name and changes the colour first, so that the reset has something to undo.
    LayerMask::SetLayerName(LayerMask::RenderingLayer3D, "");
    RenderSettings::SetAmbientSkyColor({1, 1, 1, 1});
    Runtime::Reset();
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::RenderingLayer3D), "Rendering3D");
    EXPECT_EQ(RenderSettings::ambientSkyColor(), RenderSettings::DefaultAmbientSkyColor);
}

TEST_F(RenderHooksTest, ARendererTellsItsObjectWhenItIsSeenAndWhenNoLonger) {
    GameObject* o = GameObject::CreatePrimitive(PrimitiveType::Cube);
    auto* renderer = o->GetComponent<MeshRenderer>();
    o->AddComponent<RenderListener>(&log);
    log.clear();
    // Visibility starts as false, so the first switch to true is a real change and gives a notice.
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetVisibleToCameras(true);
    renderer->SetVisibleToCameras(true);  // no change, no notice
    renderer->SetVisibleToCameras(false);
    EXPECT_EQ(log, (std::vector<std::string>{"visible", "invisible"}));
}

}  // namespace

TEST_F(RenderHooksTest, EachFrameRendersTheRunningCamerasInCreationOrderInsideTheGlobalEvents) {
    auto* first = GameObject::Create("First")->AddComponent<Camera>();
    auto* off = GameObject::Create("Off")->AddComponent<Camera>();
    off->SetEnabled(false);
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    second->gameObject()->AddComponent<RenderListener>(&log);
    const auto name = [](const Camera& c) { return c.gameObject()->name(); };
    // These handlers are registered for all cameras and capture locals by reference. The returned
    // numbers are needed to remove them before those locals go out of scope.
    const int before = Camera::AddBeforeRender([&](Camera& c) { log.push_back("before " + name(c)); });
    const int after = Camera::AddAfterRender([&](Camera& c) { log.push_back("after " + name(c)); });
    log.clear();
    Runtime::RunFrame();
    // The global events enclose the object's own hooks. First has no listener, so nothing stands
    // between its two entries, and the disabled camera leaves no entry at all.
    EXPECT_EQ(log, (std::vector<std::string>{"before First", "after First", "before Second", "pre", "post 0", "after Second"}));
    EXPECT_EQ(first->renderCount(), 1);
    EXPECT_EQ(off->renderCount(), 0);
    Camera::RemoveBeforeRender(before);
    Camera::RemoveAfterRender(after);
    log.clear();
    Runtime::RunFrame();
    // With the global handlers gone, only the listener on Second still writes.
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "post 0"}));
}

// Renders another camera from its own object's pre-render report.
class NestedRender : public Behaviour {
public:
    explicit NestedRender(Camera* other) : other(other) {}
    Camera* other;

protected:
    // Starts a second render while the first is still going through its behaviours, so the
    // reporting has to cope with being re-entered.
    void OnPreRender() override { other->Render(); }
};

TEST_F(RenderHooksTest, ARenderInsideAnotherCamerasReportReachesEveryBehaviourOfBoth) {
    GameObject* inner = GameObject::Create("Inner");
    auto* innerCamera = inner->AddComponent<Camera>();
    innerCamera->SetEnabled(false);  // renders on demand only
    inner->AddComponent<RenderListener>(&log);
    GameObject* outer = GameObject::Create("Outer");
    auto* outerCamera = outer->AddComponent<Camera>();
    // Added before the listener, so the inner render is over before the outer tint is set. The
    // other way round, the inner post hook would put the default colour back and the outer one
    // would not log \"post 5\".
    outer->AddComponent<NestedRender>(innerCamera);
    outer->AddComponent<RenderListener>(&log)->tint = 0.5f;
    log.clear();
    // The first report nested in another (the buffers of both levels made here), then again.
    for (int frame = 0; frame < 2; ++frame) {
        Runtime::RunFrame();
        EXPECT_EQ(log, (std::vector<std::string>{"pre", "post 0", "pre", "post 5"}));
        log.clear();
    }
    // One render per frame over two frames: the inner camera's come only from the nested call, as
    // it is disabled.
    EXPECT_EQ(innerCamera->renderCount(), 2);
    EXPECT_EQ(outerCamera->renderCount(), 2);
}

TEST_F(RenderHooksTest, CopiesToTheScreenAndImmediateQuadsAreRecorded) {
    RenderTexture* picture = RenderTexture::GetTemporary(4, 4);
    // The passes add 1 and 10, so the sum shows which of them ran.
    int passesRun = 0;
    auto* shader = AssetObject::Create<Shader>("Two passes", std::vector<Shader::Pass>{
        [&](const RenderTexture&, RenderTexture&, const Material&) { ++passesRun; },
        [&](const RenderTexture&, RenderTexture&, const Material&) { passesRun += 10; }});
    auto* material = AssetObject::Create<Material>(shader);
    Graphics::Blit(picture, nullptr);
    Graphics::Blit(picture, nullptr, material);
    // Without a source no record is made, so the count below stays at 2.
    Graphics::Blit(nullptr, nullptr);  // nothing to copy
    ASSERT_EQ(Graphics::ScreenCopies().size(), 2u);
    EXPECT_EQ(Graphics::ScreenCopies()[0].source.Get(), picture);
    EXPECT_EQ(Graphics::ScreenCopies()[0].material.Get(), nullptr);
    EXPECT_EQ(Graphics::ScreenCopies()[1].material.Get(), material);
    // The blit named no pass, so the record holds the value that stands for all of them.
    EXPECT_EQ(Graphics::ScreenCopies()[1].pass, Graphics::AllPasses);
    EXPECT_EQ(passesRun, 0);  // nothing is drawn on the screen
    RenderTexture* target = RenderTexture::GetTemporary(4, 4);
    Graphics::Blit(picture, target, material);  // every pass, in order
    // The counter was still 0 after the screen copies, so one run of each pass gives 1 + 10.
    EXPECT_EQ(passesRun, 11);

    GL::Vertex3(9, 9, 9);  // outside a batch: ignored
    GL::Begin(GL::QUADS);
    GL::Vertex3(1, 2, 0);
    GL::Color({0, 1, 0, 1});
    GL::Vertex3(3, 4, 0);
    GL::End();
    // No batch is open any more, so this second End must not add an empty one.
    GL::End();
    ASSERT_EQ(GL::Batches().size(), 1u);
    // Two corners do not fill a quad, yet the batch keeps them as they were given.
    ASSERT_EQ(GL::Batches()[0].vertices.size(), 2u);
    // The first vertex came before any Color call and gets white; a colour applies only to the
    // vertices that follow it.
    EXPECT_EQ(GL::Batches()[0].vertices[0].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(GL::Batches()[0].vertices[1].position, (Vector3{3, 4, 0}));
    EXPECT_EQ(GL::Batches()[0].vertices[1].color, (Color{0, 1, 0, 1}));
    // Copies and batches pile up in shared lists until the runtime is reset.
    Runtime::Reset();
    EXPECT_TRUE(Graphics::ScreenCopies().empty());
    EXPECT_TRUE(GL::Batches().empty());
}
