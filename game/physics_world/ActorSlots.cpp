// The actor's weapon slots: taking weapons in, replacing and dropping them, the weapon in
// hand, and the pickup test.

#include <algorithm>
#include <limits>

#include "framework/util/EngineHelper.h"
#include "game/flow/hud/HUDManager.h"
#include "game/physics_world/AOE.h"
#include "game/physics_world/Actor.h"

namespace Game::PhysicsWorld {

namespace {

// AddWeapon walks the ranged slots in this order, so slot 1 fills before slot 2 and is also the
// one replaced when the hand does not name another.
constexpr int MeleeSlot = 0;
constexpr int RangedSlots[] = {1, 2};

}  // namespace

// What a weapon fires decides its kind: an AOE as damaging object makes it melee. Null gives
// false, so "not melee" does not yet mean that there is a weapon; HoldsRangedWeapon therefore
// tests both.
bool Actor::IsMelee(Weapon* weapon) {
    return weapon != nullptr && dynamic_cast<AOE*>(weapon->damagingObject()) != nullptr;
}

bool Actor::HoldsRangedWeapon() const {
    Weapon* w = weaponInHand.Get();
    return w != nullptr && !IsMelee(w);
}

// An empty hand reads as 0 and unlimited ammo, the weapon's or the actor's, as the largest int32,
// which keeps such a weapon from ever passing for empty in DropEmptyWeapon.
std::int32_t Actor::Ammo() const {
    const Weapon* w = weaponInHand.Get();
    if (w == nullptr) return 0;
    if ((w->data != nullptr && w->data->unlimitedAmmo) || unlimitedAmmo) return std::numeric_limits<std::int32_t>::max();
    return w->currentAmmo;
}

// Takes a clone of the weapon, or only its ammo when a ranged slot reached first holds the same
// kind. A new weapon goes into the hand if that was empty or held melee; a ranged weapon in hand
// stays there unless it is the one replaced.
void Actor::AddWeapon(Weapon* addedWeap) {
    if (addedWeap == nullptr) return;
    Weapon* inHand = weaponInHand.Get();
    // Read before any slot changes, because AssignNewWeaponToSlot can empty the hand.
    const bool handFreeForIt = inHand == nullptr || IsMelee(inHand);
    if (IsMelee(addedWeap)) {
        AssignNewWeaponToSlot(addedWeap, MeleeSlot);
        if (handFreeForIt) SwitchWeapon(MeleeSlot);
        return;
    }
    for (int slot : RangedSlots) {
        Weapon* held = inventory[static_cast<std::size_t>(slot)].Get();
        if (held != nullptr && Weapon::Compare(held, addedWeap)) {
            // Stacked ammo is capped at twice the start ammo: with startAmmo 30, 50 held and 30
            // added give min(80, 60) = 60. Without data the cap is what is already held, so
            // nothing is gained.
            const int most = addedWeap->data != nullptr ? 2 * addedWeap->data->startAmmo : held->currentAmmo;
            held->currentAmmo = std::min(held->currentAmmo + addedWeap->currentAmmo, most);
            if (IsMainPlayer()) {
                if (inHand != nullptr) inHand->SetAmmoUI();
                HUDManager::Instance()->Haptic();
            }
            return;
        }
        if (held == nullptr) {
            AssignNewWeaponToSlot(addedWeap, slot);
            if (handFreeForIt) SwitchWeapon(slot);
            return;
        }
    }
    // Both ranged slots hold other kinds here. The ranged weapon in hand gives way, so slot 2 is
    // replaced if that one is in use; with melee or nothing in hand, slot 1 is.
    int target = RangedSlots[0];
    if (!IsMelee(inHand))
        for (int slot : RangedSlots)
            if (inventory[static_cast<std::size_t>(slot)].Get() == inHand) target = slot;
    AssignNewWeaponToSlot(addedWeap, target);
    SwitchWeapon(target);
}

// Puts a clone of newWeap into the slot, never newWeap itself. The old weapon leaves its pickup
// and is destroyed first. The clone stays inactive and out of the hand until SwitchWeapon chooses
// it.
void Actor::AssignNewWeaponToSlot(const Weapon* newWeap, int slot) {
    if (newWeap == nullptr || slot < 0 || slot >= static_cast<int>(inventory.size())) return;
    Engine::Handle<Weapon>& entry = inventory[static_cast<std::size_t>(slot)];
    if (Weapon* old = entry.Get()) {
        DropPickupOf(old);
        if (weaponInHand.Get() == old) weaponInHand = {};
        Engine::Object::Destroy(old->gameObject());
    }
    Engine::GameObject* container = weaponContainer.Get();
    Engine::Transform* parent = container != nullptr ? container->transform() : transform();
    Engine::GameObject* copy = Framework::EngineHelper::InstantiatePrefabClone(newWeap->gameObject(), parent);
    auto* weapon = copy != nullptr ? copy->GetComponent<Weapon>() : nullptr;
    // The old weapon is already gone at this point, so the slot must be emptied rather than left
    // pointing at it.
    if (weapon == nullptr) {
        entry = {};
        return;
    }
    // Places the clone exactly on its parent, whatever offset, turn or scale the source object
    // had.
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation({});
    copy->transform()->SetLocalScale({1, 1, 1});
    weapon->Init(this);
    copy->SetActive(false);
    entry = Engine::Handle<Weapon>(weapon);
    if (IsMainPlayer()) HUDManager::Instance()->Haptic();
}

// Returns true only when the hand really changed: an index out of range, an empty slot and the
// weapon already in hand all give false. DropEmptyWeapon relies on this to find a replacement.
bool Actor::SwitchWeapon(int index) {
    if (index < 0 || index >= static_cast<int>(inventory.size())) return false;
    Weapon* chosen = inventory[static_cast<std::size_t>(index)].Get();
    if (chosen == nullptr || chosen == weaponInHand.Get()) return false;
    // Deactivates every other weapon carried, not just the previous one, so that one at most is
    // active even after the hand was cleared elsewhere.
    for (const Engine::Handle<Weapon>& slot : inventory)
        if (Weapon* other = slot.Get(); other != nullptr && other != chosen) other->gameObject()->SetActive(false);
    weaponInHand = Engine::Handle<Weapon>(chosen);
    chosen->gameObject()->SetActive(true);
    if (IsMainPlayer()) chosen->SetAmmoUI();
    return true;
}

// Unlike a replacement in AssignNewWeaponToSlot, removal leaves no pickup behind.
void Actor::RemoveWeapon(int weaponSlot) {
    if (weaponSlot < 0 || weaponSlot >= static_cast<int>(inventory.size())) return;
    Engine::Handle<Weapon>& entry = inventory[static_cast<std::size_t>(weaponSlot)];
    if (Weapon* w = entry.Get()) {
        if (weaponInHand.Get() == w) weaponInHand = {};
        Engine::Object::Destroy(w->gameObject());
    }
    entry = {};
}

void Actor::RemoveWeapon(const Weapon* weapon) {
    if (weapon == nullptr) return;
    for (int slot = 0; slot < static_cast<int>(inventory.size()); ++slot)
        if (inventory[static_cast<std::size_t>(slot)].Get() == weapon) RemoveWeapon(slot);
}

// Afterwards the slots are tried from the highest down, so a remaining ranged weapon comes into
// the hand before melee in slot 0. With nothing left the hand stays empty.
void Actor::DropEmptyWeapon() {
    if (weaponInHand.Get() == nullptr || Ammo() >= 1) return;
    RemoveWeapon(weaponInHand.Get());
    weaponInHand = {};
    for (int slot = static_cast<int>(inventory.size()) - 1; slot >= 0; --slot)
        if (SwitchWeapon(slot)) return;
}

// For melee the result only says whether the slot is empty; the same kind already held gives false
// and sets sameMeleeWeapon. For ranged weapons the same kind gives true, since AddWeapon can merge
// the ammo, and the flag stays false.
bool Actor::HasSameWeaponOrEmptySlot(const Weapon* weap, bool& sameMeleeWeapon) const {
    sameMeleeWeapon = false;
    if (weap == nullptr) return false;
    if (IsMelee(const_cast<Weapon*>(weap))) {
        const Weapon* melee = inventory[MeleeSlot].Get();
        if (melee != nullptr && Weapon::Compare(melee, weap)) sameMeleeWeapon = true;
        return melee == nullptr;
    }
    for (int slot : RangedSlots) {
        const Weapon* held = inventory[static_cast<std::size_t>(slot)].Get();
        if (held == nullptr || Weapon::Compare(held, weap)) return true;
    }
    return false;
}

}  // namespace Game::PhysicsWorld
