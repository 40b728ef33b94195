/*
 * Tracks one-finger touches and two-finger gestures side by side and reports both to the element's
 * script. The hub's handlers drive the one-finger part through _started and _target, while
 * LateUpdate drives the other through _multiTouchStarted and three position pairs: start, last and
 * current. LateUpdate refreshes the pairs before it calls the script, and the two-finger queries
 * compute from them without changing anything. OnInit must have found a hub for one-finger calls
 * to come; the two-finger part works without it.
 */
#include "framework/ui/behaviours/MultiTouch.h"

#include <string>

#include "core/CoreLog.h"
#include "core/util/Registration.h"
#include "framework/ui/input/Pinch.h"
#include "framework/ui/input/TouchExtension.h"
#include "framework/ui/input/TouchHandler.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/base/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Vector2.h"

namespace Framework::UI {

namespace {

using Engine::Vector2;
using Engine::Vector3;

Vector3 Flat(const Vector2& v) { return {v.x, v.y, 0}; }

float Spread(const std::array<Vector3, 2>& p) { return Vector2::Distance(Vector2(p[0]), Vector2(p[1])); }
// Runs from the first finger to the second. Both spans given to SignedAngle must keep this order;
// swapping one would turn the angle by 180 degrees.
Vector2 TouchSpan(const std::array<Vector3, 2>& p) { return Vector2(p[1]) - Vector2(p[0]); }
// One finger moving 20 pixels while the other rests moves the midpoint by 10.
Vector3 Midpoint(const std::array<Vector3, 2>& p) { return (p[0] + p[1]) * 0.5f; }

std::string Text(const Vector3& v) { return Base::FormatV("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }

}  // namespace

// ---- Queries ------------------------------------------------------------------------------------

bool MultiTouch::IsMultiTouch() const {
    const std::vector<TouchInstance>& inputs = TouchHandler::Inputs();
    // The size test comes first because it guards both index accesses; records after the second
    // play no part.
    return inputs.size() >= 2 && !TouchExtension::IsDone(inputs[0].phase) && !TouchExtension::IsDone(inputs[1].phase);
}

Vector3 MultiTouch::GetMainTouchScreenPosition() const {
    const std::vector<TouchInstance>& inputs = TouchHandler::Inputs();
    return inputs.empty() ? Vector3::zero() : Flat(inputs[0].position);
}

Vector3 MultiTouch::GetMainTouchScreenPositionDelta() const {
    const std::vector<TouchInstance>& inputs = TouchHandler::Inputs();
    return inputs.empty() ? Vector3::zero() : Flat(inputs[0].delta);
}

Vector3 MultiTouch::GetMainTouchScreenPositionFromStart() const {
    const std::vector<TouchInstance>& inputs = TouchHandler::Inputs();
    return inputs.empty() ? Vector3::zero() : Flat(inputs[0].position - inputs[0].startPos);
}

float MultiTouch::GetScaleDistanceDelta() const {
    return IsMultiTouch() ? Spread(_currentPosition) - Spread(_lastPosition) : 0;
}

float MultiTouch::GetScaleDistanceFromStart() const {
    return IsMultiTouch() ? Spread(_currentPosition) - Spread(_startPosition) : 0;
}

float MultiTouch::GetScaleRatioDelta() const {
    // Yields a relative change, unlike GetScaleRatioFromStart: a spread going from 100 to 110
    // gives 0.1. A gesture whose fingers started at the same point gives 0 throughout.
    if (!IsMultiTouch() || Spread(_startPosition) == 0) return 0;
    const float last = Spread(_lastPosition);
    return last == 0 ? 0 : (Spread(_currentPosition) - last) / last;
}

float MultiTouch::GetScaleRatioFromStart() const {
    if (!IsMultiTouch()) return 0;
    const float start = Spread(_startPosition);
    // A factor, so 150 over a start of 100 gives 1.5 and an unchanged spread gives 1; 0 also
    // stands for no gesture or a zero starting distance.
    return start == 0 ? 0 : Spread(_currentPosition) / start;
}

float MultiTouch::GetRotationDelta() const {
    // A span turning from (100, 0) to (0, 100) gives 90.
    return IsMultiTouch() ? Vector2::SignedAngle(TouchSpan(_lastPosition), TouchSpan(_currentPosition)) : 0;
}

float MultiTouch::GetRotationFromStart() const {
    return IsMultiTouch() ? Vector2::SignedAngle(TouchSpan(_startPosition), TouchSpan(_currentPosition)) : 0;
}

Vector3 MultiTouch::GetTranslationDelta() const {
    return IsMultiTouch() ? Midpoint(_currentPosition) - Midpoint(_lastPosition) : Vector3::zero();
}

Vector3 MultiTouch::GetTranslationFromStart() const {
    return IsMultiTouch() ? Midpoint(_currentPosition) - Midpoint(_startPosition) : Vector3::zero();
}

// ---- Set-up -------------------------------------------------------------------------------------

void MultiTouch::OnInit() {
    if (std::shared_ptr<QuorWin::QRWElement> element = Element()) element->AddBoxCollider();
    Finger* hub = Finger::Instance();
    if (!hub) return;
    // Built once and kept as members, since Unsubscribe has to hand the hub the same handlers that
    // were added.
    if (!_began) {
        _began = [this](int i, Engine::GameObject* o, Vector3 p, Vector3 h) { OnTouchBegan(i, o, p, h); };
        _moved = [this](int i, Vector3 t, Vector3 p, Vector3 s, const Engine::RaycastHit& h) {
            OnTouchMoved(i, t, p, s, h);
        };
        _ended = [this](int i, Engine::GameObject* o, Vector3 p, Vector3 h) { OnTouchEnded(i, o, p, h); };
    }
    // Once, however often the element runs its OnInit.
    hub->OnMultiTouchBegan.AddUnique(_began);
    hub->OnMultiTouchMoved.AddUnique(_moved);
    hub->OnMultiTouchEnded.AddUnique(_ended);
}

void MultiTouch::OnDestroy() { Unsubscribe(); }

void MultiTouch::Unsubscribe() {
    Finger* hub = Finger::Instance();
    // An empty _began means OnInit never reached the hub, so there is nothing to remove.
    if (!hub || !_began) return;
    hub->OnMultiTouchBegan.Remove(_began);
    hub->OnMultiTouchMoved.Remove(_moved);
    hub->OnMultiTouchEnded.Remove(_ended);
}

// ---- One finger ---------------------------------------------------------------------------------

bool MultiTouch::Interactive(const QuorWin::QRWElement& element) const {
    return element.Visible() && element.UserInteractionEnabled();
}

void MultiTouch::OnTouchBegan(int, Engine::GameObject* touched, Vector3, Vector3) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!element || !element->HasCalledOnInit() || !Interactive(*element) || !element->SceneObjectActiveInHierarchy())
        return;
    // A touch on a child object does not count: the object hit must be the element's own scene
    // object.
    if (!touched || touched != element->SceneObject()) return;
    _started = true;
    // A further finger pressing during the touch keeps the first target.
    if (!_target) _target = Engine::MakeHandle(touched);
    Call("OnTouchStart");
    // The late update sends the same name from its own state, so a script can receive it by both
    // paths.
    if (Pinch::active) Call("OnMultiTouchStart");
}

void MultiTouch::OnTouchMoved(int, Vector3, Vector3, Vector3, const Engine::RaycastHit&) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    // A move carries no touched object, so _started is what ties it to a press on this element.
    if (!_started || !element || !Interactive(*element)) return;
    if (_target) Call("OnTouchMove");
}

