#pragma once
// The element animations that window scripts call by name (every overload is described in the
// type registry under "Framework.UI.UIAnimation"). Each function makes one tween, starts it at
// once and returns it, so the caller can chain its own ease, delay, loops or completion; the
// library keeps no state.
//
// Tween targets (how Tweens::Pause, Play, Complete and Kill find an element's tweens): the
// element's scene object for opacity, grey level, moves, shakes, X, Y, progress and scaling;
// the widget's scene object for a widget's alpha; the widget itself for its width and height;
// the scene object or transform given for the X and Y forms over them; the element's transform
// for Spin, LocalRotate and Rotate.
//
// Start values: the forms over a number (opacity, alpha, X, Y, width, height, progress) take
// their start when called, or the `from` given; the moves, the shake and the one-angle Rotate
// read theirs on the tween's first update. A null target, or an element without a scene
// object, makes nothing and answers none. The tweens hold their targets weakly: once an
// element is destroyed, or an object or widget is gone, its tween changes nothing.

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWElement;
class QRWImage;
}  // namespace Framework::QuorWin

namespace Widgets {
class Widget;
}

namespace Framework::UI {

class UIAnimation {
public:
    using QRWElement = QuorWin::QRWElement;
    using GameObject = Engine::GameObject;
    using Transform = Engine::Transform;
    using Widget = ::Widgets::Widget;
    using TweenerPtr = Tween::TweenerPtr;

    // The sound of each turn of Spin.
    static constexpr const char* spinSound = "UI_FlipCardOneShot";

    static void Reflect(TypeBuilder<UIAnimation>& t);

    // ---- Opacity and grey level ---------------------------------------------------------------
    // The element's Opacity; with forceStartNow, UIUtils::SetOpacity(elt, from) first.
    static TweenerPtr TweenAlpha(QRWElement* elt, float to, float duration);
    static TweenerPtr TweenAlpha(QRWElement* elt, float from, float to, float duration, bool forceStartNow = false);
    // The widget's alpha; with forceStartNow, UIUtils::SetOpacity(w, from) first.
    static TweenerPtr TweenAlpha(Widget* w, float to, float duration);
    static TweenerPtr TweenAlpha(Widget* w, float from, float to, float duration, bool forceStartNow = false);
    // UIUtils::SetGrayscale(img, level), from 0 whatever the image shows.
    static TweenerPtr TweenGrayscale(QuorWin::QRWImage* img, float to, float duration);

    // ---- Moves -----------------------------------------------------------------------------------
    // The local position of the element's scene object; the 2D form moves z to 0.
    static TweenerPtr TweenLocalPosition(QRWElement* elt, const Engine::Vector3& to, float duration);
    static TweenerPtr TweenLocalPosition(QRWElement* elt, const Engine::Vector2& to, float duration);
    // The world position of the element's scene object.
    static TweenerPtr TweenPosition(QRWElement* elt, const Engine::Vector3& to, float duration);
    // Shakes the local position: strength 3 on x and y, vibrato 30, randomness 90, z left
    // alone. `to` does not enter the shake.
    static TweenerPtr TweenShake(QRWElement* elt, const Engine::Vector3& to, float duration, bool fadeOut = false);
    // UIUtils::SetX / SetY of the target at each step (an element keeps its anchoring). The
    // `from` forms put the target at `from` first when asked (force1stPos, forceStartNow).
    static TweenerPtr TweenX(QRWElement* elt, float to, float duration);
    static TweenerPtr TweenX(GameObject* obj, float to, float duration);
    static TweenerPtr TweenX(Transform* t, float to, float duration);
    static TweenerPtr TweenX(QRWElement* elt, float from, float to, float duration, bool force1stPos = false);
    static TweenerPtr TweenX(GameObject* obj, float from, float to, float duration, bool force1stPos = false);
    static TweenerPtr TweenX(Transform* t, float from, float to, float duration, bool force1stPos = false);
    static TweenerPtr TweenY(QRWElement* elt, float to, float duration);
    static TweenerPtr TweenY(GameObject* obj, float to, float duration);
    static TweenerPtr TweenY(Transform* t, float to, float duration);
    static TweenerPtr TweenY(QRWElement* elt, float from, float to, float duration, bool forceStartNow = false);
    static TweenerPtr TweenY(GameObject* obj, float from, float to, float duration, bool forceStartNow = false);
    static TweenerPtr TweenY(Transform* t, float from, float to, float duration, bool forceStartNow = false);

    // ---- Widget size and progress ----------------------------------------------------------------
    // Whole pixels: each step sets the tweened value truncated toward zero.
    static TweenerPtr TweenWidth(Widget* w, float to, float duration);
    static TweenerPtr TweenWidth(Widget* w, float from, float to, float duration);
    static TweenerPtr TweenHeight(Widget* w, float to, float duration);
    static TweenerPtr TweenHeight(Widget* w, float from, float to, float duration);
    // UIUtils::SetProgress(elt, ratio), linear. The form without `from` starts at the bar's
    // Value and needs a progress-bar element (another is an InvalidCastException); the form
    // with `from` takes any element.
    static TweenerPtr TweenProgress(QRWElement* elt, float to, float duration);
    static TweenerPtr TweenProgress(QRWElement* elt, float from, float to, float duration);

    // ---- Rotation and scale ----------------------------------------------------------------------
    // Tilts the element by one degree about z, then turns it numberOfSpin times about its
    // vertical axis (beyond full turns) while the tilt goes back to 0; one spin sound is
    // scheduled at the end of each whole or started turn (the last at the end of the spin).
    static TweenerPtr Spin(QRWElement* elt, float duration, float numberOfSpin);
    // Sets the local Euler angles to startAngle, then rotates them to finalAngle in the mode.
    static TweenerPtr LocalRotate(QRWElement* elt, float duration, const Engine::Vector3& startAngle,
                                  const Engine::Vector3& finalAngle,
                                  Tween::RotateMode rotate = Tween::RotateMode::BeyondFullTurn);
    // About z, beyond full turns: from (0, 0, start) set first, or from the angles the element
    // has when the tween starts.
    static TweenerPtr Rotate(QRWElement* elt, float duration, float start, float end);
    static TweenerPtr Rotate(QRWElement* elt, float duration, float end);
    // Sets the local scale to (from, from, from) (times ratio), then scales to `to` with the
    // OutElastic ease.
    static TweenerPtr TweenScale(QRWElement* elt, float from, float to, float duration);
    static TweenerPtr TweenScale(QRWElement* elt, const Engine::Vector3& ratio, float from, float to, float duration);
    // Sets the local scale to (from, from, from), then punches it by (to, to, to), vibrato 10,
    // elasticity 1.
    static TweenerPtr TweenPunchScale(QRWElement* elt, float from, float to, float duration);
};

}  // namespace Framework::UI
