// LevelSystem: pickups made for other rules: a pickup with its persistent entity
// (CreatePickup), the content of an opened loot box fanned out around it
// (CreateMultiplePickups), coins worth an amount (SpawnMoney, SplitMoney) and the ammunition
// that comes with a weapon out of a loot box (CreateWeaponAmmo).

#include <string>
#include <vector>

#include "platform/sim/Assert.h"
#include "platform/sim/Errors.h"
#include "platform/sim/Log.h"
#include "sim/state/Frame.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/MoneyData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

namespace {

// A rotation in whole degrees drawn in [-180, 180).
FP DrawRotation(Frame& f) { return FP::FromInt(f.RNG()->Next(-180, 180)); }

}  // namespace

// The degrees are not brought into one turn first, so callers may go past 360: the largest angle
// from the fans below is 179 + 360 = 539. Keeping the angle whole lets the callers work out their
// fans in integer arithmetic.
FPVector2 LevelSystem::DirectionOfAngle(int32_t degrees) { return Utils::Rotate(FPVector2::Right, FP::FromInt(degrees)); }

// Handles the CreatePickup signal, which CreateMultiplePickups and CreateWeaponAmmo raise as well.
// SpawnPickup reads the data without testing it, so the null test has to come before the call. An
// early return after the spawn still leaves a complete pickup in the level, only without a stock
// value.
void LevelSystem::CreatePickup(Frame& f, const PickupData* data, FPVector2 position, FP Rotation, FPVector2 direction,
                               FP force, EntityRef persistentEntity) {
    if (data == nullptr) {
        Lockstep::Log::Error("LevelSystem: a pickup was asked for without pickup data; none is made");
        return;
    }
    Pickup* pickup = SpawnPickup(f, data, position, Rotation, direction, force);
    if (pickup == nullptr) {
        return;
    }
    pickup->Fields.persistentEntity = persistentEntity;
    // Loot-box contents and the ammunition of their weapons arrive with EntityRef::None and stop
    // here, their value untouched.
    if (data->type != PICKUP_TYPES::AMMUNITION || persistentEntity == EntityRef::None) {
        return;
    }
    // Dropped ammunition carries the stock of the actor who dropped it.
    const auto* ammunition = data->As<PickupDataAmmunition>();
    Actor* owner = LevelRules::ActorOf(f, persistentEntity);
    if (ammunition == nullptr || owner == nullptr) {
        Lockstep::Log::Error("LevelSystem: the ammunition pickup '" + data->Path() +
                             "' names no live actor whose stock it carries; it grants its own number");
        return;
    }
    // An ammunition type for which the owner has no stock entry gives null, and the value then
    // stays as SpawnPickup left it.
    if (const int32_t* stock = LevelRules::StockOf(*owner, ammunition->ammunitionType)) {
        pickup->Fields.value = FP::FromInt(*stock);
    }
}

