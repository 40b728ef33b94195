#pragma once
// The gesture recogniser: samples the engine's touches once per frame (UpdateTouches, run by
// the input component before the touch hub) and keeps one record per finger id, sorted by
// finger id, in Inputs. A released finger's record lingers for the tap timeout, and the same
// finger pressing again meanwhile reuses it.

#include <vector>

#include "core/MonoSingleton.h"
#include "framework/ui/input/TouchCreator.h"
#include "framework/ui/input/TouchInstance.h"

namespace Framework::UI {

class TouchHandler : public Framework::MonoSingleton<TouchHandler> {
public:
    float tapTimeout = 0.15f;
    float longPressTime = 0.5f;
    float swipeThreshold = 50;
    static constexpr float defaultDragThreshold = 0.5f;
    float dragThreshold = defaultDragThreshold;
    // Off on a device: the mouse and Left Control / Left Shift stand in for two fingers.
    bool isEditorOrWebGL = false;

    // The live records (not a copy), lowest finger id (the main touch) first.
    static std::vector<TouchInstance>& Inputs();
    // This frame's engine touches.
    static const std::vector<Engine::Touch>& touches();

    static bool IsPressing() { return !Inputs().empty(); }
    static Engine::Vector2 MainTouchPosition();
    static Engine::Vector2 MainTouchDelta();
    static Engine::Vector2 MainTouchScreenDelta();
    static Actions MainTouchAction();
    static Engine::TouchPhase MainTouchPhase();
    static int MainTouchTapCount();
    static Directions MainTouchSwipeDirection();
    static Engine::RaycastHit MainTouchRaycastHit();
    static bool CheckMainTouchRayHit3D(int mask);
    static bool Compare(const TouchInstance& a, const TouchInstance& b) { return a.fingerId < b.fingerId; }

    // One frame: this frame's touches, the records made, updated and dropped, then the pinch.
    void UpdateTouches();

    void Awake() override;
    void OnDestroy() override;

private:
    void AssignTouches();

    Engine::Touch fakeTouch;
    Engine::Touch simulatePinch;
    TouchCreator fakeTouchTc;
    TouchCreator simulatePinchTc;
};

}  // namespace Framework::UI