void MultiTouch::OnTouchEnded(int, Engine::GameObject*, Vector3, Vector3) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!_started || !element || !Interactive(*element)) return;
    if (_target) Call("OnTouchEnd");
    // Cleared after the script call, so Target and IsStarted still answer for this touch inside
    // OnTouchEnd.
    _target = nullptr;
    _started = false;
}

// ---- Two fingers --------------------------------------------------------------------------------

void MultiTouch::LateUpdate() {
    const bool multi = IsMultiTouch();
    const std::vector<TouchInstance>& inputs = TouchHandler::Inputs();
    if (multi && !_multiTouchStarted) {
        for (std::size_t i = 0; i < 2; ++i) {
            _touchInstances[i] = {inputs[i].fingerId, inputs[i].startTime};
            // All three pairs start equal, so in OnMultiTouchStart the delta queries give 0, and
            // GetScaleRatioFromStart gives 1 when the fingers are apart.
            _startPosition[i] = _lastPosition[i] = _currentPosition[i] = Flat(inputs[i].position);
        }
        Trace("START");
        _multiTouchStarted = true;
        Call("OnMultiTouchStart");
    } else if (multi) {
        for (std::size_t i = 0; i < 2; ++i) {
            // Shifted before the search: if the record is no longer found, last and current are
            // equal and that finger contributes no movement.
            _lastPosition[i] = _currentPosition[i];
            for (const TouchInstance& record : inputs) {
                // Matched by identity rather than by place in the list; the exact float comparison
                // works because the key was copied from the record itself.
                if (record.fingerId != _touchInstances[i].fingerId || record.startTime != _touchInstances[i].startTime)
                    continue;
                _currentPosition[i] = Flat(record.position);
                break;
            }
        }
        Call("OnMultiTouchMove");
    } else if (_multiTouchStarted) {
        Trace("END");
        _multiTouchStarted = false;
        // IsMultiTouch is already false here, so the two-finger queries give 0 in OnMultiTouchEnd;
        // a script that needs the final values has to keep them from its last move call.
        Call("OnMultiTouchEnd");
    }
}

