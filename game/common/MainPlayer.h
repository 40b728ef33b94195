#pragma once
// The local player's actor of the engine-physics match world, as the libraries below that
// world read it. The world registers its actors manager's main player; without that world
// (no actors manager in the scene, or no main player yet) there is none. Code that keeps
// one of that world's actors across frames keeps an ActorHandle.

#include <string>
#include <vector>

#include "game/common/Hook.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game {

// A weapon held by an actor of that world.
class IWeapon {
public:
    virtual ~IWeapon() = default;
};

// A room of that world.
class IRoom {
public:
    virtual ~IRoom() = default;
    // An outdoor room.
    virtual bool outside() const = 0;
};

// An actor of that world.
class IActor {
public:
    virtual ~IActor() = default;
    // The weapon in hand; null when none.
    virtual const IWeapon* weapon() const = 0;
    // The movement of the last update.
    virtual Engine::Vector3 motion() const = 0;
    virtual bool aliveField() const = 0;
    // The rooms whose volume the actor is in.
    virtual std::vector<const IRoom*> rooms() const = 0;
    // The actor's transform: its position and forward axis.
    virtual Engine::Transform* Transform() const = 0;
    // Kills the actor; nothing when it is already dead. Both arguments may be empty.
    virtual void Die(IActor* killer, const std::string& weaponID) = 0;
};

// An actor of that world held across frames: the actor's behaviour by handle, turned into the
// actor anew at each use, so an actor destroyed meanwhile reads as none. An actor that is not
// a scene behaviour cannot be held and reads as none.
class ActorHandle {
public:
    ActorHandle() = default;
    explicit ActorHandle(IActor* actor) : _behaviour(dynamic_cast<Engine::Behaviour*>(actor)) {}

    // The actor for the length of one call; null when none is held or it is gone.
    IActor* Get() const { return dynamic_cast<IActor*>(_behaviour.Get()); }

private:
    Engine::Handle<Engine::Behaviour> _behaviour;
};

struct MainPlayer {
    // The main player for the length of one call; null when there is none.
    static IActor* Get() { return current(); }

    static inline Hook<IActor*()> current;
};

}  // namespace Game
