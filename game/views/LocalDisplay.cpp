/*
 * Stores what the views report in one record shared by the whole process. Counters add up, last
 * values are overwritten and banners accumulate until Clear resets them all.
 */
#include "game/views/LocalDisplay.h"

namespace Game {

LocalDisplay::Record& LocalDisplay::record() {
    // Created at the first call and kept for the whole run; Clear assigns into it, so references
    // to it stay valid.
    static Record r;
    return r;
}

void LocalDisplay::UpdateHP(float hp, float baseHp) {
    Record& r = record();
    ++r.hpUpdates;
    r.lastHP = hp;
    r.lastBaseHP = baseHp;
}

void LocalDisplay::UpdateShield(float shield, float baseShield) {
    Record& r = record();
    ++r.shieldUpdates;
    r.lastShield = shield;
    r.lastBaseShield = baseShield;
}

void LocalDisplay::SetInventorySlotState(int32_t, const Engine::Texture2D*, Match::AMMUNITION_TYPES) { ++record().slotStates; }

void LocalDisplay::SetWeaponAmmo(const Ammo& ammo) {
    Record& r = record();
    ++r.ammoUpdates;
    r.lastAmmo = ammo;
}

void LocalDisplay::SetAmmo(int32_t light, int32_t medium, int32_t heavy, int32_t special) {
    Record& r = record();
    ++r.stockUpdates;
    // The index follows the argument order: SetAmmo(30, 20, 10, 5) leaves 30 at index 0 and 5 at
    // index 3.
    r.stock[0] = light, r.stock[1] = medium, r.stock[2] = heavy, r.stock[3] = special;
}

void LocalDisplay::ShowInteractableObjects(const std::vector<Match::EntityRef>& objects) {
    Record& r = record();
    ++r.interactableUpdates;
    // Only the number is kept, which avoids copying the list at each update.
    r.lastInteractables = objects.size();
}

void LocalDisplay::CancelReload() { ++record().cancelReloads; }
void LocalDisplay::UpdateReticle(const Engine::GameObject*) { ++record().reticleUpdates; }
void LocalDisplay::HighlightAmmunition(Match::AMMUNITION_TYPES) { ++record().highlights; }

void LocalDisplay::SetInventoryText(const std::string& slot1, const std::string& slot2) {
    Record& r = record();
    ++r.inventoryTexts;
    r.inventoryText1 = slot1;
    r.inventoryText2 = slot2;
}

void LocalDisplay::SwitchWeaponVisual(int32_t index) {
    Record& r = record();
    ++r.weaponVisuals;
    r.lastWeaponVisual = index;
}

void LocalDisplay::Reload(float seconds) {
    Record& r = record();
    ++r.reloads;
    r.lastReloadTime = seconds;
}

void LocalDisplay::SetShootButtonInteractable(bool interactable) {
    // Calls are counted, not changes of state: false, false, true gives two blocks and one
    // restore.
    if (interactable)
        ++record().shootButtonRestores;
    else
        ++record().shootButtonBlocks;
}

// Each call appends, repeated texts included; the duration and colour are not recorded.
void LocalDisplay::DisplayBigInfo(const std::string& text, float, Engine::Color) { record().banners.push_back(text); }

}  // namespace Game
