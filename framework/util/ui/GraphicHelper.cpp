/*
 * Shows a blurred still of the scene behind a window, keeping everything about the freeze in one
 * shared state. FreezeScreen readies the targets, picks the camera and points it at the render
 * target; PresentTexture then renders, copies the pixels and opens the screen. ReleaseCamera
 * undoes the redirection whether or not the screen opened. UnfreezeScreen takes the display down
 * but leaves the picture in the state, so that the next freeze can reuse it.
 */
#include "framework/util/ui/GraphicHelper.h"

#include "core/Log.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/widgets/QRWPrefabCamera.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/util/ui/BlurOptimized.h"
#include "framework/util/ui/FastBlurShader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/EventCamera.h"

namespace Framework {

namespace {

constexpr const char* kLogCategory = "GraphicHelper";

// Engine objects are held through handles, so the state can tell when one has been destroyed
// elsewhere. The container is held by shared pointer and is asked through IsDestroyed instead.
struct FreezeState {
    Engine::Handle<Engine::Camera> currentCam;
    Engine::Handle<Engine::Texture2D> backgroundTexture;
    Engine::Handle<Engine::RenderTexture> rt;
    std::shared_ptr<QuorWin::QRWContainer> blurContainer;
    Engine::Handle<Widgets::Texture> texture;
    Tween::TweenerPtr blurTween;
    float previousRenderFarClip = 0;
    Action onNextFreezeScreen;
};

FreezeState& State() {
    static FreezeState state;
    return state;
}

// The picture and the render target at half the current screen size.
void PrepareTargets(FreezeState& s) {
    const int width = Engine::Screen::width() / 2;
    const int height = Engine::Screen::height() / 2;
    Engine::Texture2D* picture = s.backgroundTexture.Get();
    // The picture is compared by its halved size, so going from 1920 to 1921 pixels wide keeps it:
    // both halve to 960.
    if (picture != nullptr && (picture->width() != width || picture->height() != height)) {
        Engine::AssetObject::DestroyImmediate(picture);
        picture = nullptr;
    }
    if (picture == nullptr) {
        picture = Engine::AssetObject::Create<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24, false);
        picture->SetFilterMode(Engine::FilterMode::Bilinear);
        s.backgroundTexture = Engine::Handle<Engine::Texture2D>(picture);
    }
    Engine::RenderTexture* target = s.rt.Get();
    if (target != nullptr && (target->width() != width || target->height() != height)) {
        Engine::RenderTexture::ReleaseTemporary(target);
        target = nullptr;
    }
    if (target == nullptr) {
        target = Engine::RenderTexture::GetTemporary(width, height, 16, Engine::RenderTextureFormat::ARGB32);
        target->SetFilterMode(Engine::FilterMode::Bilinear);
        s.rt = Engine::Handle<Engine::RenderTexture>(target);
    }
}

// The camera draws to the screen again and the render target is handed back.
void ReleaseCamera(FreezeState& s, Engine::Camera* camera, BlurOptimized* blur) {
    Engine::Object::Destroy(blur);
    // The camera and the active slot let go of the target before it is handed back, so neither
    // still points at a temporary that may be given out again.
    camera->SetTargetTexture(nullptr);
    Engine::RenderTexture::SetActive(nullptr);
    Engine::RenderTexture::ReleaseTemporary(s.rt.Get());
    s.rt = nullptr;
}

// Skips the close call when the container is already destroyed, but drops the references either
// way. The camera and the fade are left to the caller.
void CloseBlurScreen(FreezeState& s) {
    if (s.blurContainer && !s.blurContainer->IsDestroyed()) UI::UIManager::Instance()->CloseScreen(s.blurContainer.get());
    s.blurContainer.reset();
    s.texture = nullptr;
}

}  // namespace

Engine::Camera* GraphicHelper::FindCurrentCamera() {
    Engine::Camera* found = nullptr;
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        const Engine::GameObject* object = camera->gameObject();
        if (object->GetComponent<QuorWin::QRWPrefabCamera>() != nullptr) continue;
        if (object->GetComponent<Widgets::EventCamera>() != nullptr) continue;
        // The strict comparison keeps the earlier camera on a tie: depths 0, 2, 2 select the
        // second one.
        if (found == nullptr || camera->depth() > found->depth()) found = camera;
    }
    return found;
}

bool GraphicHelper::IsScreenFreezed() {
    const FreezeState& s = State();
    // Both must be alive: if the camera or the widget was destroyed elsewhere, this gives false
    // and FreezeScreen can start anew.
    return s.currentCam.IsAlive() && s.texture.IsAlive();
}

Widgets::Texture* GraphicHelper::FreezeScreen(int layer) {
    FreezeState& s = State();
    if (IsScreenFreezed()) return s.texture.Get();

    PrepareTargets(s);
    Engine::Camera* camera = FindCurrentCamera();
    // Recorded even when null, so that no camera from an earlier freeze stays in the state.
    s.currentCam = Engine::Handle<Engine::Camera>(camera);
    if (camera == nullptr) return nullptr;

    // A picture left on screen without its camera.
    if (s.texture.IsAlive() || s.blurContainer) CloseBlurScreen(s);

    camera->SetTargetTexture(s.rt.Get());
    auto* blur = camera->gameObject()->AddComponent<BlurOptimized>();
    blur->downsample = 3;
    blur->blurIterations = 3;
    // With size 0 the spread comes from the iteration index alone: 0, 1 and 2 over the three
    // iterations.
    blur->blurSize = 0;
    blur->blurShader = Engine::Handle<Engine::Shader>(FastBlurShader::Find());
    blur->SetEnabled(true);

    if (!PresentTexture(camera, blur, layer)) return nullptr;

    if (s.onNextFreezeScreen) {
        // The hook is moved out and cleared before the call, so a callback that sets it again
        // registers for the following freeze instead of having its new value wiped.
        const Action callback = std::move(s.onNextFreezeScreen);
        s.onNextFreezeScreen = nullptr;
        callback();
    }
    return s.texture.Get();
}

