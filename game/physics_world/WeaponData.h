#pragma once
// The data of a weapon of the engine-physics match world: its sound and camera shake, fire
// rate (fixed, or moving along an interval during a press), bursts, delay, ammunition,
// projectiles per shot, muzzle flash and projectile placement. The reload fields, the random
// spread switch, the reticle and the associated-weapons switch take no part in firing.

#include <string>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game::PhysicsWorld {

class WeaponData final : public Engine::AssetObject {
public:
    // The editor's view: the variable fire rate's values only while it is used, the start
    // ammunition only while it is limited, and the button of UpdateAll.
    static void Reflect(Framework::TypeBuilder<WeaponData>& t);

    // A Continuous weapon stops its muzzle particles when the flash ends.
    enum class ShootType { Interruped = 0, Continuous = 1 };

    std::string SoundFXOnShoot;
    float shakeDuration = 0.1f;
    float shakeStrenght = 1;
    int shakeVibrations = 10;
    ShootType shootType = ShootType::Interruped;
    float fireRate = 650;  // shots per minute
    bool useVariableFireRate = false;
    Engine::Vector2 fireRateInterval{};  // per minute at the start (x) and end (y) of a press
    float variableFireRateIncrementPerShot = 0;
    int shotsPerBurst = 1;
    float burstFireRate = 0;  // per minute inside a burst
    float fireDelay = 0;      // seconds from the fire step to the shots
    bool unlimitedAmmo = false;
    int startAmmo = 150;
    int projectilesPerShot = 1;
    int ammoBurnPerShot = 1;
    float reloadTime = 1.5f;
    bool magazine = true;
    float muzzleDuration = 0.0333f;
    float reloadDelay = 0.1f;
    Engine::Vector2 muzzleRotationRange{};  // degrees
    bool useRandomSpread = false;
    float spread = 10;  // full fan angle in degrees
    Engine::Handle<Engine::GameObject> reticle;
    Engine::Vector3 forwardDisplacement{};  // Euler degrees added to a projectile's rotation
    Engine::Vector3 positionOffset{};       // along the projectile template's axes
    bool updateAllAssociatedWeapons = false;

    // Brings the weapon in hand of every registered actor that uses this data up to date.
    void UpdateAll() const;
};

}  // namespace Game::PhysicsWorld
