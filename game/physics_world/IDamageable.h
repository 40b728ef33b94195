#pragma once
// What hits reach in the engine-physics match world: actors and destructible props. Their
// life (HP and alive, read and written), a hit by a shooter (none for a nameless source)
// with a value (negative heals) and a weapon's id, and death with its killer (none allowed).

#include <string>

#include "game/common/MainPlayer.h"

namespace Game::PhysicsWorld {

class Actor;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual float HP() const = 0;
    virtual void HP(float value) = 0;
    virtual bool alive() const = 0;
    virtual void alive(bool value) = 0;
    virtual void GetHit(Actor* shooter, float value, const std::string& weaponID) = 0;
    virtual void Die(IActor* killer, const std::string& weaponID) = 0;
};

// What pushes reach: a force at a hit point (world space).
class IPushable {
public:
    virtual ~IPushable() = default;
    virtual void AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) = 0;
};

}  // namespace Game::PhysicsWorld