// Every item is drawn and thrown in turn from the frame's generator: the base angle first, then
// for each item its loot draw, its rotation and, for a weapon that uses ammunition, the rotation
// of the ammunition. Changing that order changes the result of every later draw.
void LevelSystem::CreateMultiplePickups(Frame& f, FPVector2 position, AssetRefChestLootableData table) {
    // The table is looked up before the first draw, so a box without one leaves the generator
    // where it was.
    const ChestLootableData* chest = f.FindAsset(table);
    if (chest == nullptr) {
        Lockstep::Log::Error("LevelSystem: a loot box was opened without a content table; nothing comes out");
        return;
    }
    const int32_t base = f.RNG()->Next(-180, 180);
    int32_t total = 0;
    for (const LootableSlots& slot : chest->allSlots) {
        total += slot.count;
    }
    // One direction more than there are items. With 3 items n is 4 and k runs 3, 2, 1, which gives
    // the offsets 270, 180 and 90 degrees; offset 0 stays free for ammunition. The extra one also
    // keeps the divisor at 1 or more when the slots are empty.
    const int32_t n = total + 1;
    int32_t k = total;
    for (const LootableSlots& slot : chest->allSlots) {
        const LootableData* lootable = slot.lootable.Instance(f.Assets());
        // k goes down in the loop header, so an item that is skipped by the continue below still
        // uses up its direction and leaves a gap instead of shifting the others.
        for (int32_t i = 0; i < slot.count; ++i, --k) {
            const std::string_view drawn = lootable != nullptr ? GetRandomLootable(f, lootable->Path()) : std::string_view();
            const PickupData* data = drawn.empty() ? nullptr : f.Assets().Find<PickupData>(drawn);
            if (data == nullptr) {
                Lockstep::Log::Error("LevelSystem: the loot box content '" + chest->Path() + "' gave no pickup for an item");
                continue;
            }
            const PickupDataWeapon* weaponPickup = nullptr;
            // The cast is checked before the item is thrown, so a mismatched asset raises the
            // exception without a pickup of its own; items handled earlier are already out.
            if (data->type == PICKUP_TYPES::WEAPON) {
                weaponPickup = data->As<PickupDataWeapon>();
                if (weaponPickup == nullptr) {
                    throw Lockstep::InvalidCast("LevelSystem: the pickup '" + data->Path() +
                                                "' is of type WEAPON but is no PickupDataWeapon");
                }
            }
            const FPVector2 direction = DirectionOfAngle(base + (k * 360) / n);
            f.Signals().CreatePickup(data, position, DrawRotation(f), direction, FP::FromInt(LootForce), EntityRef::None);
            const WeaponData* weapon = weaponPickup != nullptr ? weaponPickup->weapon.Instance(f.Assets()) : nullptr;
            if (weapon != nullptr && weapon->ammunitionType != AMMUNITION_TYPES::NONE) {
                // 360 is the offset k would have at n, a value it never reaches, so no item flies
                // this way. The ammunition of several weapons in one box shares the direction.
                CreateWeaponAmmo(f, *weapon, position, DirectionOfAngle(base + 360));
            }
        }
    }
}

// The ammunition goes out through the CreatePickup signal with no persistent entity, so no actor's
// stock is copied into it.
void LevelSystem::CreateWeaponAmmo(Frame& f, const WeaponData& weapon, FPVector2 position, FPVector2 direction) {
    // The array is indexed by the numeric value of the ammunition type, so its order must follow
    // the enum.
    static constexpr const char* AmmunitionPickups[] = {"AmmoLightPickup", "AmmoMediumPickup", "AmmoHeavyPickup",
                                                        "AmmoSpecialPickup"};
    const auto type = static_cast<size_t>(weapon.ammunitionType);
    // A negative type becomes a huge number in the cast to size_t, so this one comparison turns
    // away values on both sides of the array, before any draw.
    if (type >= std::size(AmmunitionPickups)) {
        return;
    }
    const PickupData* data = f.Assets().Find<PickupData>(AmmunitionPickups[type]);
    // Drawn before the null test, so a missing asset uses the same number of draws as a present
    // one.
    const FP rotation = DrawRotation(f);
    if (data == nullptr) {
        Lockstep::Log::Error(std::string("LevelSystem: no ammunition pickup '") + AmmunitionPickups[type] + "' for the weapon '" +
                             weapon.Path() + "'");
        return;
    }
    f.Signals().CreatePickup(data, position, rotation, direction, FP::FromInt(LootForce), EntityRef::None);
}

std::vector<CoinToSpawn> LevelSystem::SplitMoney(const MoneyData& money, FP amount) {
    std::vector<CoinToSpawn> coins;
    SplitMoney(money, amount, coins);
    return coins;
}

