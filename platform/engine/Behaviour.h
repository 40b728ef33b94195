#pragma once
// A component with the engine's hooks and the host of resumable routines.
//
// Hooks run on the main thread: Awake inside AddComponent; Start once, in the first frame in
// which the behaviour runs, before the Update hooks of that frame; FixedUpdate once per fixed step
// that falls due in a frame (before Update; see Runtime); Update once per frame, LateUpdate
// once per frame after every Update and the frame's routines, and OnGUI once per GUI pass while the behaviour is enabled, its object is active in the hierarchy
// and no destroy is scheduled; the application events (pause, focus, quit) for every live
// behaviour without a scheduled destroy, enabled or not; OnDisable
// when such a behaviour stops running (disabled, deactivated or destroyed); OnDestroy when
// it is destroyed; OnEnable when it starts running (after Awake when it is added running,
// when enabled, or when its object becomes active in the hierarchy); OnPreRender and
// OnPostRender around each render of a camera on its object (Camera::Render), enabled or not;
// OnBecameVisible / OnBecameInvisible when a renderer of the object starts or stops being
// seen (Renderer::SetVisibleToCameras);
// the 2D contact hooks when a contact of the object is reported
// (Physics2D); the 3D trigger hooks on the fixed step that finds a trigger contact of one of
// the object's colliders begin or end (physics/PhysicsStep.h). An exception leaving a hook is logged through the engine's log handler
// and the runtime goes on with the next hook.

#include <climits>

#include "platform/engine/Collision2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Engine {

class Collider2D;

class Collider;
struct Collision;
struct ControllerColliderHit;
class CharacterController;

namespace Internal {
class RoutineScheduler;
class PhysicsStep;
}

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine hosted by this behaviour: its first step runs now, inside this call.
    // Returns the routine's handle (already stale when the routine ended in its first step;
    // none for an empty routine). An exception inside the routine ends only that routine and
    // is logged with this behaviour as context.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops the routine the handle names (whichever behaviour hosts it); a stale handle does
    // nothing. A routine stopping itself ends at its next wait.
    void StopCoroutine(RoutineHandle handle);
    // Stops every routine hosted by this behaviour.
    void StopAllCoroutines();

    // The place of a behaviour type in every callback phase (fixed-step, per-frame, late and GUI
    // callbacks, Start): lower runs earlier, equal places in creation order. The default is
    // 0; FirstPlace runs before and LastPlace after every other place. Read once, when the
    // behaviour is added.
    static constexpr int FirstPlace = INT_MIN;
    static constexpr int LastPlace = INT_MAX;
    virtual int ExecutionOrder() const { return 0; }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationQuit() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnDestroy() {}
    // 2D contacts: a collision begins, lasts (each physics step) and ends; another
    // collider enters this object's trigger, stays in it and leaves it.
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    // 3D trigger contacts: another collider begins or stops touching one of this object's
    // colliders, one of the two being a trigger.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    // A solid contact of this object's rigid body begins or ends (physics/Collision.h; an
    // end carries no contact point).
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    // This object's character controller ran into a collider during a Move.
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) { (void)hit; }
    // The level editor draws the selected object (Gizmos::DrawSelected).
    virtual void OnDrawGizmosSelected() {}

private:
    friend class Runtime;
    friend class Camera;
    friend class Renderer;
    friend class Physics2D;
    friend class Internal::RoutineScheduler;
    friend class Internal::PhysicsStep;
    friend class CharacterController;
    friend class Gizmos;
    bool _enabled = true;
    int _routineCount = 0;  // routines this behaviour hosts
    bool _started = false;  // Start has run
};

}  // namespace Engine
