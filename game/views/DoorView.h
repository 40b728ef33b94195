#pragma once
// DoorView: the view of one door of the level, made by the level's presentation for each
// door of the map. index is the entity index of its simulated door (the doors are the first
// entities of their pool, in the map's order); an event is this view's when the entity index
// of its door equals index (versions are not compared). It answers three simulation events
// with motion of its leaves (joints) only:
//   OnDoorTriggerEnter  the first actor in swings the leaves open, slowly, away from it
//   OnDoorTriggerExit   the last actor out releases the leaves to the physics (their hinges
//                       take them back)
//   OnDoorDamaged       a knock away from the shooter, then the leaves are released,
//                       whatever the count of actors inside
// A leaf is kinematic while a swing drives it and dynamic once released. A swing runs on the
// engine's fixed physics steps: one step when it starts, one more on every FixedUpdate. The
// view subscribes when it is created and unsubscribes when it is destroyed. It never writes
// the simulation. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/views/internal/EventSubscriptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Events.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

class DoorView final : public Engine::Behaviour {
public:
    // A running swing of the leaves toward a quarter turn to one side.
    struct Swing {
        float side = 1;
        float duration = 0;
        float elapsed = 0;
        // The knock releases the leaves when it ends; the slow opening keeps them open.
        bool releaseAtEnd = false;
    };

    std::int32_t index = 0;
    std::int32_t nbOfPlayersIn = 0;
    float doorOpeningDuration = 1;
    float doorHitDuration = 0.05f;
    std::vector<Engine::Handle<Engine::Rigidbody>> joints;
    std::optional<Swing> openDoorRoutine;
    // The editor's buttons of OpenDoor, CloseDoor and HitDoor; nothing reads them.
    bool open = false;
    bool close = false;
    bool hitDoor = false;

    static void Reflect(Framework::TypeBuilder<DoorView>& t);

    bool IsOwn(const Match::EntityRef& door) const { return door._index == index; }
    // +1 or -1: the side of the door's plane the actor stands on (+1 when level with it, or
    // when the actor cannot be read from the current frame).
    float SideOf(const Match::EntityRef& actor) const;

    void OpenDoor(float side);
    void CloseDoor();
    void HitDoor(float side);

    void OnDoorTriggerEnter(const Match::EventOnDoorTriggerEnter& e);
    void OnDoorTriggerExit(const Match::EventOnDoorTriggerExit& e);
    void OnDoorDamaged(const Match::EventOnDoorDamaged& e);

    int Subscriptions() const { return _subscriptions.Count(); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void StartSwing(float side, float duration, bool releaseAtEnd);
    // One physics step of the running swing: the leaves blend toward the target, or the
    // swing finishes once its duration has passed.
    void StepSwing();
    void SetKinematic(bool kinematic);

    Internal::EventSubscriptions _subscriptions;
};

}  // namespace Game
