#pragma once
// The two-finger pinch, measured against where both fingers' presses began. Updated by the
// gesture recogniser at the end of its frame; the fingers are its first two records.

#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/TouchPhase.h"

namespace Framework::UI {

class Pinch {
public:
    static void Update();

    static bool IsPinching() { return active; }
    static float GetPinchDistance() { return distance; }
    static float GetPinchDistanceDelta() { return distance - lastDistance; }
    static float deltaDistance() { return GetPinchDistanceDelta(); }
    static float GetPinchRatio() { return ratio; }
    static float GetPinchRatioDelta() { return ratio - lastRatio; }
    static float deltaRatio() { return GetPinchRatioDelta(); }
    static Engine::TouchPhase GetPinchPhase() { return phase; }
    static void SetPinchDelay(float _pinchDelay) { pinchDelay = _pinchDelay; }

    // Casts under the midpoint of the two fingers; a miss and false while no pinch is active.
    static bool GetPinchRayHit3D(Engine::RaycastHit& hit, const std::vector<int>& layersToIgnore);
    // The layers are not applied to the 2D cast.
    static bool GetPinchRayHit2D(Engine::RaycastHit2D& hit, const std::vector<int>& layersToIgnore);

    // Back to the state at start (also the delay).
    static void Reset();

    static inline Engine::TouchPhase phase = Engine::TouchPhase::Ended;
    static inline bool active = false;
    static inline float pinchDelay = 0.1f;
    static inline float distance = 0;
    static inline float ratio = 1;

private:
    static bool Raycast3D(Engine::RaycastHit& hit, const std::vector<int>& layersToIgnore);
    static bool Raycast2D(Engine::RaycastHit2D& hit);

    static inline float lastDistance = 0;
    static inline float lastRatio = 1;
};

}  // namespace Framework::UI
