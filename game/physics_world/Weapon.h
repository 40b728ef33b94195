#pragma once
// A weapon of the engine-physics match world, held in an actor's slots. It turns a held
// trigger into fire steps at its data's rate (fixed or moving along an interval during a
// press), in bursts that finish after the trigger is released, catching up in long frames;
// each shot spends ammunition once and hands every projectile to its damaging object (a
// projectile template or an area effect), after the data's delay when there is one. Each fire
// step is shown: muzzle flash, a spent case, the holder's "Shoot" trigger, the sound, and for
// the main player a camera shake. There is no reloading: ammunition only grows when the same
// weapon is picked up again. Weapons are told apart by the name of their object (copies keep
// the template's name).

#include <memory>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "game/common/MainPlayer.h"
#include "game/physics_world/IDamaging.h"
#include "game/physics_world/WeaponData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game::PhysicsWorld {

class Actor;

class Weapon : public Engine::Behaviour, public IWeapon {
public:
    // The editor's view: the owner and the ammunition read-only, the two editor toggles as
    // buttons of Configure and UpdateData.
    static void Reflect(Framework::TypeBuilder<Weapon>& t);

    Framework::HandlerList<> onReloadStarted;  // never raised in this world
    Framework::HandlerList<> onShoot;          // after each shot
    bool isShooting = false;
    // The holder, an Actor (see holder()).
    Engine::Handle<Engine::Behaviour> actor;
    std::string weaponID;
    // The muzzle point's object; its first child is the flash when there is no emitter.
    Engine::Handle<Engine::GameObject> muzzle;
    Engine::Handle<Engine::ParticleSystem> muzzleEmitter;
    Engine::Handle<Engine::ParticleSystem> caseEmitter;
    std::vector<Engine::Handle<Engine::GameObject>> toHide;
    // The weapon's icon picture.
    Engine::Handle<Engine::Texture2D> icon;
    WeaponData* data = nullptr;
    bool reloadWeaponData = false;
    bool configure = false;
    // An area-effect asset, or a template object holding a projectile.
    Engine::Handle<Engine::Object> damagingObjectContainer;
    IDamaging* _damagingObject = nullptr;
    int currentAmmo = 0;
    float reloadSpeedMultiplicator = 1;
    int currentBurst = 0;
    float lastFireDelay = 0;
    float currentFRlerpGainPerShots = 0;
    bool firstScan = true;
    Engine::RoutineHandle fireDelayedRoutine;
    int pIndx = 0;
    float lastShootTime = 0;
    bool continuousShootingEnabled = false;
    Engine::RoutineHandle reloadRoutine;
    Engine::RoutineHandle muzzleRoutine;

    // The name weapons are told apart by: the object's.
    const std::string& weaponName() const { return gameObject()->name(); }
    static bool Compare(const Weapon* w1, const Weapon* w2);

    // The damaging object, resolved once and kept until UpdateData.
    IDamaging* damagingObject();
    // Seconds between fire steps at the current rate, and inside a burst.
    float FireDelayInSeconds() const;
    float BurstDelayInSeconds() const;

    bool Shoot() const { return isShooting; }
    // Holding the trigger; a new press restarts the fire cycle's first step.
    void Shoot(bool value);

    void Init(Actor* a);
    void Configure();
    void UpdateData();
    // One fire step.
    void TriggerPress();
    void Fire(int projToShoot);
    void FireDelayed(int projToShoot);
    void ShootGraph();
    void HandleMuzzle(bool act);
    void SetAmmoUI() {}

    // The forward turned by the Euler angles spread.x about its right axis and spread.y about
    // its up axis (degrees).
    static Engine::Vector3 Spreadize(Engine::Vector2 spread, Engine::Vector3 forward);

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

public:
    Actor* holder() const;

private:
    Engine::Routine FireDelayedRoutine(int projToShoot);
    Engine::Routine IMuzzleHandling(float delay);
};

}  // namespace Game::PhysicsWorld
