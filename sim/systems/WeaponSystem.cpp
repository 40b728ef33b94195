/*
 * Update handles only the weapon in hand, and each tick does one thing with it: starts a reload,
 * tries the trigger, or counts a running reload down. TriggerPress decides how many shots are due
 * and moves the timing and burst state on before Fire casts them and spends the magazine.
 * Inventory changes run through a chain, ConfigureWeapon to AddWeapon to AssignNewWeaponToSlot to
 * RemoveWeapon, and SwitchWeapon settles the hand. previousElapsedTime and previousFireRateUsed
 * pace the shots, while lastShotTime here only times the automatic reload.
 */
#include "sim/systems/WeaponSystem.h"

#include <algorithm>
#include <string>

#include "platform/sim/Assert.h"
#include "platform/sim/FPMath.h"
#include "sim/state/Frame.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

using Lockstep::FPMath;

const WeaponData& DataOf(const Frame& f, const Weapon* weapon) {
    const WeaponData* data = weapon->Fields.weaponData(f);
    Lockstep::Assert(data != nullptr, "a weapon has no weapon data: weapons are given their data by ConfigureWeapon");
    return *data;
}

// (60 / shotsPerMinute) x the actor kind's fire-rate coefficient. `field` names the rate in
// the messages of the data faults.
FP IntervalOf(const Frame& f, const WeaponData& data, FP shotsPerMinute, const char* field, const Actor* actor) {
    // Tested before the division below, which a rate of zero would break.
    if (!(shotsPerMinute > FP::Zero)) {
        Lockstep::AssertFail("weapon data \"" + data.Path() + "\": " + field + " is " + shotsPerMinute.ToString() +
                             ", it must be above zero (shots per minute)");
    }
    const ActorData* actorData = actor != nullptr ? actor->Fields.actorData(f) : nullptr;
    const FP coefficient = actorData != nullptr ? actorData->IACoeffFireRate : FP::One;
    // A larger coefficient slows the weapon: 120 shots per minute at 1.5 give 0.5 x 1.5 = 0.75
    // seconds.
    const FP interval = (FP::FromInt(60) / shotsPerMinute) * coefficient;
    // A valid rate can still end here, through a coefficient of zero or a quotient too small for
    // fixed point. TriggerPress divides by this interval, so it must be above zero.
    if (!(interval > FP::Zero)) {
        Lockstep::AssertFail("weapon data \"" + data.Path() + "\": the interval of " + field + " " +
                             shotsPerMinute.ToString() + " with IACoeffFireRate " + coefficient.ToString() +
                             " is not above zero");
    }
    return interval;
}

FP ElapsedTime(const Frame& f) { return f.Global()->elapsedTime; }

}  // namespace

// --- Signals ---

void WeaponSystem::ConfigureWeapon(Frame& f, Match::Actor* _actor, Match::Weapon* _weapon, const WeaponData* _weaponData) {
    Lockstep::Assert(_actor != nullptr && _weapon != nullptr && _weaponData != nullptr,
                     "ConfigureWeapon needs an actor, a weapon and weapon data");
    WeaponFields& w = _weapon->Fields;
    // The data goes in first, because FireRateInSeconds and AddWeapon both read it back through
    // DataOf.
    w.weaponData(_weaponData);
    w.isShooting = false;
    w.firstScan = false;
    // A full count means that no burst is under way; Update compares against the same value.
    w.currentBurstIndex = _weaponData->shotsPerBurst;
    w.previousFireRateUsed = FireRateInSeconds(f, _weapon, _actor);
    // Counted from one interval ago, so that the weapon may fire at once.
    w.previousElapsedTime = ElapsedTime(f) - w.previousFireRateUsed;
    AddWeapon(f, _actor, _weapon);
}

void WeaponSystem::SwitchWeapon(Frame& f, Match::Actor* _actor, int32_t index) {
    if (_actor != nullptr) {
        SwitchWeapon(f, *_actor, index);
    }
}

// --- Inventory ---

Weapon* WeaponSystem::WeaponInSlot(Frame& f, const Actor& actor, int32_t slot) {
    if (slot < 0 || slot >= ActorFields::weaponsSize) {
        return nullptr;
    }
    return f.GetWeapon(*actor.Fields.weapons(slot));
}