// Works greedily through the entries in the asset's order, each taking what it can from the
// remaining amount, so that order decides the mix. Take 130 and an entry with value 50 and
// threshold 20: two full coins leave a rest of 30, above the threshold, so a third coin carries
// the 30. With threshold 30 the rest would pass on to the next entry. What is left after the last
// entry becomes no coin.
void LevelSystem::SplitMoney(const MoneyData& money, FP amount, std::vector<CoinToSpawn>& coins) {
    coins.clear();
    FP remaining = amount;
    for (const MoneyPrefab& entry : money.moneyPrefabs) {
        const FP value = entry.moneyValue.Y;
        const FP threshold = entry.moneyValue.X;
        const int32_t wholeValue = value.TruncateToInt();
        // Also guards the integer division below against a divisor of 0.
        Lockstep::Assert(wholeValue >= 1, [&] { return "LevelSystem: the coin '" + entry.prefab + "' of the money asset '" + money.Path() +
                                              "' is worth " + value.ToString() + ", less than 1"; });
        int32_t count = remaining.TruncateToInt() / wholeValue;
        const FP rest = remaining - value * count;
        if (threshold < rest) {
            ++count;
        }
        for (int32_t i = 0; i < count; ++i) {
            int32_t coin = 0;
            // The worth is taken from what is left at this moment, so full coins come first and
            // the extra one, carrying the rest, comes last.
            if (remaining >= value) {
                coin = wholeValue;
            } else if (remaining >= threshold) {
                coin = remaining.TruncateToInt();
            }
            coins.push_back({entry.prefab, coin});
            // Only the whole worth of the coin is taken off, so a fraction of the amount stays in
            // the remaining sum.
            remaining -= FP::FromInt(coin);
        }
    }
}

void LevelSystem::SpawnMoney(Frame& f, FPVector2 position, FP amount) {
    const MoneyData* money = f.Assets().Find<MoneyData>(MoneyPrefabPath);
    if (money == nullptr) {
        Lockstep::Log::Error(std::string("LevelSystem: no money asset '") + MoneyPrefabPath + "'; no coins are made");
        return;
    }
    // The lists are the system's, kept between calls (spawning a pickup never asks for
    // money again).
    std::vector<CoinToSpawn>& coins = _coins;
    std::vector<CoinToSpawn>& shuffled = _shuffledCoins;
    SplitMoney(*money, amount, coins);
    shuffled.clear();
    // Draws one index from a list that shrinks by one each time, so every coin is moved exactly
    // once. The erase keeps the order of the rest; swapping in the last element instead would give
    // another shuffle for the same draws.
    while (!coins.empty()) {
        const auto i = static_cast<size_t>(f.RNG()->Next(0, static_cast<int32_t>(coins.size())));
        shuffled.push_back(coins[i]);
        coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Drawn even when the amount gave no coins. In that case n is 0 and the loop below, with its
    // division by n, does not run.
    const int32_t base = f.RNG()->Next(-180, 180);
    const auto n = static_cast<int32_t>(shuffled.size());
    for (int32_t i = 0; i < n; ++i) {
        const CoinToSpawn& coin = shuffled[static_cast<size_t>(i)];
        // The coins share the full circle with no direction kept free: 4 coins fly at offsets 0,
        // 90, 180 and 270 degrees.
        const FPVector2 direction = DirectionOfAngle(base + (i * 360) / n);
        const PickupData* data = f.Assets().Find<PickupData>(coin.prefab);
        const FP rotation = DrawRotation(f);
        if (data == nullptr) {
            Lockstep::Log::Error("LevelSystem: no coin pickup '" + std::string(coin.prefab) + "'; a coin of " + std::to_string(coin.amount) +
                                 " is lost");
            continue;
        }
        // Calls SpawnPickup directly instead of raising the signal, because the returned pickup is
        // needed to store the coin's worth.
        if (Pickup* pickup = SpawnPickup(f, data, position, rotation, direction, FP::FromInt(CoinForce))) {
            pickup->Fields.value = FP::FromInt(coin.amount);
        }
    }
}

}  // namespace Match
