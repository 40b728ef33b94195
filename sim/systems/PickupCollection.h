#pragma once
// PickupCollection: what collecting a pickup does to the collecting actor, by the class of
// the pickup's data, after which the pickup is removed (its body disabled and the pickup
// destroyed at the end of the tick):
//   PickupDataAmeliorator  one more life pack (HP) or shield pack (SHIELD).
//   PickupDataAmmunition   the pickup's value in units (the asset's ammunitionNumber when the
//                          value is 0) added to the stock of its type, capped (999; SPECIAL
//                          12).
//   PickupDataLootBox      its content thrown out (CreateMultiplePickups with lootTable),
//                          then coins worth an amount drawn in minMaxCoinToDrop (SpawnMoney).
//   PickupDataMoney        the value added to moneyCollected; in the money mode while no
//                          exit is active, CreateExitPoint with the actor and the emergency
//                          mode on; then OnActorMoneyChanged.
//   PickupDataToken        one more token for the actor, one less remaining
//                          (OnTokenCollected).
//   PickupDataWeapon       a new weapon with a full magazine, or the dropped weapon the
//                          pickup carries (magazine as it was), given to the actor
//                          (ConfigureWeapon); then the weapon's startAmmo added to its stock.

namespace Match {

class Frame;
class PickupData;
struct Actor;
struct Pickup;

class PickupCollection {
public:
    // The effect of the pickup's data on the collecting actor, then the pickup's removal.
    // With no actor only the removal happens.
    static void OnCollect(Frame& f, const PickupData& data, Pickup* pickup, Actor* target);
};

}  // namespace Match
