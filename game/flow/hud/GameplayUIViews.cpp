// The panel's weapon side, which the local actor and weapon views call: recorded in Views.

#include "game/flow/hud/GameplayUI.h"

namespace Game {

void GameplayUI::SetInventorySlotState(int32_t, const Engine::Texture2D*, Match::AMMUNITION_TYPES) { ++Views.slotStates; }

// The count covers every call, while the ammo kept is that of the latest one.
void GameplayUI::SetWeaponAmmo(const Ammo& ammo) {
    ViewCalls& r = Views;
    ++r.ammoUpdates;
    r.lastAmmo = ammo;
}

// The stock indices follow the argument order, light 0 to special 3. InitGameHUD's reset to zeros
// counts as an update too.
void GameplayUI::SetAmmo(int32_t light, int32_t medium, int32_t heavy, int32_t special) {
    ViewCalls& r = Views;
    ++r.stockUpdates;
    r.stock[0] = light, r.stock[1] = medium, r.stock[2] = heavy, r.stock[3] = special;
}

// Keeps how many objects were listed, not which ones.
void GameplayUI::ShowInteractableObjects(const std::vector<Match::EntityRef>& objects) {
    ViewCalls& r = Views;
    ++r.interactableUpdates;
    r.lastInteractables = objects.size();
}

// Goes through the call above, so hiding also counts as an interactable update and leaves
// lastInteractables at 0.
void GameplayUI::HideAllInteractables() { ShowInteractableObjects({}); }

void GameplayUI::CancelReload() { ++Views.cancelReloads; }
void GameplayUI::UpdateReticle(const Engine::GameObject*) { ++Views.reticleUpdates; }
void GameplayUI::HighlightAmmunition(Match::AMMUNITION_TYPES) { ++Views.highlights; }

void GameplayUI::SetInventoryText(const std::string& slot1, const std::string& slot2) {
    ViewCalls& r = Views;
    ++r.inventoryTexts;
    r.inventoryText1 = slot1;
    r.inventoryText2 = slot2;
}

// The index is recorded unchecked.
void GameplayUI::SwitchWeaponVisual(int32_t index) {
    ViewCalls& r = Views;
    ++r.weaponVisuals;
    r.lastWeaponVisual = index;
}

void GameplayUI::Reload(float seconds) {
    ViewCalls& r = Views;
    ++r.reloads;
    r.lastReloadTime = seconds;
}

// Locks and unlocks have separate counters, so a repeated lock shows up as a second block.
void GameplayUI::SetShootButtonInteractable(bool interactable) {
    if (interactable)
        ++Views.shootButtonRestores;
    else
        ++Views.shootButtonBlocks;
}

}  // namespace Game
