#pragma once
// The default templates of the views, made in code (the game's own models and weapons would
// replace them): the parts of an actor view (the named children ActorView binds, the bar and
// damage panel turned with the camera, and the miss box: a trigger sphere of MissRadius that
// hears the shots pass), of a projectile view (a trigger sphere of ShotRadius on the shots'
// layer with a kinematic body) and of a pickup view (its gather bar), a character model (an animator with the parameters the
// views set, a skinned renderer, the hand bones "B_prop_R" and "B_prop_L"), and a weapon model (a WeaponView with its muzzle, case emitter,
// reticle and visible part, and the constraints that hang it on the hands). RegisterWeapons
// makes the resource "PREFABS/Weapons/" + id of every weapon data of the database that has
// none, and RegisterEffects the effects of the effects list.

#include <string>

#include "game/views/FXList.h"
#include "platform/engine/GameObject.h"
#include "platform/sim/AssetDatabase.h"

namespace Game {

class ViewTemplates {
public:
    // The animator parameters of the default character model.
    static constexpr const char* Triggers[] = {"Shoot", "Reload", "WeaponSwap", "Roll", "Dance", "Jump"};
    static constexpr const char* Floats[] = {"Speed", "X", "Z", "SpeedMultiplier"};
    static constexpr const char* Bools[] = {"Heal", "OneHandedMelee", "OneHandedGun", "TwoHandedGun", "HasWeapon"};
    static constexpr float MissRadius = 1.5f;
    static constexpr float ShotRadius = 0.1f;

    // The sounds the templates play (clip lists of the sound bank): a weapon's shot, a
    // projectile's impact (on actors too), a pickup's collection.
    static std::string ShotSound(const std::string& weaponId) { return "Shot" + weaponId; }
    static constexpr const char* ImpactSound = "BulletImpact";
    static constexpr const char* PickupSound = "Pickup";

    // Adds the actor view's parts below the object, then the ActorView itself.
    static void DressActorView(Engine::GameObject& object);
    // Adds the pickup view's gather bar (empty) below the object, then the PickupView itself
    // with its collection sound.
    static void DressPickupView(Engine::GameObject& object);
    // A projectile's view, with the impact effects of the default effects list and the impact
    // sound.
    static void DressProjectileView(Engine::GameObject& object);
    // A character model template of that name.
    static Engine::GameObject* MakeCharacterModel(const std::string& name);
    // A weapon model template for the weapon data's id.
    static Engine::GameObject* MakeWeapon(const std::string& weaponId);
    // Registers a weapon model for every weapon data of the database without one; answers how
    // many were made.
    static int RegisterWeapons(const Lockstep::AssetDatabase& assets);
    // Registers an effect (a particle system) under the list's folder for every listed effect
    // without a resource; answers how many were made.
    static int RegisterEffects(const FXList& list);
};

}  // namespace Game
