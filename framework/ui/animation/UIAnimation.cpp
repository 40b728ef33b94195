/*
 * Starts tweens on elements, scene objects, transforms and widgets, and registers them for
 * scripts. Animations of a single number share one path: a public function checks its target,
 * FloatTween starts the tween, and Setter writes each value through a Guard, so a target that is
 * gone is left alone. Moves, shakes, rotations and scaling go to TransformTweens instead, and all
 * but the rotations are then re-targeted at the scene object. A start pose is set before its
 * transform tween is made, because such a tween reads its start later. No state is kept here
 * between calls.
 */
#include "framework/ui/animation/UIAnimation.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/util/Registration.h"
#include "framework/app/SoundManager.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Widget.h"

namespace Framework::UI {

namespace {

using QuorWin::QRWElement;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Widgets::Widget;
using Tween::TweenerPtr;
using Tween::TransformTweens;
using Tween::Tweens;

// A callable that answers the target while it lives (nullptr afterwards): an element until it
// is destroyed, an object, a transform's object or a widget until the engine frees it.
auto Guard(QRWElement* elt) {
    // The element must not be null and should be owned by a shared_ptr; otherwise weak_from_this
    // gives an empty pointer and the tween writes nothing. The capture is weak so that a running
    // tween does not keep its element alive.
    return [weak = elt->weak_from_this()]() -> std::shared_ptr<QRWElement> {
        std::shared_ptr<QRWElement> element = weak.lock();
        // Destruction is tested apart from the lock, since an element can be marked destroyed
        // while something still holds a shared_ptr to it.
        return element && !element->isDestroyed ? element : nullptr;
    };
}
auto Guard(GameObject* obj) {
    return [handle = Engine::MakeHandle(obj)] { return handle.Get(); };
}
auto Guard(Transform* t) {
    // The handle follows the scene object, and the transform is asked for afresh at each step, so
    // no transform pointer is stored that could dangle.
    return [handle = Engine::MakeHandle(t->gameObject())]() -> Transform* {
        GameObject* object = handle.Get();
        return object != nullptr ? object->transform() : nullptr;
    };
}
auto Guard(Widget* w) {
    return [handle = Engine::MakeHandle(w)] { return handle.Get(); };
}

// A float setter that runs `set`(target, value) while the target lives.
template <class T, class F>
Tween::FloatTweener::Setter Setter(T* target, F set) {
    // The guard is asked again at every step. For an element it answers a shared_ptr, which p
    // holds until `set` returns, so the element cannot be freed in the middle of a step;
    // std::to_address turns that or a raw pointer into the raw pointer `set` takes.
    return [live = Guard(target), set](float value) {
        if (auto p = live()) set(std::to_address(p), value);
    };
}

// A float tween started now with its tween target.
TweenerPtr FloatTween(const void* target, float from, float to, float duration, Tween::FloatTweener::Setter setter,
                      Tween::Ease ease = Tween::DefaultEase) {
    TweenerPtr tween = Tweens::To(from, to, duration, std::move(setter), ease);
    // The target is a key for finding the tween later and is not dereferenced here; writing goes
    // through the setter, which has its own guard. The two may therefore name different objects,
    // such as a scene object and its widget.
    tween->SetTarget(target);
    return tween;
}

// The entry check of the element functions: null for a null element, a destroyed one, or one
// without a scene object. They turn it into a null tween, so a caller has to test the result
// before chaining on it.
Transform* LiveTransformOf(QRWElement* elt) {
    GameObject* object = elt != nullptr && !elt->isDestroyed ? elt->SceneObject() : nullptr;
    return object != nullptr ? object->transform() : nullptr;
}

// The tween, re-targeted at the element's scene object.
TweenerPtr OnSceneObject(TweenerPtr tween, QRWElement* elt) {
    // Reads the element unchecked, so call it only after LiveTransformOf has answered a transform.
    // It puts moves, shakes and scaling under the same key as the element's float tweens, so that
    // one lookup by scene object finds them all.
    tween->SetTarget(elt->SceneObject());
    return tween;
}

// The local x (axis 0) or y (axis 1) of a target of the X and Y forms, and its setter.
enum Axis { XAxis = 0, YAxis = 1 };
float Local(GameObject* obj, Axis axis) { return axis == XAxis ? obj->transform()->localPosition().x : obj->transform()->localPosition().y; }
float Local(Transform* t, Axis axis) { return axis == XAxis ? t->localPosition().x : t->localPosition().y; }
// An element answers with its own X and Y, not with its transform's localPosition. A start taken
// from the transform could differ from them and make the element jump at the first step.
float Local(QRWElement* elt, Axis axis) { return axis == XAxis ? elt->X : elt->Y; }
template <class T>
void SetLocal(T* target, Axis axis, float value) {
    if (axis == XAxis) {
        UIUtils::SetX(target, value);
    } else {
        UIUtils::SetY(target, value);
    }
}

// What the X and Y forms tween: the element's scene object, or the object or transform given.
const void* TargetOf(QRWElement* elt) { return elt->SceneObject(); }
const void* TargetOf(GameObject* obj) { return obj; }
// The key is the very pointer given, so a tween over a transform and one over that transform's
// scene object have different targets.
const void* TargetOf(Transform* t) { return t; }
// Pointers to classes derived from QRWElement come here too, because C++ prefers a conversion to a
// base pointer over one to const void*. Without this overload they would be tested for null only.
bool Usable(QRWElement* elt) { return LiveTransformOf(elt) != nullptr; }
bool Usable(const void* target) { return target != nullptr; }

// TweenX or TweenY: from `from` (put first when `force`), or from the value now.
template <class T>
TweenerPtr TweenAxis(Axis axis, T* target, std::optional<float> from, float to, float duration, bool force) {
    if (!Usable(target)) return nullptr;
    // Without `force` the target stays where it is until the tween first writes. With x at 40 and
    // `from` 0, it shows 40 until then; with `force` it is at 0 when this function returns.
    if (from && force) SetLocal(target, axis, *from);
    // An empty `from` means the value now: an object at x 40 tweened to 100 runs from 40 to 100.
    // The argument of value_or is evaluated in either case, so Local reads the target even when
    // `from` is given; the check above has to come first.
    return FloatTween(TargetOf(target), from.value_or(Local(target, axis)), to, duration,
                      Setter(target, [axis](T* p, float v) { SetLocal(p, axis, v); }));
}

// The member pointer selects width or height. Going from 100 to 101.5, a step at 100.9 sets 100
// and the end sets 101, so a fractional end is not reached.
TweenerPtr WidgetSize(Widget* w, float from, float to, float duration, void (Widget::*set)(int)) {
    if (w == nullptr) return nullptr;
    // A cast to int truncates toward zero.
    return FloatTween(w, from, to, duration, Setter(w, [set](Widget* p, float v) { (p->*set)(static_cast<int>(v)); }));
}

}  // namespace

// ---- Opacity and grey level -------------------------------------------------------------------

TweenerPtr UIAnimation::TweenAlpha(QRWElement* elt, float to, float duration) {
    // The check cannot be left to the longer form: elt->Opacity() is evaluated before that form is
    // entered.
    if (!Usable(elt)) return nullptr;
    return TweenAlpha(elt, elt->Opacity(), to, duration, false);
}

TweenerPtr UIAnimation::TweenAlpha(QRWElement* elt, float from, float to, float duration, bool forceStartNow) {
    if (!Usable(elt)) return nullptr;
    // Applies the start within this call instead of at the tween's first step. This matters when
    // the caller chains a delay, during which the old opacity would otherwise stay visible.
    if (forceStartNow) UIUtils::SetOpacity(elt, from);
    return FloatTween(elt->SceneObject(), from, to, duration,
                      Setter(elt, [](QRWElement* e, float v) { e->SetOpacity(v); }));
}

TweenerPtr UIAnimation::TweenAlpha(Widget* w, float to, float duration) {
    if (w == nullptr) return nullptr;
    return TweenAlpha(w, w->alpha(), to, duration, false);
}

TweenerPtr UIAnimation::TweenAlpha(Widget* w, float from, float to, float duration, bool forceStartNow) {
    if (w == nullptr) return nullptr;
    if (forceStartNow) UIUtils::SetOpacity(w, from);
    // The tween is filed under the widget's scene object, but the guard follows the widget itself,
    // so the writes stop when the widget is gone even if its scene object remains.
    return FloatTween(w->gameObject(), from, to, duration, Setter(w, [](Widget* p, float v) { p->SetAlpha(v); }));
}

TweenerPtr UIAnimation::TweenGrayscale(QuorWin::QRWImage* img, float to, float duration) {
    // Resolves to the element overload of Usable, so a destroyed image or one without a scene
    // object is turned away as well as a null one.
    if (!Usable(img)) return nullptr;
    // The cast makes Setter work on a QRWElement, the type its lambda takes. An image that is
    // already grey drops back to level 0 when the tween begins.
    return FloatTween(img->SceneObject(), 0, to, duration,
                      Setter(static_cast<QRWElement*>(img), [](QRWElement* e, float v) { UIUtils::SetGrayscale(e, v); }));
}

// ---- Moves ----------------------------------------------------------------------------------------

TweenerPtr UIAnimation::TweenLocalPosition(QRWElement* elt, const Vector3& to, float duration) {
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    return OnSceneObject(TransformTweens::LocalMove(*t, to, duration), elt);
}

TweenerPtr UIAnimation::TweenLocalPosition(QRWElement* elt, const Engine::Vector2& to, float duration) {
    // An element at z 5 thus travels to z 0 along with its move in x and y; to keep a depth, call
    // the 3D form with that z.
    return TweenLocalPosition(elt, Vector3{to.x, to.y, 0}, duration);
}

TweenerPtr UIAnimation::TweenPosition(QRWElement* elt, const Vector3& to, float duration) {
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    return OnSceneObject(TransformTweens::Move(*t, to, duration), elt);
}

TweenerPtr UIAnimation::TweenShake(QRWElement* elt, const Vector3& to, float duration, bool fadeOut) {
    (void)to;
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    return OnSceneObject(TransformTweens::ShakePosition(*t, duration, {3, 3, 3}, 30, 90, false, fadeOut), elt);
}

// The twelve X and Y forms differ only in the axis, the target type and the start. Here {} is an
// empty optional, which TweenAxis reads as "from the value now", and `force` is false as there is
// no start to put first.
TweenerPtr UIAnimation::TweenX(QRWElement* elt, float to, float duration) {
    return TweenAxis(XAxis, elt, {}, to, duration, false);
}
TweenerPtr UIAnimation::TweenX(GameObject* obj, float to, float duration) {
    return TweenAxis(XAxis, obj, {}, to, duration, false);
}
TweenerPtr UIAnimation::TweenX(Transform* t, float to, float duration) {
    return TweenAxis(XAxis, t, {}, to, duration, false);
}
TweenerPtr UIAnimation::TweenX(QRWElement* elt, float from, float to, float duration, bool force1stPos) {
    return TweenAxis(XAxis, elt, from, to, duration, force1stPos);
}
TweenerPtr UIAnimation::TweenX(GameObject* obj, float from, float to, float duration, bool force1stPos) {
    return TweenAxis(XAxis, obj, from, to, duration, force1stPos);
}
TweenerPtr UIAnimation::TweenX(Transform* t, float from, float to, float duration, bool force1stPos) {
    return TweenAxis(XAxis, t, from, to, duration, force1stPos);
}
TweenerPtr UIAnimation::TweenY(QRWElement* elt, float to, float duration) {
    return TweenAxis(YAxis, elt, {}, to, duration, false);
}
TweenerPtr UIAnimation::TweenY(GameObject* obj, float to, float duration) {
    return TweenAxis(YAxis, obj, {}, to, duration, false);
}
TweenerPtr UIAnimation::TweenY(Transform* t, float to, float duration) {
    return TweenAxis(YAxis, t, {}, to, duration, false);
}
TweenerPtr UIAnimation::TweenY(QRWElement* elt, float from, float to, float duration, bool forceStartNow) {
    return TweenAxis(YAxis, elt, from, to, duration, forceStartNow);
}
TweenerPtr UIAnimation::TweenY(GameObject* obj, float from, float to, float duration, bool forceStartNow) {
    return TweenAxis(YAxis, obj, from, to, duration, forceStartNow);
}
TweenerPtr UIAnimation::TweenY(Transform* t, float from, float to, float duration, bool forceStartNow) {
    return TweenAxis(YAxis, t, from, to, duration, forceStartNow);
}

// ---- Widget size and progress ---------------------------------------------------------------------

TweenerPtr UIAnimation::TweenWidth(Widget* w, float to, float duration) {
    // The null test has to be here because w->width() is evaluated before WidgetSize makes its
    // own. The cast gives the start as a float, like the other numbers of the longer form.
    return w != nullptr ? TweenWidth(w, static_cast<float>(w->width()), to, duration) : nullptr;
}
TweenerPtr UIAnimation::TweenWidth(Widget* w, float from, float to, float duration) {
    return WidgetSize(w, from, to, duration, &Widget::SetWidth);
}
TweenerPtr UIAnimation::TweenHeight(Widget* w, float to, float duration) {
    return w != nullptr ? TweenHeight(w, static_cast<float>(w->height()), to, duration) : nullptr;
}
TweenerPtr UIAnimation::TweenHeight(Widget* w, float from, float to, float duration) {
    return WidgetSize(w, from, to, duration, &Widget::SetHeight);
}

TweenerPtr UIAnimation::TweenProgress(QRWElement* elt, float to, float duration) {
    // Comes before the cast, so a null or destroyed element answers null and does not throw; the
    // exception is left for a usable element of another kind.
    if (!Usable(elt)) return nullptr;
    auto* bar = dynamic_cast<QuorWin::QRWProgressBar*>(elt);
    if (bar == nullptr) throw Base::InvalidCastException("TweenProgress without a start value needs a progress bar");
    return TweenProgress(elt, bar->Value(), to, duration);
}

TweenerPtr UIAnimation::TweenProgress(QRWElement* elt, float from, float to, float duration) {
    if (!Usable(elt)) return nullptr;
    // Linear replaces the default ease, so the bar fills at an even rate: from 0 to 1 over 2
    // seconds, it stands at 0.5 after 1 second.
    return FloatTween(elt->SceneObject(), from, to, duration,
                      Setter(elt, [](QRWElement* e, float v) { UIUtils::SetProgress(e, v); }), Tween::Ease::Linear);
}

// ---- Rotation and scale ---------------------------------------------------------------------------

TweenerPtr UIAnimation::Spin(QRWElement* elt, float duration, float numberOfSpin) {
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    // Set at once, so that the tween made below finds the tilt when it reads its start. Any
    // earlier local rotation is overwritten.
    t->SetLocalEulerAngles({0, 0, 1});
    // Guards the division. With 0 or a negative count no sound is scheduled, yet the rotation is
    // still made, a negative count turning the other way.
    if (numberOfSpin > 0) {
        const float turn = duration / numberOfSpin;
        for (int i = 0; static_cast<float>(i) < numberOfSpin; ++i) {
            // For 2.5 turns in 5 seconds, `turn` is 2 and the loop runs for i = 0, 1 and 2, giving
            // delays of 2, 4 and min(5, 6) = 5. Without the min, the sound of the started turn
            // would come a second after the spin has ended. The delays count from this call, so a
            // delay chained to the returned tween does not move them.
            const float delay = std::min(duration, turn * static_cast<float>(i + 1));
            QuorScript::ScriptUtils::CallDelayed(delay, [] { SoundManager::Instance()->Play(spinSound); });
        }
    }
    // The same 2.5 turns give an end angle of 900 degrees about y, which needs the mode that goes
    // beyond a full turn.
    return TransformTweens::LocalRotate(*t, {0, numberOfSpin * 360, 0}, duration, Tween::RotateMode::BeyondFullTurn);
}

TweenerPtr UIAnimation::LocalRotate(QRWElement* elt, float duration, const Vector3& startAngle,
                                    const Vector3& finalAngle, Tween::RotateMode rotate) {
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    // Must precede the tween, which takes the angles it finds at its first update as its start.
    t->SetLocalEulerAngles(startAngle);
    return TransformTweens::LocalRotate(*t, finalAngle, duration, rotate);
}

TweenerPtr UIAnimation::Rotate(QRWElement* elt, float duration, float start, float end) {
    // The x and y angles are 0 in both vectors, so any tilt about those axes is lost at once. An
    // end of 720 from a start of 0 makes two turns.
    return LocalRotate(elt, duration, {0, 0, start}, {0, 0, end}, Tween::RotateMode::BeyondFullTurn);
}

TweenerPtr UIAnimation::Rotate(QRWElement* elt, float duration, float end) {
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    // Nothing is set first here: the element turns from its present angles, and since x and y are
    // 0 in the end value, a tilt about them is undone during the tween.
    return TransformTweens::LocalRotate(*t, {0, 0, end}, duration, Tween::RotateMode::BeyondFullTurn);
}

TweenerPtr UIAnimation::TweenScale(QRWElement* elt, float from, float to, float duration) {
    return TweenScale(elt, Vector3::one(), from, to, duration);
}

TweenerPtr UIAnimation::TweenScale(QRWElement* elt, const Vector3& ratio, float from, float to, float duration) {
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    // With ratio (1, 2, 1), `from` 0.5 and `to` 1, the scale is set to (0.5, 1, 0.5) and tweened
    // to (1, 2, 1). The ratio thus keeps its proportions at both ends.
    t->SetLocalScale(ratio * from);
    TweenerPtr tween = TransformTweens::Scale(*t, ratio * to, duration);
    // OutElastic swings past the end value before it settles, so the element is briefly larger
    // than `to` when growing. The ease is only a preset: the caller can set another on the
    // returned tween.
    tween->SetEase(Tween::Ease::OutElastic);
    return OnSceneObject(std::move(tween), elt);
}

TweenerPtr UIAnimation::TweenPunchScale(QRWElement* elt, float from, float to, float duration) {
    Transform* t = LiveTransformOf(elt);
    if (t == nullptr) return nullptr;
    t->SetLocalScale({from, from, from});
    // Unlike in TweenScale, `to` is the size of the punch and not an end scale: `from` 1 with `to`
    // 0.2 punches a scale of 1 by 0.2.
    return OnSceneObject(TransformTweens::PunchScale(*t, {to, to, to}, duration, 10, 1), elt);
}

// ---- Description ------------------------------------------------------------------------------

namespace {

// The six forms of TweenX or TweenY: to an end from the value now, or from `from` (put first
// when asked), over an element, a scene object and a transform.
template <class E, class O, class T, class EF, class OF, class TF>
void DescribeAxis(TypeBuilder<UIAnimation>& t, const char* name, const char* force, E e, O o, T tr, EF ef, OF of,
                  TF tf) {
    // The default belongs to the last parameter, so a script may leave out the force flag and gets
    // false.
    const Any no(false);
    t.StaticMethod(name, e, {"elt", "to", "duration"})
        .StaticMethod(name, o, {"obj", "to", "duration"})
        .StaticMethod(name, tr, {"t", "to", "duration"})
        .StaticMethod(name, ef, {"elt", "from", "to", "duration", force}, {no})
        .StaticMethod(name, of, {"obj", "from", "to", "duration", force}, {no})
        .StaticMethod(name, tf, {"t", "from", "to", "duration", force}, {no});
}

}  // namespace

// Default arguments are not part of a C++ function's type, so the registry cannot learn them from
// the pointers; each one is repeated here and has to be changed together with the header. A new
// overload is unknown to scripts until it is added.
void UIAnimation::Reflect(TypeBuilder<UIAnimation>& t) {
    using U = UIAnimation;
    using E = QRWElement*;
    using O = GameObject*;
    using T = Transform*;
    using W = Widget*;
    using V2 = const Engine::Vector2&;
    using V3 = const Vector3&;
    using R = TweenerPtr;
    const Any no(false);
    t.Name("Framework.UI", "UIAnimation").Static();
    // Overload picks one function by its exact signature, since the bare name of an overloaded
    // function is ambiguous. Names with a single function, such as TweenGrayscale and Spin, are
    // passed directly.
    t.StaticMethod("TweenAlpha", Overload<R(E, float, float)>(&U::TweenAlpha), {"elt", "to", "duration"})
        .StaticMethod("TweenAlpha", Overload<R(E, float, float, float, bool)>(&U::TweenAlpha),
                      {"elt", "from", "to", "duration", "forceStartNow"}, {no})
        .StaticMethod("TweenAlpha", Overload<R(W, float, float)>(&U::TweenAlpha), {"w", "to", "duration"})
        .StaticMethod("TweenAlpha", Overload<R(W, float, float, float, bool)>(&U::TweenAlpha),
                      {"w", "from", "to", "duration", "forceStartNow"}, {no})
        .StaticMethod("TweenGrayscale", &U::TweenGrayscale, {"img", "to", "duration"})
        .StaticMethod("TweenLocalPosition", Overload<R(E, V3, float)>(&U::TweenLocalPosition),
                      {"elt", "to", "duration"})
        .StaticMethod("TweenLocalPosition", Overload<R(E, V2, float)>(&U::TweenLocalPosition),
                      {"elt", "to", "duration"})
        .StaticMethod("TweenPosition", &U::TweenPosition, {"elt", "to", "duration"})
        .StaticMethod("TweenShake", &U::TweenShake, {"elt", "to", "duration", "fadeOut"}, {no});
    // The flag is registered as force1stPos for X but forceStartNow for Y, as in the header's
    // parameter names.
    DescribeAxis(t, "TweenX", "force1stPos", Overload<R(E, float, float)>(&U::TweenX),
                 Overload<R(O, float, float)>(&U::TweenX), Overload<R(T, float, float)>(&U::TweenX),
                 Overload<R(E, float, float, float, bool)>(&U::TweenX), Overload<R(O, float, float, float, bool)>(&U::TweenX),
                 Overload<R(T, float, float, float, bool)>(&U::TweenX));
    DescribeAxis(t, "TweenY", "forceStartNow", Overload<R(E, float, float)>(&U::TweenY),
                 Overload<R(O, float, float)>(&U::TweenY), Overload<R(T, float, float)>(&U::TweenY),
                 Overload<R(E, float, float, float, bool)>(&U::TweenY), Overload<R(O, float, float, float, bool)>(&U::TweenY),
                 Overload<R(T, float, float, float, bool)>(&U::TweenY));
    t.StaticMethod("TweenWidth", Overload<R(W, float, float)>(&U::TweenWidth), {"w", "to", "duration"})
        .StaticMethod("TweenWidth", Overload<R(W, float, float, float)>(&U::TweenWidth), {"w", "from", "to", "duration"})
        .StaticMethod("TweenHeight", Overload<R(W, float, float)>(&U::TweenHeight), {"w", "to", "duration"})
        .StaticMethod("TweenHeight", Overload<R(W, float, float, float)>(&U::TweenHeight),
                      {"w", "from", "to", "duration"})
        .StaticMethod("TweenProgress", Overload<R(E, float, float)>(&U::TweenProgress), {"elt", "to", "duration"})
        .StaticMethod("TweenProgress", Overload<R(E, float, float, float)>(&U::TweenProgress),
                      {"elt", "from", "to", "duration"})
        .StaticMethod("Spin", &U::Spin, {"elt", "duration", "numberOfSpin"})
        // Scripts give the rotation mode as its number.
        .StaticMethod("LocalRotate",
                      [](E elt, float duration, V3 startAngle, V3 finalAngle, int rotate) {
                          // The lambda takes an int, so the default registered for `rotate` is
                          // cast to int as well.
                          return U::LocalRotate(elt, duration, startAngle, finalAngle,
                                                static_cast<Tween::RotateMode>(rotate));
                      },
                      {"elt", "duration", "startAngle", "finalAngle", "rotate"},
                      {Any(static_cast<int>(Tween::RotateMode::BeyondFullTurn))})
        .StaticMethod("Rotate", Overload<R(E, float, float, float)>(&U::Rotate), {"elt", "duration", "start", "end"})
        .StaticMethod("Rotate", Overload<R(E, float, float)>(&U::Rotate), {"elt", "duration", "end"})
        .StaticMethod("TweenScale", Overload<R(E, float, float, float)>(&U::TweenScale),
                      {"elt", "from", "to", "duration"})
        .StaticMethod("TweenScale", Overload<R(E, V3, float, float, float)>(&U::TweenScale),
                      {"elt", "ratio", "from", "to", "duration"})
        .StaticMethod("TweenPunchScale", &U::TweenPunchScale, {"elt", "from", "to", "duration"});
}

}  // namespace Framework::UI
