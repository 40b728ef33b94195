#pragma once
// A breakable prop of the engine-physics match world: hits take its HP (unclamped) and flash
// it; at 0 or less it breaks once: the main player's statistics, its effects at its top, its
// collider off and its object gone 0.1 s later, its area effect, a token when chosen, its
// sound and its money, in that order. Pushes reach its rigid body. A rare prop sparkles
// (an effect cloned onto it, covering its box) until it breaks.

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "game/physics_world/IDamageable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Game::PhysicsWorld {

class AOE;

class Destructible final : public Engine::Behaviour, public IDamageable, public IPushable {
public:
    float hpField = 100;
    bool aliveField = true;
    std::vector<std::string> FXOnDestroy;
    std::string SoundFXOnDestroy;
    int moneyValue = 5;
    int cost = 10;
    AOE* aoe = nullptr;
    std::vector<Engine::Handle<Engine::MeshRenderer>> rends;
    bool spawnToken = false;
    bool rare = false;
    int FXRecyclingID = INT_MIN;
    Engine::Handle<Engine::Rigidbody> rigidbody;

    float HP() const override { return hpField; }
    void HP(float value) override { hpField = value; }
    bool alive() const override { return aliveField; }
    void alive(bool value) override { aliveField = value; }
    void GetHit(Actor* shooter, float value, const std::string& weaponID) override;
    void Die(IActor* killer, const std::string& weaponID) override;
    void AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) override;
    // The rare prop's sparkle: the named effect cloned onto the prop at its position along its
    // forward axis (for 777 s), its particle shape moved to the prop's box and sized to it
    // when the prop has one; rare is set and the clone's recycling id kept. Breaking hands
    // the effect back.
    void Sparkle(const std::string& fxName);
    // Made rare by its room: it joins the level manager's rare props, gets the rare money and
    // sparkles with the level's effect for rare props. Without a level manager it is only
    // marked rare.
    void SetRare();

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;

private:
    Engine::Routine DestroyLater();
};

}  // namespace Game::PhysicsWorld
