#pragma once
// PickupData and its kinds: what lies on the ground to be collected. The kind of an asset
// goes with its class (PickupDataWeapon is a WEAPON pickup, ...): a new asset of a kind has
// that kind's type; the base alone starts as WEAPON. The view template of a pickup is
// "Pickups/" followed by its asset's identifier.
//   type                    the kind
//   shapeConfig             body of the pickup
//   pickupTime              seconds to collect it
//   pickupTimeWhenNoWeapon  seconds to collect a weapon while a weapon slot is free
// Kinds:
//   PickupDataAmeliorator   amelioratorsType (HP or SHIELD pack), HPAdd (amount restored)
//   PickupDataAmmunition    ammunitionType (stock filled), ammunitionNumber (units granted)
//   PickupDataLootBox       lootTable (content), minMaxCoinToDrop (money range dropped)
//   PickupDataMoney         moneyValue (carried only: a coin's worth is its pickup's value)
//   PickupDataToken         nothing of its own
//   PickupDataWeapon        weapon (the weapon given), meleeWeapon (no quick pickup)

#include <cstdint>

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/Shape2DConfig.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/Components.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;
using namespace Lockstep::Literals;

enum class PICKUP_TYPES : int32_t { WEAPON = 0, MONEY = 1, AMELIORATOR = 2, TOKEN = 3, LOOTBOX = 4, AMMUNITION = 5 };
enum class AMELIORATORS_TYPES : int32_t { HP = 0, SHIELD = 1, NONE = 2 };

class PickupData : public Lockstep::Asset {
public:
    PickupData() = default;

    PICKUP_TYPES type = PICKUP_TYPES::WEAPON;
    Lockstep::Shape2DConfig shapeConfig;
    FP pickupTime = 1.5_FP;
    FP pickupTimeWhenNoWeapon = 0.2_FP;

    // The asset as the class of a kind (As<PickupDataWeapon>() and so on), or null when it
    // is of another class. The class's kind is fixed when the asset is made, whatever the
    // data later sets `type` to, so this answers what a dynamic_cast would, without one.
    template <class Kind>
    const Kind* As() const {
        return _classKind == static_cast<int32_t>(Kind::ClassKind) ? static_cast<const Kind*>(this) : nullptr;
    }

protected:
    // A kind's new asset starts with the kind's type.
    explicit PickupData(PICKUP_TYPES kind) : type(kind), _classKind(static_cast<int32_t>(kind)) {}

private:
    // The kind of the asset's class; -1 for the base class itself.
    int32_t _classKind = -1;
};

class PickupDataAmeliorator final : public PickupData {
public:
    static constexpr PICKUP_TYPES ClassKind = PICKUP_TYPES::AMELIORATOR;
    PickupDataAmeliorator() : PickupData(ClassKind) {}

    AMELIORATORS_TYPES amelioratorsType = AMELIORATORS_TYPES::HP;
    FP HPAdd;
};

class PickupDataAmmunition final : public PickupData {
public:
    static constexpr PICKUP_TYPES ClassKind = PICKUP_TYPES::AMMUNITION;
    PickupDataAmmunition() : PickupData(ClassKind) {}

    AMMUNITION_TYPES ammunitionType = AMMUNITION_TYPES::LIGHT;
    int32_t ammunitionNumber = 0;
};

class PickupDataLootBox final : public PickupData {
public:
    static constexpr PICKUP_TYPES ClassKind = PICKUP_TYPES::LOOTBOX;
    PickupDataLootBox() : PickupData(ClassKind) {}

    ChestLootableDataLink lootTable;
    FPVector2 minMaxCoinToDrop;
};

class PickupDataMoney final : public PickupData {
public:
    static constexpr PICKUP_TYPES ClassKind = PICKUP_TYPES::MONEY;
    PickupDataMoney() : PickupData(ClassKind) {}

    FPVector2 moneyValue;
};

class PickupDataToken final : public PickupData {
public:
    static constexpr PICKUP_TYPES ClassKind = PICKUP_TYPES::TOKEN;
    PickupDataToken() : PickupData(ClassKind) {}
};

class PickupDataWeapon final : public PickupData {
public:
    static constexpr PICKUP_TYPES ClassKind = PICKUP_TYPES::WEAPON;
    PickupDataWeapon() : PickupData(ClassKind) {}

    WeaponDataLink weapon;
    bool meleeWeapon = false;
};

}  // namespace Match
