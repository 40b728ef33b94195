#pragma once
// The touch hub: once per frame (run by the input component after the recogniser) it finds
// the scene object under each finger record and raises the touch events, then the pinch
// event. It also keeps the application's input locks: while a lock id is held (and the
// locks are not suspended), no touch or no-input event is raised; the pinch event still is.
//
// Listener lists keep the order of adding; a handler added twice is called twice, and a
// raise walks the list as it was when it began, so a handler added or removed by a listener
// takes effect with the next raise.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/HandlerList.h"
#include "framework/util/TouchInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Framework::UI {

class Finger : public Engine::Behaviour {
public:
    using GameObject = Engine::GameObject;
    using Vector3 = Engine::Vector3;
    using Vector2 = Engine::Vector2;
    using RaycastHit = Engine::RaycastHit;

    // (clickedSceneObject, touchPosition, hitPos)
    using OnClickEvent = HandlerList<GameObject*, Vector3, Vector3>;
    // (translation, touchPosition, startPos, hit)
    using OnSlideEvent = HandlerList<Vector3, Vector3, Vector3, const RaycastHit&>;
    // (index, clickedSceneObject, touchPosition, hitPos)
    using OnMultiTouchClickEvent = HandlerList<int, GameObject*, Vector3, Vector3>;
    // (index, translation, touchPosition, startPos, hit)
    using OnMultiTouchSlideEvent = HandlerList<int, Vector3, Vector3, Vector3, const RaycastHit&>;
    using OnNoInputEvent = HandlerList<>;
    // (newOffset, distanceDifference, focalPoint)
    using OnPinchEvent = HandlerList<Vector2, float, Vector2>;
    // (clickedSceneObject, touchPosition, hitPos) -> false cancels the began events of that touch.
    using OnPreTouchBeganEvent = std::function<bool(GameObject*, Vector3, Vector3)>;

    static constexpr float NotOnScreenValue = 2147483648.0f;
    static constexpr Vector3 NotOnScreen{NotOnScreenValue, NotOnScreenValue, NotOnScreenValue};

    static Finger* Instance() { return _instance; }
    static bool Exists() { return _instance != nullptr; }
    // True without a hub, with no lock held, or with the locks suspended.
    static bool IsInputEnabled();

    OnClickEvent OnTouchBegan;
    OnClickEvent OnTouchEnded;
    OnSlideEvent OnTouchMoved;
    OnClickEvent OnTouchCancelled;  // never raised
    OnMultiTouchClickEvent OnMultiTouchBegan;
    OnMultiTouchClickEvent OnMultiTouchEnded;
    OnMultiTouchSlideEvent OnMultiTouchMoved;
    OnMultiTouchClickEvent OnMultiTouchCancelled;  // never raised
    OnNoInputEvent OnNoInput;
    OnPinchEvent OnPinchChanged;
    OnPreTouchBeganEvent OnPreTouchBegan;

    // When true, held lock ids do not block input.
    bool SuspendLock = false;

    // Locks: ids in the order taken; one id may be held several times.
    void LockControl(std::string_view eventID);
    void UnlockControl(std::string_view eventID) { UnlockControl(0, eventID); }
    // After `delay` seconds (scaled) when it is positive, else now.
    void UnlockControl(float delay, std::string_view eventID);
    // Holds the id ("LockForDuration" when empty) for `duration` seconds; nothing when not
    // positive.
    void LockForDuration(float duration, std::string_view eventID = {});
    bool IsLockedById(std::string_view eventID) const;
    bool IsLocked() const { return !_locks.empty() && !SuspendLock; }
    void Reset() { _locks.clear(); }
    int LockCount() const { return static_cast<int>(_locks.size()); }

    bool IsOnScreen() const { return HasInput(); }
    bool HasInput() const;
    int GetInputsCount() const;

    bool DidMoveFinger = false;
    float absoluteTravelDistance = 0;
    Vector3 previousFramePosition;
    bool FingerDidMove(const Vector3& currentPos, const Vector3& startPos) const;
    float touchTolerance() const { return _touchTolerance; }

    RaycastHit Raycast(const Vector3& position) const;
    RaycastHit RaycastWidgets(const Vector3& position) const;
    RaycastHit RaycastScene(const Vector3& position) const;

    // The two steps of a frame, in this order, after the recogniser's update.
    void TouchStep();
    void PinchStep();

    Finger();
    void Awake() override;
    void OnDestroy() override;

private:
    struct Lock {
        std::string id;
        std::uint64_t serial;
        bool awaited;  // a delayed unlock was made for this entry
    };
    void UnlockEntry(std::uint64_t serial);
    // The first entry of the id no delayed unlock waits for yet; nullptr when none.
    Lock* FreeEntry(std::string_view eventID);

    static inline Finger* _instance = nullptr;

    std::map<int, TouchInfo> _touches;
    float _touchTolerance = 0;
    GameObject* _selectedSceneObject = nullptr;
    std::vector<Lock> _locks;
    std::uint64_t _nextSerial = 1;
    Vector2 _pinchLastVec;
    bool _wasPinching = false;
};

}  // namespace Framework::UI