void MultiTouch::Trace(const char* phase) const {
    if (!debugDisplay) return;
    // The placeholders go by argument position, with the second finger printed before the first
    // and the frame count as number 5, so an argument added or removed shifts the rest.
    Varnok::Core::CoreLog::TraceCategory(
        "MultiTouch", "Frame {5} # last ({1} - {2}) # curr ({3} - {4}) # " + std::string(phase), std::string(),
        Text(_lastPosition[1]), Text(_lastPosition[0]), Text(_currentPosition[1]), Text(_currentPosition[0]),
        Engine::Time::frameCount());
}

void MultiTouch::Call(const char* function) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!element) return;
    // Passed by reference so that the script can put its queries to this very behaviour.
    const Any self = Any::Ref(this);
    element->TryCallFunction(function, std::span<const Any>(&self, 1));
}

// ---- Description --------------------------------------------------------------------------------

void MultiTouch::Reflect(TypeBuilder<MultiTouch>& t) {
    QRWAbstractBehaviour::Describe(t, "Behaviors", "MultiTouch")
        .StaticField("debugDisplay", &debugDisplay)
        .Method("IsMultiTouch", &MultiTouch::IsMultiTouch)
        .Method("GetMainTouchScreenPosition", &MultiTouch::GetMainTouchScreenPosition)
        .Method("GetMainTouchScreenPositionDelta", &MultiTouch::GetMainTouchScreenPositionDelta)
        .Method("GetMainTouchScreenPositionFromStart", &MultiTouch::GetMainTouchScreenPositionFromStart)
        .Method("GetScaleDistanceDelta", &MultiTouch::GetScaleDistanceDelta)
        .Method("GetScaleDistanceFromStart", &MultiTouch::GetScaleDistanceFromStart)
        .Method("GetScaleRatioDelta", &MultiTouch::GetScaleRatioDelta)
        .Method("GetScaleRatioFromStart", &MultiTouch::GetScaleRatioFromStart)
        .Method("GetRotationDelta", &MultiTouch::GetRotationDelta)
        .Method("GetRotationFromStart", &MultiTouch::GetRotationFromStart)
        .Method("GetTranslationDelta", &MultiTouch::GetTranslationDelta)
        .Method("GetTranslationFromStart", &MultiTouch::GetTranslationFromStart);
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::MultiTouch)
