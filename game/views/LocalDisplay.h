#pragma once
// LocalDisplay: what the local player's actor and weapon views tell the heads-up display
// (its life and shield bars, inventory slots, ammunition, reticle, reload, shoot button,
// interactive objects and banners). Each call is recorded here (counts and the last
// values, nothing allocated per frame) so that tests and tools can read what the display was
// told; the display's in-match panel takes the calls over with its own work.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "sim/state/EntityRef.h"
#include "sim/systems/data/WeaponData.h"

namespace Engine {
class Texture2D;
}

namespace Game {

class LocalDisplay {
public:
    struct Ammo {
        bool unlimited = false;
        int32_t ammo = 0;
        int32_t magazineSize = 0;
        int32_t reserve = 0;
        Match::AMMUNITION_TYPES type = Match::AMMUNITION_TYPES::NONE;
    };
    struct Record {
        int hpUpdates = 0;
        float lastHP = 0, lastBaseHP = 0;
        int shieldUpdates = 0;
        float lastShield = 0, lastBaseShield = 0;
        int slotStates = 0;
        int ammoUpdates = 0;
        Ammo lastAmmo;
        int stockUpdates = 0;
        int32_t stock[4] = {};
        int interactableUpdates = 0;
        std::size_t lastInteractables = 0;
        int cancelReloads = 0;
        int reticleUpdates = 0;
        int highlights = 0;
        int inventoryTexts = 0;
        std::string inventoryText1, inventoryText2;
        int weaponVisuals = 0;
        int32_t lastWeaponVisual = -1;
        int reloads = 0;
        float lastReloadTime = 0;
        int shootButtonRestores = 0;
        int shootButtonBlocks = 0;
        std::vector<std::string> banners;
    };

    static void UpdateHP(float hp, float baseHp);
    static void UpdateShield(float shield, float baseShield);
    static void SetInventorySlotState(int32_t slot, const Engine::Texture2D* icon, Match::AMMUNITION_TYPES type);
    static void SetWeaponAmmo(const Ammo& ammo);
    static void SetAmmo(int32_t light, int32_t medium, int32_t heavy, int32_t special);
    static void ShowInteractableObjects(const std::vector<Match::EntityRef>& objects);
    static void CancelReload();
    static void UpdateReticle(const Engine::GameObject* weaponReticle);
    static void HighlightAmmunition(Match::AMMUNITION_TYPES type);
    static void SetInventoryText(const std::string& slot1, const std::string& slot2);
    static void SwitchWeaponVisual(int32_t index);
    static void Reload(float seconds);
    static void SetShootButtonInteractable(bool interactable);
    // A big banner: the text for the seconds in the colour.
    static void DisplayBigInfo(const std::string& text, float duration, Engine::Color colour);

    static Record& record();
    static void Clear() { record() = {}; }
};

}  // namespace Game
