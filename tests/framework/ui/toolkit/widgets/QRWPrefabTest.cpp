// Object views: the render texture's pixel size, render slots, static and live cameras with
// the ambient light swapped around each render, the template's own cameras, the copy's
// placement and layer, enabling and disabling with and without KeepObject, the render
// texture going back to the pool once, a missing template, and the field of view's floor.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/widgets/QRWPrefab.h"
#include "framework/ui/toolkit/widgets/QRWPrefabCamera.h"
#include "framework/ui/toolkit/widgets/QRWPrefabComponent.h"
#include "framework/ui/toolkit/widgets/QRWToggle.h"
#include "platform/base/Exception.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace ElementTesting;
using Framework::AssetManagement::AssetManager;
using Engine::Color;
using Engine::GameObject;

namespace {

// Keeps the ambient colour each render of its camera saw.
class AmbientProbe : public Engine::ImageEffect {
public:
    // The vector is borrowed, so the test that passes it must keep it alive for as long as the
    // probed camera may still render.
    explicit AmbientProbe(std::vector<Color>* seen) : seen(seen) {}
    void OnRenderImage(Engine::RenderTexture*, Engine::RenderTexture*) override {
        // Read during the render itself, so the entry is the colour the view swapped in, not the
        // one set between two frames.
        seen->push_back(Engine::RenderSettings::ambientSkyColor());
    }
    std::vector<Color>* seen;
};

// Builds the chair template and fixes the screen size that the pixel numbers in the tests rest on.
// Views made through View() are also held by the fixture until TearDown, in the order they were
// made.
class QRWPrefabTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        logger = LogTests::RecordLog();
        assets = AssetManager::Instantiate({std::make_shared<Framework::AssetManagement::DefaultProcessor>()});
        // A chair template: a mesh scaled 2, a child mesh and a camera of its own.
        GameObject* chair = GameObject::CreateTemplate("Chair");
        // A scale other than 1 lets the tests tell a product from a replacement: a view scale of
        // 1.5 has to give 3 here, not 1.5.
        chair->transform()->SetLocalScale({2, 2, 2});
        chair->AddComponent<Engine::MeshRenderer>();
        GameObject* leg = GameObject::CreateTemplate("Leg");
        leg->SetParent(chair);
        // A second renderer one level down shows whether the layer reaches the children and not
        // just the copy's top object.
        leg->AddComponent<Engine::MeshRenderer>();
        GameObject* eye = GameObject::CreateTemplate("Eye");
        eye->SetParent(chair);
        eye->AddComponent<Engine::Camera>();
        // Registered without an extension, while the records ask for "Models/Chair.plamod"; both
        // have to lead to this template.
        Engine::Resources::Register("Models/Chair", chair);
        // 1200 pixels over 600 layout units is 2 pixels per unit, so the default 300 x 300 view
        // needs a 600 x 600 texture. Changing this size changes the numbers expected below.
        Engine::Screen::SetSize(2000, 1200);  // twice the layout height of 600
    }
    void TearDown() override {
        // The fixture lets go of its views before the base class takes down the surroundings they
        // were built in.
        views.clear();
        // The screen size is set through a static call and would otherwise carry over into later
        // tests of the same run.
        Engine::Screen::SetSize(1920, 1080);
        ElementFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }

    static std::shared_ptr<QRWPrefabModel> ViewModel(std::string prefab = "Models/Chair.plamod", float w = 300, float h = 300) {
        auto m = std::make_shared<QRWPrefabModel>();
        m->Id = "view", m->Width = w, m->Height = h;
        m->Prefab = std::move(prefab);
        return m;
    }
    std::shared_ptr<QRWPrefab> View(const std::shared_ptr<QRWPrefabModel>& model) {
        // The cast gives null if the factory makes another class for this record, and a test would
        // then fail at its first use of the view.
        auto view = std::dynamic_pointer_cast<QRWPrefab>(QRWFactory::Create(model));
        views.push_back(view);
        return view;
    }
    std::shared_ptr<QRWPrefab> View() { return View(ViewModel()); }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    AssetManager* assets = nullptr;
    std::vector<std::shared_ptr<QRWPrefab>> views;
};