bool WeaponSystem::SwitchWeapon(Frame& f, Actor& actor, int32_t index) {
    Weapon* next = WeaponInSlot(f, actor, index);
    if (next == nullptr) {
        return false;
    }
    if (Weapon* current = WeaponInSlot(f, actor, actor.Fields.currentWeaponIndex)) {
        // Leaves before anything is changed, so choosing the slot already in hand neither cancels
        // a reload nor clears the fire input.
        if (current == next) {
            return false;
        }
        // The reload is dropped without EndReloading: no ammunition moves, and a later reload
        // starts from its full time.
        current->Fields.reloadTimeInSeconds = FP::Zero;
    }
    // Restarts the pause before an automatic reload, so a half-empty weapon waits autoreloadTime
    // after being drawn.
    next->Fields.lastShotTime = ElapsedTime(f);
    // currentWeaponIndex still names the old slot at this point.
    f.Events().OnWeaponSwitched(actor.EntityRef());
    actor.InputComponent.fire = false;
    actor.Fields.currentWeaponIndex = index;
    return true;
}

void WeaponSystem::AddWeapon(Frame& f, Actor* actor, Weapon* weapon) {
    if (weapon == nullptr) {
        return;
    }
    if (DataOf(f, weapon).weaponType == WEAPON_TYPE::MELEE) {
        AssignNewWeaponToSlot(f, actor, weapon, 0);
        // Read after the assignment, because RemoveWeapon may just have moved the hand to slot 1
        // or 2 and raised the event itself. If the hand is still on slot 0, no SwitchWeapon has
        // announced the new weapon, so it is done here.
        if (actor->Fields.currentWeaponIndex == 0) {
            // The weapon in hand changed under the actor.
            f.Events().OnWeaponSwitched(actor->EntityRef());
        }
    } else {
        int32_t slot = -1;
        for (int32_t candidate = 1; candidate <= 2 && slot < 0; ++candidate) {
            if (WeaponInSlot(f, *actor, candidate) == nullptr) {
                slot = candidate;
            }
        }
        if (slot < 0) {
            slot = actor->Fields.currentWeaponIndex == 0 ? 1 : actor->Fields.currentWeaponIndex;
        }
        AssignNewWeaponToSlot(f, actor, weapon, slot);
        // Needed even when the weapon in hand was replaced. With slots 1 and 2 full and 1 in hand,
        // RemoveWeapon clears slot 1 and switches to 2, and this call brings the hand back to 1.
        SwitchWeapon(f, *actor, slot);
    }
    f.Events().OnWeaponInventoryModified(actor->EntityRef(), EntityRef::None);
}

void WeaponSystem::AssignNewWeaponToSlot(Frame& f, Actor* actor, Weapon* weapon, int32_t slot) {
    // Must come before the new reference is written, or the new weapon would be the one dropped.
    RemoveWeapon(f, actor, slot);
    *actor->Fields.weapons(slot) = EntityRefWeapon(weapon->EntityRef());
}

void WeaponSystem::RemoveWeapon(Frame& f, Actor* actor, int32_t slot) {
    if (Weapon* removed = WeaponInSlot(f, *actor, slot)) {
        *actor->Fields.weapons(slot) = EntityRefWeapon::None;
        const WeaponData& data = DataOf(f, removed);
        const PickupData* pickup = f.Assets().Find<PickupData>(data.Path() + PickupSuffix);
        // The draw advances the frame's generator, so adding, removing or reordering draws changes
        // the results of later ones. It happens only when a weapon is really dropped.
        const FP rotation = FP::FromInt(f.RNG()->Next(-180, 180));
        // Thrown behind the actor; the pickup keeps the weapon entity with its magazine.
        const FPVector2 direction = -Utils::Facing(actor->Transform2D.Rotation);
        f.Signals().CreatePickup(pickup, actor->Transform2D.Position, rotation, direction, FP::FromInt(DropForce),
                                 removed->EntityRef());
        f.Events().OnWeaponInventoryModified(actor->EntityRef(), removed->EntityRef());
    }
    // Slot 1 goes before slot 2 even when 2 is in hand: replacing the melee weapon of an actor who
    // holds both others and uses slot 2 leaves him with slot 1.
    for (int32_t candidate = 1; candidate <= 2; ++candidate) {
        if (*actor->Fields.weapons(candidate) != EntityRefWeapon::None) {
            SwitchWeapon(f, *actor, candidate);
            return;
        }
    }
    // With slot 0 empty as well this fails and the index stays as it was; Update then skips the
    // actor if that slot has no weapon.
    SwitchWeapon(f, *actor, 0);
}

// --- Update ---