bool GraphicHelper::PresentTexture(Engine::Camera* camera, BlurOptimized* blur, int layer) {
    FreezeState& s = State();
    Engine::Texture2D* picture = s.backgroundTexture.Get();
    // Rendering here, rather than waiting for the camera's turn in the frame, fills the target
    // before its pixels are read below.
    camera->Render();
    Engine::RenderTexture::SetActive(s.rt.Get());
    // The rectangle repeats the halving done in PrepareTargets and so covers the whole target: a
    // 1921 x 1080 screen gives 960 x 540. The two places must change together.
    picture->ReadPixels(Engine::Rect(0, 0, static_cast<float>(Engine::Screen::width() / 2),
                                     static_cast<float>(Engine::Screen::height() / 2)),
                        0, 0);
    picture->Apply();

    s.blurContainer = UI::UIManager::Instance()->AddEmptyScreen(blurScreenName, layer);
    Engine::GameObject* windowObject = s.blurContainer ? s.blurContainer->SceneObject() : nullptr;
    QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance();
    if (windowObject == nullptr || manager == nullptr) {
        Log::WarningCategory(kLogCategory, "The screen \"{0}\" could not be opened; the screen is not frozen.",
                             blurScreenName);
        // A container can exist while its scene object or the window manager is missing, so it is
        // closed here. Neither the background object nor the fade has been made yet, which leaves
        // the camera as the other thing to undo.
        if (s.blurContainer) CloseBlurScreen(s);
        ReleaseCamera(s, camera, blur);
        // Forgetting the camera keeps UnfreezeScreen from applying a far clip distance that this
        // attempt never recorded.
        s.currentCam = nullptr;
        return false;
    }

    Engine::GameObject* background = Engine::GameObject::Create(backgroundObjectName);
    background->transform()->SetParent(windowObject->transform(), false);
    // Read once the screen is known to be open, so the stored distance belongs to the camera of
    // this freeze.
    s.previousRenderFarClip = camera->farClipPlane();

    auto* widget = background->AddComponent<Widgets::Texture>();
    widget->SetWidth(static_cast<int>(manager->LayoutSize().x + 10));
    widget->SetHeight(static_cast<int>(manager->LayoutSize().y + 10));
    widget->SetMainTexture(picture);
    widget->SetColor(Engine::Color::white());
    s.texture = Engine::Handle<Widgets::Texture>(widget);

    // The fade holds a handle instead of the raw pointer, so a step that runs after the widget is
    // gone does nothing.
    const Engine::Handle<Widgets::Texture> faded(widget);
    const Engine::Color from = widget->color();
    // Halfway through, at t = 0.5, each colour channel has gone from 1 to 0.85.
    s.blurTween = Tween::Tweens::To(0, 1, fadeDuration, [faded, from](float t) {
        if (Widgets::Texture* w = faded.Get()) w->SetColor(Engine::Color::LerpUnclamped(from, fadeColor, t));
    });
    s.blurTween->SetTarget(widget);
    s.blurTween->OnComplete([frozen = Engine::Handle<Engine::Camera>(camera)] {
        QuorScript::ScriptUtils::CallNextFrame([frozen] {
            // By the next frame the camera may be gone or another may draw the scene, so both are
            // checked again. The distance is read from the shared state at that moment, not
            // captured when the fade began.
            Engine::Camera* cam = frozen.Get();
            if (cam != nullptr && cam == FindCurrentCamera()) cam->SetFarClipPlane(State().previousRenderFarClip);
        });
    });

    // The picture has its own copy of the pixels, so the target can be handed back while the
    // widget stays on screen.
    ReleaseCamera(s, camera, blur);
    return true;
}

void GraphicHelper::UnfreezeScreen() {
    FreezeState& s = State();
    // This must come before the camera is forgotten at the end, and a camera that has since been
    // destroyed is skipped.
    if (Engine::Camera* camera = s.currentCam.Get()) camera->SetFarClipPlane(s.previousRenderFarClip);
    if (s.texture.IsAlive() || s.blurContainer) CloseBlurScreen(s);
    // Stopping the fade short of its end also means that its completion step does not schedule the
    // next-frame far clip change.
    if (s.blurTween && s.blurTween->IsActive()) s.blurTween->Kill();
    s.blurTween.reset();
    s.currentCam = nullptr;
}

// Returned by reference, so assigning to the result sets the hook. The handle-based getters below
// look up their object at each call.
Action& GraphicHelper::onNextFreezeScreen() { return State().onNextFreezeScreen; }
Engine::Camera* GraphicHelper::currentCam() { return State().currentCam.Get(); }
Engine::Texture2D* GraphicHelper::backgroundTexture() { return State().backgroundTexture.Get(); }
Engine::RenderTexture* GraphicHelper::renderTarget() { return State().rt.Get(); }
Widgets::Texture* GraphicHelper::texture() { return State().texture.Get(); }
std::shared_ptr<QuorWin::QRWContainer> GraphicHelper::blurContainer() { return State().blurContainer; }
Tween::TweenerPtr GraphicHelper::blurTween() { return State().blurTween; }

}  // namespace Framework