TEST_F(QRWPrefabTest, AViewRendersItsCopyIntoARenderTextureOfItsScreenPixelSize) {
    auto model = ViewModel();
    // Three different offsets, so that two swapped axes would show in the position check.
    model->OffsetX = 1, model->OffsetY = 2, model->OffsetZ = 3;
    model->RotationY = 90;
    model->Scale = 1.5f;
    auto view = View(model);
    ASSERT_TRUE(view->IsRendering());
    Engine::RenderTexture* rt = view->RenderTexture();
    ASSERT_NE(rt, nullptr);
    // 300 layout units times 2 pixels per unit.
    EXPECT_EQ(rt->width(), 600);
    EXPECT_EQ(rt->height(), 600);
    EXPECT_EQ(rt->depth(), 24);
    // The texture has to come from the engine's pool of temporaries; the tests on disabling and
    // destroying count on that.
    EXPECT_TRUE(rt->isTemporary());
    ASSERT_NE(view->TextureComponent(), nullptr);
    EXPECT_EQ(view->TextureComponent()->mainRenderTexture(), rt);
    EXPECT_EQ(view->TextureComponent()->uvRect().width, 1);

    GameObject* root = view->RootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Render: Models/Chair.plamod");
    // Views hang under one shared root object, which has to outlive a scene change along with the
    // views on it.
    EXPECT_EQ(root->transform()->parent()->gameObject(), QRWPrefab::QRWPrefabRenders());
    EXPECT_EQ(QRWPrefab::QRWPrefabRenders()->name(), "UI QRWPrefab Root");
    EXPECT_TRUE(QRWPrefab::QRWPrefabRenders()->survivesSceneChanges());
    Engine::Camera* cam = view->Camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->targetTexture(), rt);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.2f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 10);
    EXPECT_EQ(cam->clearFlags(), Engine::CameraClearFlags::SolidColor);
    // Alpha 0 matters as much as the black: where the object does not cover the texture, it stays
    // transparent.
    EXPECT_EQ(cam->backgroundColor(), (Color{0, 0, 0, 0}));
    // The mask holds one bit per layer while the constant is a layer number, hence the shift. The
    // camera sees this layer alone, so a renderer left on another layer would be missing from the
    // picture.
    EXPECT_EQ(cam->cullingMask(), 1 << Engine::LayerMask::RenderingLayer3D);
    EXPECT_NE(root->GetComponent<QRWPrefabCamera>(), nullptr);

    // The copy: placed, rotated, its own scale times the view's, its renderers on the layer.
    GameObject* shown = view->GetDisplayedObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->parent(), root->transform());
    EXPECT_EQ(shown->transform()->localPosition(), (Engine::Vector3{1, 2, 3}));
    // Compared with a tolerance, because an angle read back from a rotation need not be exactly
    // the one set.
    EXPECT_NEAR(shown->transform()->localEulerAngles().y, 90, 1e-3);
    // The template's 2 times the view's 1.5 on each axis.
    EXPECT_EQ(shown->transform()->localScale(), (Engine::Vector3{3, 3, 3}));
    // Passing true includes inactive objects, so a hidden renderer on the wrong layer would be
    // found too.
    for (Engine::MeshRenderer* r : shown->GetComponentsInChildren<Engine::MeshRenderer>(true))
        EXPECT_EQ(r->gameObject()->layer(), Engine::LayerMask::RenderingLayer3D) << r->gameObject()->name();
    // The template's own camera went with its object: only the view's camera draws.
    for (Engine::Camera* own : shown->GetComponentsInChildren<Engine::Camera>(true)) {
        // Destruction is deferred, so the search can still find the camera at this point. It must
        // be both marked for destruction and inactive, or it could draw until the object is really
        // gone.
        EXPECT_TRUE(own->IsDestroyScheduled());
        EXPECT_FALSE(own->gameObject()->activeInHierarchy());
    }
    // Searches below the shared root, not just this view, and leaves out cameras that are only
    // waiting to be destroyed. The one left has to be this view's own.
    std::vector<Engine::Camera*> drawing;
    for (Engine::Camera* c : QRWPrefab::QRWPrefabRenders()->GetComponentsInChildren<Engine::Camera>(true))
        if (!c->IsDestroyScheduled()) drawing.push_back(c);
    EXPECT_EQ(drawing, std::vector<Engine::Camera*>{cam});
}

