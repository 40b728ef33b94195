/*
 * Casts a ray through the pointer each frame, stores the result for static readers and turns the
 * first touch into presses and drags of a scroll view. Update picks the pointer, casts, records
 * the hit and only then forwards the drag, which uses that same hit to find what the touch began
 * on. The recorded hit is one value shared by all event cameras, so the camera that updates last
 * decides what lastHit returns.
 */
#include "platform/widgets/EventCamera.h"

#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/DragScrollComponent.h"
#include "platform/widgets/ScrollView.h"

namespace Widgets {

namespace {

// The hit is kept across frames, so its collider is held by a checked handle.
struct KeptHit {
    Engine::RaycastHit hit;
    Engine::Handle<Engine::Collider> collider;

    void Set(const Engine::RaycastHit& value) {
        hit = value;
        collider = Engine::Handle<Engine::Collider>(value.collider);
    }
};

KeptHit& LastHit() {
    static KeptHit kept;
    return kept;
}

}  // namespace

Engine::RaycastHit EventCamera::lastHit() {
    const KeptHit& kept = LastHit();
    // The raw pointer is null after a miss. The handle goes empty once the collider is destroyed,
    // while the raw pointer would still look set.
    if (kept.hit.collider == nullptr || kept.collider.Get() == nullptr) return Engine::RaycastHit{};
    return kept.hit;
}

bool EventCamera::Raycast(const Engine::Vector3& position, Engine::RaycastHit& hit) {
    if (auto* camera = Engine::FindObjectOfType<EventCamera>()) return camera->Cast(position, hit);
    hit = Engine::RaycastHit{};
    return false;
}

bool EventCamera::Cast(const Engine::Vector3& position, Engine::RaycastHit& hit) const {
    const auto* camera = gameObject()->GetComponent<Engine::Camera>();
    if (camera == nullptr) {
        hit = Engine::RaycastHit{};
        return false;
    }
    return Engine::Physics::Raycast(camera->ScreenPointToRay(position), hit,
                                    std::numeric_limits<float>::infinity(), _eventReceiverMask);
}

void EventCamera::Update() {
    // The mouse position only feeds the cast and the kept hit: without a touch, ForwardDrag
    // releases the view and returns.
    Engine::Vector3 pointer = Engine::Input::mousePosition();
    if (Engine::Input::touchCount() > 0) {
        const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
        pointer = {touch.x, touch.y, 0};
    }
    Engine::RaycastHit hit;
    Cast(pointer, hit);
    LastHit().Set(hit);
    ForwardDrag(pointer, hit);
}

void EventCamera::ForwardDrag(const Engine::Vector3& pointer, const Engine::RaycastHit& hit) {
    const auto* camera = gameObject()->GetComponent<Engine::Camera>();
    // The cast holds because _dragged is only ever given a ScrollView or null; a view destroyed in
    // mid-drag comes back as null.
    auto* view = static_cast<ScrollView*>(_dragged.Get());
    if (Engine::Input::touchCount() == 0 || camera == nullptr) {
        if (view != nullptr) view->Press(false);
        _dragged = nullptr;
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const Engine::Vector3 world = camera->ScreenToWorldPoint(pointer);
    if (touch.phase == Engine::TouchPhase::Began) {
        // A view still pressed from an earlier touch is released before the new one is looked up,
        // so presses and releases stay paired.
        if (view != nullptr) view->Press(false);
        _dragged = nullptr;
        const auto* drag = hit.collider ? hit.collider->gameObject()->GetComponent<DragScrollComponent>() : nullptr;
        if (drag == nullptr || !drag->enabled() || drag->scrollView() == nullptr) return;
        view = drag->scrollView();
        _dragged = Engine::Handle<Engine::Component>(view);
        // The starting point is kept so that the first move is measured from where the touch
        // began.
        _lastWorldPoint = world;
        view->Press(true);
        return;
    }
    if (view == nullptr) return;
    if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
        view->Press(false);
        _dragged = nullptr;
        return;
    }
    const Engine::Transform* space = view->transform()->parent();
    // Both points are converted before subtracting, which cancels the parent's position and leaves
    // its rotation and scale. Under an unrotated parent scaled by 2, a world move of 1 becomes a
    // drag of 0.5.
    const Engine::Vector3 delta = space ? space->InverseTransformPoint(world) - space->InverseTransformPoint(_lastWorldPoint)
                                        : world - _lastWorldPoint;
    _lastWorldPoint = world;
    if (delta.x != 0 || delta.y != 0) view->Drag(delta);
}

void EventCamera::OnDestroy() {
    // Clears the shared hit, even if another event camera recorded it; that camera's next Update
    // fills it again.
    LastHit().Set(Engine::RaycastHit{});
}

std::unique_ptr<Engine::Component> EventCamera::Clone() const {
    auto copy = std::make_unique<EventCamera>();
    // Only the mask is copied, so a copy made in mid-drag holds no pressed view.
    copy->_eventReceiverMask = _eventReceiverMask;
    return copy;
}

}  // namespace Widgets
