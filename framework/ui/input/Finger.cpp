/*
 * Turns the recogniser's finger records into touch and pinch events and keeps the list of input
 * locks that can silence the touch part. A touch is entered in a map when it begins, looked up by
 * finger id while it moves, and removed when it ends, so later phases need a recorded beginning.
 * Each lock carries its own serial number, by which timers find exactly the entry they were made
 * for. Timers look the hub up again when they fire, since it may be gone by then.
 */
#include "framework/ui/input/Finger.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/CoreLog.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/input/TouchHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/EventCamera.h"

namespace Framework::UI {

namespace {

Engine::GameObject* ObjectOf(const Engine::RaycastHit& hit) {
    return hit.collider != nullptr ? hit.collider->gameObject() : nullptr;
}

void LogMissingLock(std::string_view eventID) {
    Varnok::Core::CoreLog::ErrorCategory("Finger",
                                         "Trying to unlock '{0}' but could not find it, symetry may be broken",
                                         std::string(eventID));
}

}  // namespace

// The tolerance is 5% of the screen width as it is at construction, for example 54 on a screen
// 1080 wide; a later change of width does not alter it.
Finger::Finger() : _touchTolerance(static_cast<float>(Engine::Screen::width()) * 0.05f) {}

void Finger::Awake() { _instance = this; }

void Finger::OnDestroy() {
    // A later hub may have taken over the instance in its Awake; destroying the older one must not
    // clear it.
    if (_instance == this) _instance = nullptr;
}

bool Finger::IsInputEnabled() {
    return _instance == nullptr || _instance->_locks.empty() || _instance->SuspendLock;
}

void Finger::LockControl(std::string_view eventID) { _locks.push_back({std::string(eventID), _nextSerial++, false}); }

Finger::Lock* Finger::FreeEntry(std::string_view eventID) {
    for (Lock& lock : _locks)
        if (lock.id == eventID && !lock.awaited) return &lock;
    return nullptr;
}

// Example: lock "a" has serial 1 and a delayed unlock is made for it. If "a" is unlocked by hand
// and locked again as serial 2, the timer looks for serial 1, finds nothing and leaves the new
// lock held.
void Finger::UnlockControl(float delay, std::string_view eventID) {
    if (delay > 0) {
        // The delayed unlock is tied to one entry: if that entry is unlocked by hand in the
        // meantime, it must not take a newer lock of the same id with it.
        Lock* entry = FreeEntry(eventID);
        // With no free entry there is no serial to tie the timer to, so it unlocks by id when it
        // fires: the first entry held under the id then, or a logged error if there is none. The
        // id is copied because the view may not outlive the call.
        if (entry == nullptr) {
            QuorScript::ScriptUtils::CallDelayed(delay, [id = std::string(eventID)] {
                if (Finger* hub = Instance()) hub->UnlockControl(id);
            });
            return;
        }
        // Marking the entry makes a second delayed unlock of the same id pick another one, so two
        // locks with two delayed unlocks are both released.
        entry->awaited = true;
        QuorScript::ScriptUtils::CallDelayed(delay, [serial = entry->serial] {
            if (Finger* hub = Instance()) hub->UnlockEntry(serial);
        });
        return;
    }
    // Takes the oldest entry of the id, even one that a delayed unlock is waiting for.
    for (auto it = _locks.begin(); it != _locks.end(); ++it) {
        if (it->id == eventID) {
            _locks.erase(it);
            return;
        }
    }
    LogMissingLock(eventID);
}

// A serial that is no longer in the list is a normal outcome, after an unlock by hand or Reset,
// and is therefore not logged.
void Finger::UnlockEntry(std::uint64_t serial) {
    for (auto it = _locks.begin(); it != _locks.end(); ++it) {
        if (it->serial == serial) {
            _locks.erase(it);
            return;
        }
    }
}

void Finger::LockForDuration(float duration, std::string_view eventID) {
    if (duration <= 0) return;
    const std::string id = eventID.empty() ? std::string("LockForDuration") : std::string(eventID);
    // The entry starts as awaited because its own timer will release it; a delayed UnlockControl
    // of the same id then passes over it.
    _locks.push_back({id, _nextSerial++, true});
    QuorScript::ScriptUtils::CallDelayed(duration, [serial = _locks.back().serial] {
        if (Finger* hub = Instance()) hub->UnlockEntry(serial);
    });
}

bool Finger::IsLockedById(std::string_view eventID) const {
    for (const Lock& lock : _locks)
        if (lock.id == eventID) return true;
    return false;
}

bool Finger::HasInput() const { return !TouchHandler::Inputs().empty(); }
int Finger::GetInputsCount() const { return static_cast<int>(TouchHandler::Inputs().size()); }

// The path counts as well as the offset. With a tolerance of 54, a finger that goes 30 to the
// right and 30 back has travelled 60 and did move, though it is at its start again.
bool Finger::FingerDidMove(const Vector3& currentPos, const Vector3& startPos) const {
    return absoluteTravelDistance > _touchTolerance || std::fabs(currentPos.x - startPos.x) > _touchTolerance ||
           std::fabs(currentPos.y - startPos.y) > _touchTolerance;
}

// Widgets come first: the scene is cast only where no widget was hit, so a widget covers the
// objects behind it.
Engine::RaycastHit Finger::Raycast(const Vector3& position) const {
    RaycastHit hit = RaycastWidgets(position);
    if (hit.collider != nullptr) return hit;
    return RaycastScene(position);
}

Engine::RaycastHit Finger::RaycastWidgets(const Vector3& position) const {
    // With one finger the kit's own pointer cast already answers; other fingers are cast at
    // their own position.
    if (TouchHandler::Inputs().size() <= 1) return Widgets::EventCamera::lastHit();
    RaycastHit hit;
    Widgets::EventCamera::Raycast(position, hit);
    return hit;
}

Engine::RaycastHit Finger::RaycastScene(const Vector3& position) const {
    RaycastHit hit;
    if (const Engine::Camera* camera = Engine::Camera::main())
        Engine::Physics::Raycast(camera->ScreenPointToRay(position), hit);
    return hit;
}

void Finger::TouchStep() {
    if (!IsInputEnabled()) return;
    const std::vector<TouchInstance>& inputs = TouchHandler::Inputs();
    if (inputs.empty()) OnNoInput.Raise();
    // Listeners may change the records' list (e.g. by running a frame): walk by index.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const TouchInstance& record = inputs[i];
        // Position, id and delta are copied before any event is raised, as a listener may change
        // the list that the record refers to.
        const Vector3 p{record.position.x, record.position.y, 0};
        const int id = record.fingerId;
        const Vector2 delta = record.delta;
        switch (record.phase) {
            case Engine::TouchPhase::Began: {
                // Replaces an entry still held under this finger id, so that the start position is
                // that of the new press.
                _touches.insert_or_assign(id, TouchInfo(p));
                const RaycastHit hit = Raycast(p);
                _selectedSceneObject = ObjectOf(hit);
                absoluteTravelDistance = 0;
                previousFramePosition = p;
                // A veto drops just the two began events. The touch is already recorded, so its
                // move and end events still follow.
                if (OnPreTouchBegan && !OnPreTouchBegan(_selectedSceneObject, Engine::Input::mousePosition(), hit.point))
                    break;
                OnTouchBegan.Raise(_selectedSceneObject, p, hit.point);
                OnMultiTouchBegan.Raise(id, _selectedSceneObject, p, hit.point);
                break;
            }
            case Engine::TouchPhase::Moved:
            case Engine::TouchPhase::Stationary: {
                auto found = _touches.find(id);
                // A touch that began while input was locked has no entry, and stays silent until
                // the finger is pressed anew.
                if (found == _touches.end()) break;
                TouchInfo& info = found->second;
                info.CurrentPos = p;
                info.TouchPhase = Engine::TouchPhase::Moved;
                const RaycastHit hit = Raycast(p);
                // Travel adds the horizontal and vertical steps: from (100, 100) to (103, 104) it
                // grows by 7, not by the straight distance 5.
                absoluteTravelDistance += std::fabs(info.CurrentPos.x - previousFramePosition.x) +
                                          std::fabs(info.CurrentPos.y - previousFramePosition.y);
                const Vector3 current = info.CurrentPos, start = info.StartPos;
                // The record's delta, not its phase, decides whether move events are raised; a
                // stationary finger still updates the travel and the moved flag.
                const bool moved = !(delta == Vector2::zero());
                if (moved) OnTouchMoved.Raise(current - previousFramePosition, current, start, hit);
                // Stored only after the first event, whose translation is the difference from the
                // old value.
                previousFramePosition = current;
                if (moved) OnMultiTouchMoved.Raise(id, Vector3{delta.x, delta.y, 0}, current, start, hit);
                if (!DidMoveFinger) DidMoveFinger = FingerDidMove(current, start);
                break;
            }
            case Engine::TouchPhase::Ended: {
                auto found = _touches.find(id);
                if (found == _touches.end()) break;
                found->second.CurrentPos = p;
                found->second.TouchPhase = Engine::TouchPhase::Ended;
                const RaycastHit hit = Raycast(p);
                GameObject* touched = ObjectOf(hit);
                OnTouchEnded.Raise(touched, p, hit.point);
                OnMultiTouchEnded.Raise(id, touched, p, hit.point);
                // Erased by id and not through the iterator, which a listener could have made
                // invalid.
                _touches.erase(id);
                _selectedSceneObject = nullptr;
                // Cleared after the end events, so their listeners can still tell a tap from a
                // drag.
                DidMoveFinger = false;
                break;
            }
            case Engine::TouchPhase::Canceled:
                break;
        }
    }
}

void Finger::PinchStep() {
    const std::vector<TouchInstance>& inputs = TouchHandler::Inputs();
    if (inputs.size() != 2) {
        _wasPinching = false;
        return;
    }
    const Vector2 v = inputs[0].position - inputs[1].position;
    // The first frame with two fingers only stores their offset, as there is nothing to compare it
    // with. If the fingers are 50 apart in one frame and 60 in the next, the second raises a
    // difference of 10. An unchanged distance is raised too, as 0.
    if (_wasPinching)
        OnPinchChanged.Raise(v, v.magnitude() - _pinchLastVec.magnitude(),
                             (inputs[0].position + inputs[1].position) / 2);
    _pinchLastVec = v;
    _wasPinching = true;
}

}  // namespace Framework::UI
