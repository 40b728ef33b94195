/*
 * Derives the pinch state from the recogniser's two finger records and casts rays under the point
 * between them. Update must run before the getters and casts of a frame, since they read the
 * shared static state it leaves behind.
 */
#include "framework/ui/input/Pinch.h"

#include <cmath>
#include <limits>

#include "framework/ui/input/TouchHandler.h"
#include "platform/engine/Camera.h"

namespace Framework::UI {

namespace {

// Needs two records; the casts check active first, which Update sets only when there are exactly
// two.
Engine::Vector3 Midpoint() {
    const auto& inputs = TouchHandler::Inputs();
    const Engine::Vector2 mid = (inputs[0].position + inputs[1].position) / 2;
    return {mid.x, mid.y, 0};
}

float DragThreshold() {
    const TouchHandler* handler = TouchHandler::Instance();
    return handler != nullptr ? handler->dragThreshold : TouchHandler::defaultDragThreshold;
}

}  // namespace

void Pinch::Update() {
    const auto& inputs = TouchHandler::Inputs();
    if (inputs.size() != 2) {
        active = false;
        phase = Engine::TouchPhase::Ended;
    } else {
        // Both fingers must have been down longer than the delay, so a short two-finger tap does
        // not become a pinch.
        active = inputs[0].totalPressTime > pinchDelay && inputs[1].totalPressTime > pinchDelay;
    }
    if (!active) {
        lastDistance = 0;
        distance = 0;
        lastRatio = 1;
        ratio = 1;
        return;
    }
    const float now = (inputs[0].position - inputs[1].position).magnitude();
    const float start = (inputs[0].startPos - inputs[1].startPos).magnitude();
    // Presses that began 100 apart and are now 150 apart give distance 50 and ratio 1.5. On the
    // first active frame the last values are 0 and 1, so the deltas hold the whole change since
    // the presses began.
    lastDistance = distance;
    distance = now - start;
    lastRatio = ratio;
    // Both presses began at one point: there is no start distance to compare with.
    ratio = start > 0 ? now / start : 1;
    if (phase == Engine::TouchPhase::Ended)
        phase = Engine::TouchPhase::Began;
    else
        phase = std::fabs(distance - lastDistance) > DragThreshold()
                    ? Engine::TouchPhase::Moved
                    : Engine::TouchPhase::Stationary;
}

bool Pinch::GetPinchRayHit3D(Engine::RaycastHit& hit, const std::vector<int>& layersToIgnore) {
    return Raycast3D(hit, layersToIgnore);
}

bool Pinch::GetPinchRayHit2D(Engine::RaycastHit2D& hit, const std::vector<int>&) { return Raycast2D(hit); }

bool Pinch::Raycast3D(Engine::RaycastHit& hit, const std::vector<int>& layersToIgnore) {
    const Engine::Camera* camera = Engine::Camera::main();
    hit = Engine::RaycastHit{};
    if (camera == nullptr || !active) return false;
    int mask = Engine::Physics::AllLayers;
    // Wraps the layer into 0 to 31 before shifting: 33 clears bit 1, and -1 clears bit 31.
    for (int layer : layersToIgnore) mask &= ~(1 << (((layer % 32) + 32) % 32));
    return Engine::Physics::Raycast(camera->ScreenPointToRay(Midpoint()), hit, std::numeric_limits<float>::infinity(),
                                    mask, Engine::QueryTriggerInteraction::Ignore);
}

bool Pinch::Raycast2D(Engine::RaycastHit2D& hit) {
    const Engine::Camera* camera = Engine::Camera::main();
    hit = Engine::RaycastHit2D{};
    if (camera == nullptr || !active) return false;
    const Engine::Vector3 world = camera->ScreenToWorldPoint(Midpoint());
    // The zero direction makes the cast test the single point under the midpoint.
    hit = Engine::Physics2D::Raycast({world.x, world.y}, Engine::Vector2::zero());
    return hit.collider != nullptr;
}

void Pinch::Reset() {
    phase = Engine::TouchPhase::Ended;
    active = false;
    pinchDelay = 0.1f;
    distance = 0;
    ratio = 1;
    lastDistance = 0;
    lastRatio = 1;
}

}  // namespace Framework::UI