TEST_F(QRWPrefabTest, ADestroyedViewsSlotGoesToTheNextViewTwentyUnitsUpPerSlot) {
    auto a = View(), b = View(), c = View();
    EXPECT_EQ(a->RenderSlot(), 0);
    EXPECT_EQ(b->RenderSlot(), 1);
    EXPECT_EQ(c->RenderSlot(), 2);
    // Slot 2 times 20 units. The spacing keeps one view's object away from the next view's camera,
    // as they share a layer.
    EXPECT_FLOAT_EQ(c->RootObject()->transform()->localPosition().y, 40);
    // Fetched before Destroy, since the view gives null for its root afterwards.
    GameObject* bRoot = b->RootObject();
    b->Destroy();
    // -1 stands for holding no slot.
    EXPECT_EQ(b->RenderSlot(), -1);
    EXPECT_TRUE(bRoot->IsDestroyScheduled());
    EXPECT_EQ(b->RootObject(), nullptr);
    auto d = View();
    // The freed slot 1 is taken again instead of opening slot 3, which puts the new root at 1 x 20
    // = 20.
    EXPECT_EQ(d->RenderSlot(), 1);
    EXPECT_FLOAT_EQ(d->RootObject()->transform()->localPosition().y, 20);
    // Slots 0, 1 and 2 are filled by a, d and c; a fourth entry would mean that the freed one was
    // not reused.
    EXPECT_EQ(QRWPrefab::Renders().size(), 3u);
}

TEST_F(QRWPrefabTest, AStaticViewRendersOnceALiveOneEveryFrameInBlackAmbientLight) {
    // Grey differs from the black used while rendering, so a missing swap and a missing restore
    // both show.
    const Color scene{0.5f, 0.5f, 0.5f, 1};
    Engine::RenderSettings::SetAmbientSkyColor(scene);
    auto view = View();
    Engine::Camera* cam = view->Camera();
    // The single render of a static view is made while the view is created, before any frame has
    // run.
    EXPECT_EQ(cam->renderCount(), 1);
    // The camera stays disabled, so the frame below cannot draw it again.
    EXPECT_FALSE(cam->enabled());
    Engine::Runtime::RunFrame();
    EXPECT_EQ(cam->renderCount(), 1);

    std::vector<Color> seen;
    // Added after the static render, so that one leaves no entry in the list. The probe sits on
    // the root object, where the view's camera component is.
    view->RootObject()->AddComponent<AmbientProbe>(&seen);
    view->SetIsStatic(false);
    EXPECT_TRUE(cam->enabled());
    EXPECT_EQ(cam->renderCount(), 1);  // no new render by the switch itself
    Engine::Runtime::RunFrame();
    Engine::Runtime::RunFrame();
    // One render from the creation plus one for each of the two frames.
    EXPECT_EQ(cam->renderCount(), 3);
    // The camera's component has started: opaque black while the view renders, the scene's
    // colour back afterwards.
    EXPECT_EQ(seen, (std::vector<Color>{{0, 0, 0, 1}, {0, 0, 0, 1}}));
    EXPECT_EQ(Engine::RenderSettings::ambientSkyColor(), scene);
    // Going back to static stops the frame renders and adds none of its own, so the count stays at
    // 3.
    view->SetIsStatic(true);
    Engine::Runtime::RunFrame();
    EXPECT_EQ(cam->renderCount(), 3);
}

