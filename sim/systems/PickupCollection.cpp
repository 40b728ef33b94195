/*
 * Applies what a collected pickup gives and then removes the pickup from the frame. OnCollect
 * picks one helper by the class of the pickup's data. Simple gains are written straight into the
 * actor's fields, while loot, coins, exits and weapon fitting are handed on through the frame's
 * signals. A helper that gives nothing just returns, so the removal at the end of OnCollect still
 * runs.
 */
#include "sim/systems/PickupCollection.h"

#include <string>

#include "platform/sim/Log.h"
#include "sim/state/Frame.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

void CollectAmeliorator(const PickupDataAmeliorator& data, Actor& actor) {
    switch (data.amelioratorsType) {
        case AMELIORATORS_TYPES::HP:
            actor.Fields.lifePackNumber += 1;
            break;
        case AMELIORATORS_TYPES::SHIELD:
            actor.Fields.shieldPackNumber += 1;
            break;
        case AMELIORATORS_TYPES::NONE:
            break;
    }
}

// A value set on the pickup itself wins over the asset's number and loses its fraction: 7.9 gives
// 7 units. Only an exact zero falls back to ammunitionNumber.
void CollectAmmunition(const PickupDataAmmunition& data, const Pickup& pickup, Actor& actor) {
    const int32_t units = pickup.Fields.value != FP::Zero ? pickup.Fields.value.TruncateToInt() : data.ammunitionNumber;
    LevelRules::AddToStock(actor, data.ammunitionType, units);
}

void CollectLootBox(Frame& f, const PickupDataLootBox& data, const Pickup& pickup) {
    const FPVector2 position = pickup.Transform2D.Position;
    f.Signals().CreateMultiplePickups(position, AssetRefChestLootableData::From(data.lootTable.Instance(f.Assets())));
    // The amount comes from the frame's own generator, so simulations running in lockstep must
    // make this draw at the same point to stay equal.
    const FP amount = f.RNG()->Next(data.minMaxCoinToDrop.X, data.minMaxCoinToDrop.Y);
    f.Signals().SpawnMoney(position, amount);
}

void CollectMoney(Frame& f, const Pickup& pickup, Actor& actor) {
    const FP value = pickup.Fields.value;
    actor.Properties.moneyCollected += value;
    _globals_* g = f.Global();
    if (f.RuntimeConfig().cheats.goldEscape && g->exitActive == EntityRefExit::None) {
        // The first money of the money mode may open an exit; the emergency starts either way.
        f.Signals().CreateExitPoint(&actor);
        g->emergencyMode = true;
    }
    // The event carries the value of this pickup, not the actor's new total.
    f.Events().OnActorMoneyChanged(actor.EntityRef(), value);
}

void CollectToken(Frame& f, Actor& actor) {
    actor.Properties.tokensCollected += 1;
    _globals_* g = f.Global();
    g->tokenRemaining -= 1;
    // Sent after the subtraction, so with 3 tokens left before the pickup the event reports 2.
    f.Events().OnTokenCollected(g->tokenRemaining);
}

void CollectWeapon(Frame& f, const PickupDataWeapon& data, const Pickup& pickup, Actor& actor) {
    const WeaponData* weaponData = data.weapon.Instance(f.Assets());
    if (weaponData == nullptr) {
        Lockstep::Log::Error("PickupCollection: the weapon pickup '" + data.Path() + "' names no weapon; nothing is given");
        return;
    }
    // A dropped weapon comes back with its magazine as it was; otherwise a new one, full.
    const EntityRef persistent = pickup.Fields.persistentEntity;
    // The type is checked before the reference is narrowed to a weapon. A pickup that carries
    // none, or one whose weapon no longer exists, ends up with null and takes the path for a new
    // weapon.
    Weapon* weapon = persistent.Type() == EntityTypes::Weapon ? f.GetWeapon(EntityRefWeapon(persistent)) : nullptr;
    if (weapon == nullptr) {
        weapon = f.CreateWeapon();
        if (weapon == nullptr) {
            Lockstep::Log::Error("PickupCollection: the weapon pool is full; actor " + std::to_string(actor.EntityIndex()) +
                                 " gets no weapon '" + weaponData->Path() + "'");
            return;
        }
        // Only a newly created weapon is filled; doing this for a carried one would overwrite its
        // remaining rounds.
        weapon->Fields.ammoInMagazine = weaponData->magazineSize;
    }
    f.Signals().ConfigureWeapon(&actor, weapon, weaponData);
    LevelRules::AddToStock(actor, weaponData->ammunitionType, weaponData->startAmmo);
}

}  // namespace

// The first matching class decides and the other branches are skipped. Data of a class not listed
// here has no effect on the actor, but its pickup is removed all the same.
void PickupCollection::OnCollect(Frame& f, const PickupData& data, Pickup* pickup, Actor* target) {
    if (target != nullptr) {
        if (const auto* ameliorator = data.As<PickupDataAmeliorator>()) {
            CollectAmeliorator(*ameliorator, *target);
        } else if (const auto* ammunition = data.As<PickupDataAmmunition>()) {
            CollectAmmunition(*ammunition, *pickup, *target);
        } else if (const auto* lootBox = data.As<PickupDataLootBox>()) {
            CollectLootBox(f, *lootBox, *pickup);
        } else if (data.As<PickupDataMoney>() != nullptr) {
            CollectMoney(f, *pickup, *target);
        } else if (data.As<PickupDataToken>() != nullptr) {
            CollectToken(f, *target);
        } else if (const auto* weapon = data.As<PickupDataWeapon>()) {
            CollectWeapon(f, *weapon, *pickup, *target);
        }
    }
    pickup->DynamicBody.Enabled = false;
    f.DestroyPickup(pickup);
}

}  // namespace Match