void WeaponSystem::Update(Frame& f) {
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        Actor* actor = actors.Current;
        if (!actor->Fields.alive || actor->Fields.isEscaped) {
            continue;
        }
        Weapon* weapon = WeaponInSlot(f, *actor, actor->Fields.currentWeaponIndex);
        if (weapon == nullptr) {
            continue;
        }
        WeaponFields& w = weapon->Fields;
        const WeaponData& data = DataOf(f, weapon);
        // A running reload counts as a released trigger. A trigger held through it therefore
        // becomes a fresh press afterwards and fires one shot, not the shots missed meanwhile.
        SetShoot(weapon, actor->InputComponent.fire && w.reloadTimeInSeconds <= FP::Zero);
        if (w.reloadTimeInSeconds <= FP::Zero) {
            // Takes precedence over the trigger. With lastShotTime 10 and autoreloadTime 2 it
            // starts on the first tick after 12, not at 12 itself.
            const bool autoReload = ZudiduUtils::GetAmmoOfWeapon(*actor, data) >= 1 &&
                                    w.ammoInMagazine < data.magazineSize &&
                                    w.lastShotTime + data.autoreloadTime < ElapsedTime(f);
            if (autoReload) {
                StartReloading(f, weapon, actor, data.autoreloadDuration);
            } else if (w.isShooting || w.currentBurstIndex != data.shotsPerBurst) {
                // A burst under way runs to its end after the trigger is released.
                TriggerPress(f, weapon, actor);
            }
        } else {
            // The tick that starts a reload does not count down. One second at a DeltaTime of 0.25
            // ends four ticks later, and the trigger is heard again on the tick after that.
            w.reloadTimeInSeconds -= f.DeltaTime();
            if (w.reloadTimeInSeconds <= FP::Zero) {
                EndReloading(f, weapon, actor);
            }
        }
    }
}

void WeaponSystem::SetShoot(Weapon* weapon, bool shooting) {
    // A release leaves firstScan set; it is cleared when TriggerPress fires. A press too short to
    // outlast the interval thus still makes the next shot a fresh one.
    if (shooting && !weapon->Fields.isShooting) {
        weapon->Fields.firstScan = true;
    }
    weapon->Fields.isShooting = shooting;
}

void WeaponSystem::TriggerPress(Frame& f, Weapon* weapon, Actor* actor) {
    WeaponFields& w = weapon->Fields;
    const WeaponData& data = DataOf(f, weapon);
    const int32_t stock = ZudiduUtils::GetAmmoOfWeapon(*actor, data);
    const bool melee = data.weaponType == WEAPON_TYPE::MELEE;

    // An empty magazine reloads, also one that went below zero (a shot may burn more than
    // what was left).
    if (w.ammoInMagazine <= 0 && Utils::IncludedIn(data.weaponType, WEAPON_TYPE::FIREARM) && stock >= 1) {
        // Comes before the interval test, so the reload need not wait for the fire rate. It takes
        // reloadTime, whereas the automatic reload takes autoreloadDuration.
        StartReloading(f, weapon, actor, data.reloadTime);
        return;
    }
    const FP since = ElapsedTime(f) - w.previousElapsedTime;
    // The interval was chosen at the previous shot, so it is the short one inside a burst and the
    // full one after it.
    if (since < w.previousFireRateUsed) {
        return;
    }
    if (actor->Fields.hiddingPlace != EntityRef::None) {
        f.Signals().OnActorUnhidden(actor->EntityRef());
    }
    // A firearm with stock has already left for its reload above. The timing is not moved here, so
    // with no stock the event is raised again on each tick the trigger stays held.
    if (w.ammoInMagazine <= 0 && !melee) {
        if (stock == 0) {
            f.Events().OnAmmunitionEmpty(actor->EntityRef(), static_cast<int32_t>(data.ammunitionType));
        }
        return;
    }
    // At least 1 here. With an interval of 0.1 and 0.24 elapsed it is 2.4: two shots are fired,
    // and previousElapsedTime moves by 0.24 to about now, so the remaining 0.4 is not carried
    // over.
    FP intervals = since / w.previousFireRateUsed;
    if (w.firstScan) {
        // A fresh press fires one shot, however long the trigger rested.
        w.previousElapsedTime = ElapsedTime(f) - w.previousFireRateUsed;
        w.firstScan = false;
        intervals = FP::One;
    }
    // Drops by one per call, however many shots are due. With shotsPerBurst 3 it goes 3, 2, 1,
    // then back to 3: two burst intervals, then one full interval.
    w.currentBurstIndex -= 1;
    w.previousElapsedTime += w.previousFireRateUsed * intervals;
    if (w.currentBurstIndex > 0) {
        w.previousFireRateUsed = BurstFireRateInSeconds(f, weapon, actor);
    } else {
        w.currentBurstIndex = data.shotsPerBurst;
        w.previousFireRateUsed = FireRateInSeconds(f, weapon, actor);
    }
    Fire(f, weapon, actor, intervals.RoundToInt());
}

