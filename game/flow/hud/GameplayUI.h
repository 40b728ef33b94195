#pragma once
// The in-match panel's least form: the operations others call, each recording its call in
// Calls ("DisplayBigInfo All tokens are found 3", "UpdateInmatesCount 12"). The operations the
// local player's actor and weapon views call every frame or at every shot (bars, inventory,
// ammunition, reticle, reload, shoot button, interactive objects) are recorded in Views
// instead, as counts and last values, so that they allocate nothing. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "sim/state/EntityRef.h"
#include "sim/systems/data/WeaponData.h"

namespace Game {

class GameplayUI {
public:
    // The banner colours of the panel.
    Engine::Color inmateColor{1, 0.8f, 0.2f, 1};
    Engine::Color copColor{0.2f, 0.4f, 1, 1};

    // A big banner: the text, with or without a picture, for the seconds, in the colour.
    void DisplayBigInfo(const std::string& text, bool withPicture, float duration, Engine::Color colour);
    void UpdateInmatesCount(int count);
    void UpdateCopCount(int count);
    // The panel switched to the display of a revived cop.
    void SwitchCopHUD();

    // The ammunition of the current weapon as the panel shows it.
    struct Ammo {
        bool unlimited = false;
        std::int32_t ammo = 0;
        std::int32_t magazineSize = 0;
        std::int32_t reserve = 0;
        Match::AMMUNITION_TYPES type = Match::AMMUNITION_TYPES::NONE;
    };
    // What the local views told the panel.
    struct ViewCalls {
        int hpUpdates = 0;
        float lastHP = 0, lastBaseHP = 0;
        int shieldUpdates = 0;
        float lastShield = 0, lastBaseShield = 0;
        int slotStates = 0;
        int ammoUpdates = 0;
        Ammo lastAmmo;
        int stockUpdates = 0;
        std::int32_t stock[4] = {};
        int interactableUpdates = 0;
        std::size_t lastInteractables = 0;
        int cancelReloads = 0;
        int reticleUpdates = 0;
        int highlights = 0;
        int inventoryTexts = 0;
        std::string inventoryText1, inventoryText2;
        int weaponVisuals = 0;
        std::int32_t lastWeaponVisual = -1;
        int reloads = 0;
        float lastReloadTime = 0;
        int shootButtonRestores = 0;
        int shootButtonBlocks = 0;
    };

    // The life and shield bars: the value and the base it is shown against.
    void UpdateHP(float hp, float baseHp);
    void UpdateShield(float shield, float baseShield);
    // An inventory slot's picture and ammunition type (no picture for an empty slot).
    void SetInventorySlotState(std::int32_t slot, const Engine::Texture2D* icon, Match::AMMUNITION_TYPES type);
    void SetWeaponAmmo(const Ammo& ammo);
    // The stocks of the four ammunition types.
    void SetAmmo(std::int32_t light, std::int32_t medium, std::int32_t heavy, std::int32_t special);
    // The interactive objects within reach, in slot order (the caller keeps the list).
    void ShowInteractableObjects(const std::vector<Match::EntityRef>& objects);
    void CancelReload();
    // The current weapon's reticle under the panel's reticle parent.
    void UpdateReticle(const Engine::GameObject* weaponReticle);
    void HighlightAmmunition(Match::AMMUNITION_TYPES type);
    // The ammunition texts of inventory slots 1 and 2.
    void SetInventoryText(const std::string& slot1, const std::string& slot2);
    void SwitchWeaponVisual(std::int32_t index);
    // The reload display for that many seconds.
    void Reload(float seconds);
    // The shoot button made interactable again (with its reload animation ended) or not.
    void SetShootButtonInteractable(bool interactable);

    std::vector<std::string> Calls;
    ViewCalls Views;
};

}  // namespace Game
