#pragma once
// An element behaviour that follows one- and two-finger gestures and tells the element's
// script (each call skipped when the script lacks the function; the script gets the element,
// then this behaviour):
//
//   "OnTouchStart"       a touch begins on the element (also "OnMultiTouchStart" while the
//                        pinch tracker is active)
//   "OnTouchMove"        that touch moves
//   "OnTouchEnd"         a touch ends while one is in progress; the first finger to lift
//                        ends it for every finger
//   "OnMultiTouchStart"  two fingers are down: the first frame in which the recogniser's
//                        first two records are both pressed
//   "OnMultiTouchMove"   every later frame while they are
//   "OnMultiTouchEnd"    the first frame in which they no longer are
//
// The one-finger calls come from the touch hub's multi-touch events, for touches that begin
// on the element's own scene object while the element is initialised, visible, interactive
// and active. The two-finger step runs in the late update of every frame, wherever the
// fingers are. It follows the two records it started with, by identity, for as long as they
// stay among the recogniser's records; the queries read the positions it left, so a script
// asking in "OnMultiTouchMove" gets this frame's values.

#include <array>
#include <memory>
#include <optional>

#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "platform/engine/Vector3.h"

namespace Framework::UI {

class MultiTouch : public QuorWin::QRWAbstractBehaviour {
public:
    // Writes the start and the end of each two-finger gesture to the trace log.
    static inline bool debugDisplay = false;

    // At least two records, the first two both pressed (began, moved or stationary).
    bool IsMultiTouch() const;
    // The first record's position, move of the frame and travel since its press (z = 0);
    // zero without a record.
    Engine::Vector3 GetMainTouchScreenPosition() const;
    Engine::Vector3 GetMainTouchScreenPositionDelta() const;
    Engine::Vector3 GetMainTouchScreenPositionFromStart() const;

    // The two-finger queries, 0 (or zero) while IsMultiTouch is false. Distances are between
    // the two fingers in pixels; a ratio over a zero distance is 0; angles are in degrees,
    // counter-clockwise positive; translations are of the fingers' midpoint.
    float GetScaleDistanceDelta() const;
    float GetScaleDistanceFromStart() const;
    float GetScaleRatioDelta() const;
    float GetScaleRatioFromStart() const;
    float GetRotationDelta() const;
    float GetRotationFromStart() const;
    Engine::Vector3 GetTranslationDelta() const;
    Engine::Vector3 GetTranslationFromStart() const;

    // A touch that began on the element is in progress; the object it began on.
    bool IsStarted() const { return _started; }
    Engine::GameObject* Target() const { return _target.Get(); }
    bool IsMultiTouchStarted() const { return _multiTouchStarted; }

    // Gives the element a box collider and listens to the hub.
    void OnInit() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MultiTouch>(); }

    static void Reflect(TypeBuilder<MultiTouch>& t);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // A finger record, known by its finger and the time it was made (the same finger pressing
    // again while its record lingers keeps that record).
    struct RecordKey {
        int fingerId = 0;
        float startTime = 0;
    };
    using Pair = std::array<Engine::Vector3, 2>;

    void OnTouchBegan(int index, Engine::GameObject* touched, Engine::Vector3 position, Engine::Vector3 hit);
    void OnTouchMoved(int index, Engine::Vector3 translation, Engine::Vector3 position, Engine::Vector3 start,
                      const Engine::RaycastHit& hit);
    void OnTouchEnded(int index, Engine::GameObject* touched, Engine::Vector3 position, Engine::Vector3 hit);
    // Whether the element takes touch events now.
    bool Interactive(const QuorWin::QRWElement& element) const;
    void Call(const char* function);
    void Trace(const char* phase) const;
    void Unsubscribe();

    Engine::Handle<Engine::GameObject> _target;
    bool _started = false;
    bool _multiTouchStarted = false;
    Pair _startPosition{};
    Pair _lastPosition{};
    Pair _currentPosition{};
    std::array<RecordKey, 2> _touchInstances{};

    Finger::OnMultiTouchClickEvent::HandlerType _began;
    Finger::OnMultiTouchSlideEvent::HandlerType _moved;
    Finger::OnMultiTouchClickEvent::HandlerType _ended;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::MultiTouch)