TEST_F(QRWPrefabTest, DisablingTearsTheSetupDownAndEnablingRebuildsItUnlessKept) {
    auto view = View();
    // Kept to compare with the rebuilt root. The old object is only scheduled for destruction when
    // the new one is made, so the two cannot share an address.
    GameObject* first = view->RootObject();
    // The counter covers the whole pool, not one view, so the exact numbers here need every other
    // temporary to have been returned.
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 1);
    view->SceneObject()->SetActive(false);
    EXPECT_FALSE(view->IsRendering());
    EXPECT_EQ(view->GetDisplayedObject(), nullptr);
    EXPECT_EQ(view->RootObject(), nullptr);
    EXPECT_TRUE(first->IsDestroyScheduled());
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 0);
    view->SceneObject()->SetActive(true);
    ASSERT_NE(view->RootObject(), nullptr);
    EXPECT_NE(view->RootObject(), first);
    EXPECT_TRUE(view->IsRendering());
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 1);

    // From here on disabling only stops the rendering: root and texture stay, and the texture goes
    // on counting as in use.
    view->KeepObject = true;
    GameObject* kept = view->RootObject();
    Engine::RenderTexture* keptRt = view->RenderTexture();
    view->SceneObject()->SetActive(false);
    EXPECT_FALSE(view->IsRendering());
    EXPECT_EQ(view->RootObject(), kept);
    EXPECT_FALSE(kept->IsDestroyScheduled());
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 1);
    view->SceneObject()->SetActive(true);
    EXPECT_EQ(view->RootObject(), kept);  // not rebuilt
    EXPECT_EQ(view->RenderTexture(), keptRt);
}

TEST_F(QRWPrefabTest, DestroyGivesTheRenderTextureBackToThePoolOnceAndKeepsItUsable) {
    // The two rounds return the texture at different moments: without KeepObject on disabling,
    // with it only in Destroy.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        auto view = View();
        view->KeepObject = keep;
        Engine::RenderTexture* rt = view->RenderTexture();
        // The handle can tell whether the texture still exists without reading through a pointer
        // that may be dangling.
        const Engine::Handle<Engine::RenderTexture> handle(rt);
        view->SceneObject()->SetActive(false);  // returns it unless kept
        view->Destroy();
        // Holds on both paths: Destroy returns a texture that was kept, and must not return a
        // second time one that disabling already gave back.
        EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 0);
        ASSERT_TRUE(handle.IsAlive());  // pooled, not freed
        // In the pool once: it is handed out once, then a new one is made.
        Engine::RenderTexture* again = Engine::RenderTexture::GetTemporary(600, 600, 24);
        // Same size and depth as the view's texture, so the pool can match it. Had the texture
        // been returned twice, this second request would get rt as well.
        Engine::RenderTexture* other = Engine::RenderTexture::GetTemporary(600, 600, 24);
        EXPECT_EQ(again, rt);
        EXPECT_NE(other, rt);
        // Both go back so that the next round starts with none in use, as its count of 0 requires.
        Engine::RenderTexture::ReleaseTemporary(again);
        Engine::RenderTexture::ReleaseTemporary(other);
        // A destroyed view ignores its scene object.
        view->SetActive(true);
        EXPECT_EQ(view->RootObject(), nullptr);
    }
}

