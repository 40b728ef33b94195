#pragma once
// WeaponView: one weapon in an actor's hands. It hangs on the character's hand bones
// ("B_prop_R" through a parent constraint, "B_prop_L" through a look-at constraint, each
// among the weapon's children), shows the muzzle flash and the ejected case of every shot,
// plays the shot sound (a local actor's shot 32 priority values more important), tracks
// whether the actor has run out of ammunition for it (never for melee), and for the local
// player kicks the camera's field of view and refreshes the ammunition display. The actor
// view makes one per weapon data the actor ever holds and forwards its actor's shots to the
// current one. It writes nothing into the simulation.
//
// The weapon's template gives its settings (copied by Clone) and its parts, found by name
// below the view's object when it is made: "Muzzle" (holding the flash object as child 0),
// "MuzzleEmitter" and "CaseEmitter" (particle effects, optional), "Reticle" (the heads-up
// display's reticle while it is current) and every object named "Mesh" (the visible parts,
// switched with the actor's visibility and the weapon switches).

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "sim/state/Entities.h"
#include "sim/state/Events.h"
#include "sim/systems/data/WeaponData.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

class ActorView;

enum class MUZZLE_HANDLING_TYPE { INTERRUPED = 0, CONTINUOUS = 1 };

class WeaponView final : public Engine::Behaviour {
public:
    static constexpr int LocalShotPriorityBoost = 32;

    static void Reflect(Framework::TypeBuilder<WeaponView>& t);

    // ---- Template settings ----
    std::string weaponID;
    std::string SoundFXOnShoot;
    float shakeDuration = 0.1f;
    float shakeStrenght = 1;
    int shakeVibrations = 10;
    float fovDuration = 0.1f;
    float fovStrenght = 1;
    MUZZLE_HANDLING_TYPE muzzleHandlingType = MUZZLE_HANDLING_TYPE::INTERRUPED;
    float muzzleDuration = 0.0333f;
    Engine::Vector2 muzzleRotationRange{0, 0};
    float reloadSpeedMultiplicator = 1;
    // The editor's button of Configure; nothing reads it.
    bool configure = false;

    // ---- Parts (found by name) ----
    Engine::Handle<Engine::GameObject> muzzle;
    Engine::Handle<Engine::ParticleSystem> muzzleEmitter;
    Engine::Handle<Engine::ParticleSystem> caseEmitter;
    std::vector<Engine::Handle<Engine::GameObject>> toHide;
    Engine::Handle<Engine::GameObject> reticle;

    // ---- State ----
    bool noAmmoAnymore = false;
    bool continuousShootingEnabled = false;
    Engine::RoutineHandle muzzleRoutine;

    // Stores the owner and the data, then binds the weapon to the hands (Configure).
    void Init(ActorView* owner, const Match::WeaponData* weaponData);
    void Configure();
    // One shot of the owner's actor.
    void OnFire(const Match::EventOnWeaponFired& e);
    // The ammunition display of the heads-up display.
    void SetAmmoUI(const Match::WeaponData& weaponData, const Match::Weapon& weapon, const Match::Actor& actor);
    // The flash, case, sound and priority of one shot.
    void ShootGraph(const Match::WeaponData* weaponData, const Match::Actor& actor);
    void HandleMuzzle(bool act, bool continuous);
    const Match::WeaponData* GetWeaponData() const { return _data; }
    ActorView* actorView() const;

    // Shows or hides the visible parts.
    void SetVisible(bool visible);

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override { continuousShootingEnabled = false; }

private:
    Engine::Routine MuzzleRoutine(float duration, bool continuous);
    void BindParts();

    Engine::Handle<Engine::Behaviour> _actorView;  // the ActorView
    const Match::WeaponData* _data = nullptr;
};

}  // namespace Game
