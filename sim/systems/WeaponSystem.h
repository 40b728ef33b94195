#pragma once
// WeaponSystem: the actors' weapons. Every tick it drives the current weapon of every living
// actor that has not escaped: the fire input becomes shots at the weapon's fire rate, bursts
// run to their end, the magazine is spent, and reloads start (on trigger with an empty
// magazine, or by themselves after a pause in firing) and end. A shot hurts nobody by
// itself: each of its projectiles is a cast of the weapon's damaging effector, which
// creates a projectile or an area effect.
//
// Inventory: three slots. Slot 0 holds the melee weapon, slots 1 and 2 the others. A slot
// whose reference does not resolve to a live weapon counts as empty. Replacing the weapon
// of a slot drops the old one behind the actor as a pickup that keeps the weapon entity
// (and its magazine) for whoever picks it up; the entity itself is never destroyed here.
//
// Timing: match time (the global elapsedTime). A shot restarts the interval from about the
// current time (previousElapsedTime moves by whole intervals times the overshoot ratio), so
// a held trigger fires on the press tick and then on the first tick at or past each
// interval; the first shot after a press is always exactly one. Every interval is the data's
// shots-per-minute turned into seconds and scaled by the actor kind's IACoeffFireRate.
//
// Data faults are assertions (AssertionFailed) with a message naming the asset: a fire rate
// (or, for bursts, a burst fire rate) that is not above zero, a fire interval that comes out
// as zero, a weapon without damaging effector that fires, a weapon without data.
//
// The steps are static: the system keeps no state of its own, everything lives in the
// frame. The signal handlers forward to them. SwitchWeapon's step takes the actor by
// reference (the pointer form is the signal handler, which reports nothing).

#include <cstdint>

#include "platform/sim/FP.h"
#include "sim/state/SystemBase.h"

namespace Match {

class WeaponSystem : public SystemBase, public ISignalConfigureWeapon, public ISignalSwitchWeapon {
public:
    // A dropped weapon's pickup data is the asset whose identifier is the weapon data's
    // identifier followed by this ("Revolver" -> "RevolverPickup").
    static constexpr const char* PickupSuffix = "Pickup";
    // The force with which a dropped weapon is thrown.
    static constexpr int32_t DropForce = 4;

    void Update(Frame& f) override;

    // Gives the weapon its data (ready to fire at once, no burst under way) and puts it into
    // the actor's inventory (AddWeapon).
    void ConfigureWeapon(Frame& f, Match::Actor* _actor, Match::Weapon* _weapon, const WeaponData* _weaponData) override;
    // The SwitchWeapon signal: selects slot `index` (see the step below).
    void SwitchWeapon(Frame& f, Match::Actor* _actor, int32_t index) override;

    // --- Inventory ---
    // Selects slot `index`: false when the slot holds no live weapon (or index is not a
    // slot) or already holds the current weapon. Otherwise the current weapon's reload is
    // cancelled, the new weapon's lastShotTime is now, OnWeaponSwitched is raised, the
    // actor's fire input is cleared (a held trigger does not carry over) and the index
    // stored.
    static bool SwitchWeapon(Frame& f, Actor& actor, int32_t index);
    // A melee weapon goes to slot 0 (OnWeaponSwitched when slot 0 is in hand); any other to
    // the first empty one of slots 1 and 2, else over the current slot (slot 1 while the
    // melee weapon is in hand), and is then taken in hand. OnWeaponInventoryModified (no
    // weapon) follows. Nothing for a null weapon.
    static void AddWeapon(Frame& f, Actor* actor, Weapon* weapon);
    // RemoveWeapon of the slot, then the weapon's reference into it.
    static void AssignNewWeaponToSlot(Frame& f, Actor* actor, Weapon* weapon, int32_t slot);
    // Drops the slot's live weapon (cleared slot, CreatePickup of "<data id>Pickup" at the
    // actor with a rotation drawn from Next(-180, 180), thrown behind the actor with force 4,
    // the weapon as the pickup's persistent entity; OnWeaponInventoryModified with the
    // weapon). In every case the actor then takes the first non-empty slot of 1 and 2 in
    // hand, else slot 0.
    static void RemoveWeapon(Frame& f, Actor* actor, int32_t slot);

    // --- Steps of the update ---
    // isShooting = shooting; a press (false -> true) sets firstScan.
    static void SetShoot(Weapon* weapon, bool shooting);
    // One pull of the trigger in a tick: reload on an empty magazine, wait for the interval,
    // unhide, refuse an empty weapon, then fire the shots due (one after a fresh press).
    static void TriggerPress(Frame& f, Weapon* weapon, Actor* actor);
    // `count` shots: each casts the damaging effector once per projectile, spends the
    // magazine (unless no ammunition is burnt), shows a shooter hiding in a bush and raises
    // OnWeaponFired; a shot without ammunition in a ranged weapon is skipped. lastShotTime
    // becomes now.
    static void Fire(Frame& f, Weapon* weapon, Actor* actor, int32_t count);
    static void StartReloading(Frame& f, Weapon* weapon, Actor* actor, FP seconds);
    // Moves what the magazine lacks (at most a magazine, at most the stock) from the actor's
    // stock into it; OnAmmunitionLow when the stock is then 0.
    static void EndReloading(Frame& f, Weapon* weapon, Actor* actor);

    // --- Intervals, seconds ---
    // (60 / fireRate) x IACoeffFireRate of the actor's data (x 1 for an actor without data).
    static FP FireRateInSeconds(const Frame& f, const Weapon* weapon, const Actor* actor);
    // (60 / burstFireRate) x IACoeffFireRate of the actor's data.
    static FP BurstFireRateInSeconds(const Frame& f, const Weapon* weapon, const Actor* actor);

    // The live weapon in the actor's slot, or null (an empty or stale slot, or an index that
    // is not a slot).
    static Weapon* WeaponInSlot(Frame& f, const Actor& actor, int32_t slot);
};

}  // namespace Match
