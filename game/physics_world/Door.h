#pragma once
// A door of the engine-physics match world, on the object of its trigger volume: the first
// actor to enter swings its leaves open (kinematic, eased towards a quarter turn about the
// vertical axis per fixed step over doorOpeningDuration) in the direction of the side it
// came from along the door's forward axis; the door stays open while anyone is inside, and
// when the last actor leaves the leaves go back under physics, so their hinges close them.
// Main thread only.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game::PhysicsWorld {

class Door : public Engine::Behaviour {
public:
    // The editor's buttons of OpenDoor and CloseDoor.
    static void Reflect(Framework::TypeBuilder<Door>& t);

    static constexpr float OpenAngle = 90;

    int nbOfPlayersIn = 0;
    float doorOpeningDuration = 1;
    std::vector<Engine::Handle<Engine::Rigidbody>> joints;
    Engine::RoutineHandle openDoorRoutine;
    // The editor's toggles of the two buttons; nothing reads them.
    bool open = false;
    bool close = false;

    void OpenDoor(float sign);
    void CloseDoor();
    Engine::Routine OpenDoorSlowly(float sign);

protected:
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace Game::PhysicsWorld
