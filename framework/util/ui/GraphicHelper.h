#pragma once
// Freezing the screen behind a modal window: the camera drawing the scene renders once
// through the blur into a picture of half the screen's width and height (integer division),
// which is shown full-screen in an empty screen "Blur" of the UI layer and faded from white
// to (0.7, 0.7, 0.7, 1) in 0.2 s; the camera is then free again. One freeze at a time; main
// thread only.
//
//   GraphicHelper::FreezeScreen(UIManager::Popup);   // before the modal window opens
//   GraphicHelper::UnfreezeScreen();                 // when it closes
//
// FreezeScreen, when no freeze is shown:
// 1. The picture (RGB24, no mipmaps, bilinear) is made when missing or when the screen size
//    has changed since it was made; a temporary render target of the same size (16-bit depth,
//    ARGB32, bilinear) is taken when none is held or the one held is of another size.
// 2. The scene camera (FindCurrentCamera) is recorded; none: nothing else happens and the
//    render target is kept for the next freeze.
// 3. A picture still recorded without its camera has its window closed first.
// 4. The camera renders into the target through a BlurOptimized added to its object
//    (downsample 3, 3 iterations, size 0, shader "Hidden/FastBlur"); the target is read into
//    the picture; the screen "Blur" is added on the layer with a "RenderBackground" object
//    holding the texture widget (the layout size + 10 each way, white), and the fade starts.
//    Its end schedules, for the next frame, putting back the camera's far clip distance as it
//    was at the freeze, while that camera is still the scene camera.
// 5. The blur component is destroyed, the camera draws to the screen again, no target is
//    active and the render target is handed back.
// 6. onNextFreezeScreen, when set, is called once and cleared.
// When the UI layer opens no "Blur" screen (no window manager), step 4 stops: the camera is
// freed as in step 5, a warning is logged and none is returned.
//
// UnfreezeScreen puts back the recorded camera's far clip distance, closes the "Blur"
// screen, stops a running fade without completing it and forgets the camera; without a
// freeze it changes nothing.

#include <memory>

#include "core/Action.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture2D.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/Texture.h"

namespace Framework::QuorWin {
class QRWContainer;
}

namespace Framework {

class BlurOptimized;

class GraphicHelper {
public:
    static constexpr const char* blurScreenName = "Blur";
    static constexpr const char* backgroundObjectName = "RenderBackground";
    static constexpr float fadeDuration = 0.2f;
    static constexpr Engine::Color fadeColor{0.7f, 0.7f, 0.7f, 1};

    // The widget showing the picture (the one already shown, when frozen); nullptr when no
    // camera qualifies or no screen could be opened.
    static Widgets::Texture* FreezeScreen(int layer);
    static void UnfreezeScreen();
    // A camera is recorded and the widget is on screen.
    static bool IsScreenFreezed();
    // Of the enabled cameras on active objects that carry neither an object-view camera
    // (QRWPrefabCamera) nor the widget kit's event camera: the one with the greatest depth,
    // the first in creation order on equal depths; nullptr for none.
    static Engine::Camera* FindCurrentCamera();

    // Called by the next successful freeze, then cleared.
    static Action& onNextFreezeScreen();

    // What a freeze holds (nullptr when it holds nothing).
    static Engine::Camera* currentCam();
    static Engine::Texture2D* backgroundTexture();
    static Engine::RenderTexture* renderTarget();
    static Widgets::Texture* texture();
    static std::shared_ptr<QuorWin::QRWContainer> blurContainer();
    static Tween::TweenerPtr blurTween();

private:
    // Step 4 and 5 above; false when no screen could be opened.
    static bool PresentTexture(Engine::Camera* camera, BlurOptimized* blur, int layer);
};

}  // namespace Framework
