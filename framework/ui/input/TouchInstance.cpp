/*
 * Tracks one finger from frame to frame and names the gesture it makes. Update takes the finger's
 * touch from the frame's list, derives movement and speed, advances the press or release timer and
 * then has SetAction choose the action, unless an override is set. AddTap restarts the per-press
 * values on each Began, while tapCount runs on for the life of the record. The ray checks use the
 * position left by the last Update.
 */
#include "framework/ui/input/TouchInstance.h"

#include <cmath>
#include <limits>

#include "framework/ui/input/TouchHandler.h"
#include "framework/util/EngineHelper.h"
#include "framework/util/MathHelper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Time.h"

namespace Framework::UI {

namespace {

bool IsDone(Engine::TouchPhase phase) {
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

}  // namespace

TouchInstance::TouchInstance(const Engine::Touch& t)
    : _touch(t), fingerId(t.fingerId), startTime(Engine::Time::time()), startPos(t.position) {}

bool TouchInstance::Update(const TouchHandler& handler, const std::vector<Engine::Touch>& frameTouches) {
    const float dt = Engine::Time::unscaledDeltaTime();
    // A finger missing from the list counts as released; the stored touch keeps its last
    // coordinates.
    if (IsTouchValid(frameTouches, fingerId))
        _touch = GetTouchById(frameTouches, fingerId);
    else
        _touch.phase = Engine::TouchPhase::Ended;
    phase = _touch.phase;
    const bool done = IsDone(phase);

    // Setting the position first makes the delta of the pressing frame zero, instead of a jump
    // from the previous release point.
    if (phase == Engine::TouchPhase::Began) {
        position = _touch.position;
        AddTap();
    }
    // Released frames skip this, so delta and screenSpeed keep the values of the last held frame,
    // which SetAction needs to recognise a swipe. The test on dt also avoids a division by zero.
    if (!done && dt > std::numeric_limits<float>::epsilon()) {
        delta = _touch.position - position;
        magnitude = delta.magnitude();
        speed = magnitude / dt;
        position = _touch.position;
        screenDelta = MathHelper::ToScreenPos(delta);
        screenSpeed = screenDelta.magnitude() / dt;
    }
    // A running average of three parts old to one part new: a steady speed of 100 from rest gives
    // 25, then 43.75.
    smoothSpeed = prevSmoothSpeed * 0.75f + speed * 0.25f;
    prevSmoothSpeed = smoothSpeed;

    // Once set, hasMoved stays true until the next AddTap, even if the finger returns to where it
    // started.
    if (MathHelper::ToScreenPos(startPos - position).magnitude() > handler.dragThreshold) {
        hasMoved = true;
        distance += magnitude;
        screenDistance += screenDelta.magnitude();
    }

    bool alive = true;
    if (!done) {
        totalPressTime += dt;
        currentPressTime += dt;
        if (currentPressTime > handler.tapTimeout) fastTapCount = 0;
    } else {
        // Tested before the timer advances: with a timeout of 0.15 and frames of 0.1, the timer
        // reads 0, 0.1 and 0.2, so the record ends on the third released frame.
        if (tapTimer > handler.tapTimeout) alive = false;
        tapTimer += dt;
    }
    // The override wins every frame until the next press clears it in AddTap.
    if (overrideAction != Actions::NONE)
        action = overrideAction;
    else
        SetAction(handler);
    return alive;
}

void TouchInstance::AddTap() {
    tapTimer = 0;
    currentPressTime = 0;
    distance = 0;
    screenDistance = 0;
    ++tapCount;
    ++fastTapCount;
    startPos = _touch.position;
    overrideAction = Actions::NONE;
    hasMoved = false;
}

void TouchInstance::SetAction(const TouchHandler& handler) {
    const bool done = IsDone(phase);
    if (done) {
        // TAP and SWIPE last a single frame. Once reset to NONE here, the NONE checks below stop
        // the same release from being reported again while the record lingers.
        if (action == Actions::TAP || action == Actions::SWIPE) action = Actions::NONE;
        if (screenSpeed > handler.swipeThreshold && action != Actions::NONE) {
            action = Actions::SWIPE;
            swipeDirection = GetSwipeDirection();
        }
    } else if (!hasMoved) {
        if (currentPressTime > handler.longPressTime) action = Actions::LONGPRESS;
    } else if (action != Actions::SWIPE) {
        action = Actions::DRAG;
    }
    // Runs last, so a short press that stayed within the drag threshold ends as TAP even if its
    // speed has just made it a SWIPE.
    if (!hasMoved && done && currentPressTime < handler.longPressTime && action != Actions::NONE)
        action = Actions::TAP;
}

Directions TouchInstance::GetSwipeDirection() const {
    // Ties go to the vertical axis: a delta of (3, -3) gives DOWN.
    if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x < 0 ? Directions::LEFT : Directions::RIGHT;
    return delta.y < 0 ? Directions::DOWN : Directions::UP;
}

bool TouchInstance::IsTouchValid(const std::vector<Engine::Touch>& frameTouches, int fingerId) {
    for (const Engine::Touch& t : frameTouches)
        if (t.fingerId == fingerId) return true;
    return false;
}

Engine::Touch TouchInstance::GetTouchById(const std::vector<Engine::Touch>& frameTouches, int id) const {
    for (const Engine::Touch& t : frameTouches)
        if (t.fingerId == id) return t;
    return _touch;
}

bool TouchInstance::CheckRayHit(int mask) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        raycastHit = Engine::RaycastHit{};
        return false;
    }
    return Engine::Physics::Raycast(camera->ScreenPointToRay({position.x, position.y, 0}), raycastHit,
                                    std::numeric_limits<float>::infinity(), mask);
}

bool TouchInstance::CustomCheckRayHit(int mask) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        raycastHit = Engine::RaycastHit{};
        return false;
    }
    return Engine::Physics::Raycast(EngineHelper::CustomScreenPointToRay(camera, {position.x, position.y, 0}),
                                    raycastHit, std::numeric_limits<float>::infinity(), mask);
}

bool TouchInstance::CheckRayHit2D(const std::vector<int>&) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        raycastHit2D = Engine::RaycastHit2D{};
        return false;
    }
    const Engine::Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0});
    raycastHit2D = Engine::Physics2D::Raycast({world.x, world.y}, Engine::Vector2::zero());
    return raycastHit2D.collider != nullptr;
}

}  // namespace Framework::UI