TEST_F(QRWPrefabTest, NothingToShowLeavesAnEmptyRootAndNoMessage) {
    // Both ids find no template and must end in the same state, a placeholder root without a
    // texture.
    for (const char* id : {"", "Models/Missing.plamod"}) {
        SCOPED_TRACE(id);
        auto view = View(ViewModel(id));
        EXPECT_FALSE(view->IsRendering());
        ASSERT_NE(view->RootObject(), nullptr);
        EXPECT_EQ(view->RootObject()->name(), "Prefab not found");
        EXPECT_EQ(view->RenderTexture(), nullptr);
        // Starting by hand with no object is refused through the return value, not by an
        // exception.
        EXPECT_FALSE(view->StartRendering(nullptr, "Rendering3D"));
    }
    // Checked after the loop, so it covers both ids.
    EXPECT_EQ(logger->Count("Prefab"), 0);
    // Setting the id rebuilds the view.
    auto view = views.back();
    // The view used here is the last one made, the one with the missing model. The setter alone
    // must replace the placeholder, with no layout pass in between.
    view->SetPrefab("Models/Chair.plamod");
    EXPECT_TRUE(view->IsRendering());
    EXPECT_EQ(view->RootObject()->name(), "Render: Models/Chair.plamod");
}

TEST_F(QRWPrefabTest, TheFieldOfViewHasAFloorFromRecordsAndCopiesAndLivePropertiesReachTheCamera) {
    auto model = ViewModel();
    // Below the floor, so building the view has to raise it to 0.01.
    model->FOV = 0;
    model->CameraMode = QRWCameraMode::Ortographic;
    auto view = View(model);
    EXPECT_FLOAT_EQ(view->FOV(), 0.01f);
    EXPECT_TRUE(view->Camera()->orthographic());
    // In orthographic mode the field of view is handed to the camera as its orthographic size; in
    // perspective mode, further down, it becomes the angle.
    EXPECT_FLOAT_EQ(view->Camera()->orthographicSize(), 0.01f);
    view->SetFOV(0);  // no floor here
    EXPECT_FLOAT_EQ(view->Camera()->orthographicSize(), 0);
    view->SetCameraMode(QRWCameraMode::Perspective);
    view->SetFOV(45);
    EXPECT_FALSE(view->Camera()->orthographic());
    EXPECT_FLOAT_EQ(view->Camera()->fieldOfView(), 45);
    view->SetBackgroundColor({1, 0, 0, 1});
    EXPECT_EQ(view->Camera()->backgroundColor(), (Color{1, 0, 0, 1}));
    // The setter writes the scale as given: the copy ends at 4, not at the template's 2 times 4 =
    // 8, unlike the product taken when the view is built.
    view->SetScale(4);
    EXPECT_EQ(view->GetDisplayedObject()->transform()->localScale(), (Engine::Vector3{4, 4, 4}));
    view->SetObjectPosition({0, 0, 5});
    EXPECT_EQ(view->GetDisplayedObject()->transform()->localPosition(), (Engine::Vector3{0, 0, 5}));

    // Puts the source below the floor through the setter, so the 0.01 found in the copy can only
    // come from the copying.
    view->SetFOV(0);
    auto copy = std::dynamic_pointer_cast<QRWPrefab>(view->Clone());
    ASSERT_NE(copy, nullptr);
    // Clone does not go through View(), so the copy is added to the fixture's list by hand.
    views.push_back(copy);
    EXPECT_FLOAT_EQ(copy->FOV(), 0.01f);
    EXPECT_EQ(copy->Prefab(), "Models/Chair.plamod");
    // The source was turned red above; the copy starts from transparent black again.
    EXPECT_EQ(copy->BackgroundColor(), (Color{0, 0, 0, 0}));
    EXPECT_TRUE(copy->IsRendering());
    // The source still holds its slot, so the copy needs another one to be drawn apart from it.
    EXPECT_NE(copy->RenderSlot(), view->RenderSlot());

    auto toggle = QRWElement::Make<QRWToggle>(Leaf("t"));
    try {
        // The third argument is the element to copy from; without a record it is the only source
        // of settings, and its class is checked.
        QRWElement::Make<QRWPrefab>(nullptr, nullptr, toggle.get());
        ADD_FAILURE() << "a toggle was copied into an object view";
    } catch (const Base::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid argument, element is not a QRWPrefab");
    }
}

}  // namespace