void WeaponSystem::Fire(Frame& f, Weapon* weapon, Actor* actor, int32_t count) {
    WeaponFields& w = weapon->Fields;
    const WeaponData& data = DataOf(f, weapon);
    const bool melee = data.weaponType == WEAPON_TYPE::MELEE;
    const bool burnsAmmo = !data.noAmmoBurn && !f.RuntimeConfig().cheats.noAmmoBurn;
    for (int32_t shot = 0; shot < count; ++shot) {
        // Tested for each shot, since earlier ones spend the magazine: with 2 rounds, a count of 3
        // and a burn of 1, the third is skipped.
        if (w.ammoInMagazine < 1 && !melee) {
            continue;
        }
        const HitEffector* effector = data.damagingData.Instance(f.Assets());
        if (effector == nullptr) {
            Lockstep::AssertFail("weapon data \"" + data.Path() + "\" has no damagingData: it cannot fire");
        }
        for (int32_t j = 0; j < data.projectilesPerShot; ++j) {
            // Counts projectiles, not shots: a shot of five adds five.
            actor->Properties.shotsFired += 1;
            CastParams params;
            params.target = EntityRef::None;
            params.shooter = actor->EntityRef();
            params.spawnPos = actor->Transform2D.Position;
            // The projectile's index within this shot, unrelated to currentBurstIndex.
            params.burstIndex = j;
            params.ignoredActor = EntityRef::None;
            params.attachedActor = actor->EntityRef();
            effector->OnCast(f, params);
        }
        if (burnsAmmo) {
            // May go below zero: 1 round with a burn of 3 leaves -2, which TriggerPress and
            // EndReloading both accept.
            w.ammoInMagazine -= data.ammoBurnPerShot;
        }
        if (actor->Fields.hideInBush) {
            // The shooter shows through the bush for a while.
            const TimersData* timers = f.Global()->timersData(f);
            actor->Fields.visibleInBush =
                timers != nullptr ? timers->timeVisibleAfterShotInHide : TimersData{}.timeVisibleAfterShotInHide;
        }
        f.Events().OnWeaponFired(actor->EntityRef(), weapon->EntityRef());
    }
    // Set once after the loop, also when shots were skipped, and restarts the wait for the
    // automatic reload.
    w.lastShotTime = ElapsedTime(f);
}

void WeaponSystem::StartReloading(Frame& f, Weapon* weapon, Actor* actor, FP seconds) {
    // A value above zero is what marks the weapon as reloading; Update reaches EndReloading only
    // by counting it down.
    weapon->Fields.reloadTimeInSeconds = seconds;
    weapon->Fields.lastShotTime = ElapsedTime(f);
    f.Events().OnWeaponStartReload(actor->EntityRef(), weapon->EntityRef(), seconds);
}

void WeaponSystem::EndReloading(Frame& f, Weapon* weapon, Actor* actor) {
    WeaponFields& w = weapon->Fields;
    const WeaponData& data = DataOf(f, weapon);
    const int32_t stock = ZudiduUtils::GetAmmoOfWeapon(*actor, data);
    // With size 10, 4 rounds and a stock of 3, min(6, 3) adds 3. From -2 rounds and a stock of 50,
    // min(12, 10) adds 10 and leaves 8, so the overdrawn rounds stay paid.
    const int32_t added = std::min(data.magazineSize - w.ammoInMagazine, std::min(data.magazineSize, stock));
    if (int32_t* field = LevelRules::StockOf(*actor, data.ammunitionType)) {
        // The cheat spares the stock only; the magazine is still filled, and a stock is still
        // needed to fill it.
        if (!f.RuntimeConfig().cheats.noReload) {
            *field -= added;
        }
        if (*field == 0) {
            f.Events().OnAmmunitionLow(actor->EntityRef(), static_cast<int32_t>(data.ammunitionType));
        }
    }
    w.ammoInMagazine += added;
    f.Events().OnWeaponReloaded(actor->EntityRef(), weapon->EntityRef());
}

// --- Intervals ---

FP WeaponSystem::FireRateInSeconds(const Frame& f, const Weapon* weapon, const Actor* actor) {
    const WeaponData& data = DataOf(f, weapon);
    return IntervalOf(f, data, data.fireRate, "fireRate", actor);
}

// Asked for only while a burst has shots left, so a weapon with shotsPerBurst 1 never has its
// burstFireRate checked.
FP WeaponSystem::BurstFireRateInSeconds(const Frame& f, const Weapon* weapon, const Actor* actor) {
    const WeaponData& data = DataOf(f, weapon);
    return IntervalOf(f, data, data.burstFireRate, "burstFireRate", actor);
}

}  // namespace Match
