#pragma once
// The in-match panel, the only display surface of a match: everybody reaches it as
// HUDManager::Instance()->gameplay and calls its operations. Its references are the objects
// of the heads-up display's layout (HUDLayout); an operation whose objects are absent leaves
// them alone, so a panel without a layout takes every call and shows nothing.
//
// The status side (counters, clock, money, banners, health border, kill text, the revive,
// revenge, cop and helicopter-left panels, aiming controls) writes its objects. The weapon
// side (inventory slots, ammunition, reticle, reload, shoot button, interactive objects) is
// recorded in Views, as counts and last values, so that it allocates nothing.
//
// The panel's routines (the banner) run on its host, the display's manager. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/hud/AmelioratorButton.h"
#include "game/flow/hud/CopRevive.h"
#include "game/flow/hud/Lifebar.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sim/state/EntityRef.h"
#include "sim/state/EntityFields.h"
#include "sim/systems/data/WeaponData.h"

namespace Game {

class GameplayUI {
public:
    using ObjectRef = Engine::Handle<Engine::GameObject>;
    using TextRef = Engine::Handle<Engine::UI::Text>;
    using ImageRef = Engine::Handle<Engine::UI::Image>;

    static constexpr const char* KillTextPrefix = "YOU KILLED <color=red>";
    static constexpr const char* KillTextSuffix = "</color>";
    static constexpr const char* CopChopperLeftText = "The Helicopter went away, you couldn't stop inmates!";
    static constexpr const char* InmateChopperLeftText = "The Helicopter went away, you couldn't escape!";

    // ---- Status side -------------------------------------------------------------------
    // Shows lost health: its alpha is hpRemap at the lost share of the panel's own bar.
    Engine::Handle<Engine::UI::FadeGroup> screenBorder;
    Engine::AnimationCurve hpRemap;
    // Banner and clock colours.
    Engine::Color inmateColor{1, 0.8f, 0.2f, 1};
    Engine::Color copColor{0.2f, 0.4f, 1, 1};
    Engine::Color neutralColor = Engine::Color::white();
    Engine::Color chopperComingColor{1, 0.6f, 0, 1};
    Engine::Color emergencyColor = Engine::Color::red();
    // The helicopter pilot's picture of the phase banners.
    Engine::Handle<Engine::Texture2D> pilotIcon;
    ObjectRef victoryPanel;
    ObjectRef topLeftInformations, topRightInformations;
    ObjectRef bottomLeftMoveStick, bottomRightActions, bottomMiddleInventory;
    ObjectRef gameOverChopperLeftPanel;
    // Escape places left, inmates left, own kills, cops, match clock, helicopter clock.
    TextRef escapesLeft, playerCount, killCount, copCount, timer, chopperTimer;
    ImageRef bgTimerIcon, bgEscapesIcon, bgChopperIcon;
    Engine::Handle<Lifebar> lifebar, shieldBar;
    // The group of the in-match texts.
    ObjectRef textParent;
    // The big banner: its text, background (tinted), optional picture and object.
    TextRef bigInfoText;
    ImageRef bigInfoImage, bigInfoIcon;
    ObjectRef bigInfoGO;
    // "YOU KILLED" line; its parent carries the appearing animation.
    TextRef killText;
    TextRef gameOverChopperLeftInfo;
    float timerStepTwo = 30;
    float timerScaleStep = 10;
    Engine::Vector3 scaleMaxTimer{0.5f, 0.5f, 0};
    int timerFontSizeStepOne = 80, timerFontSizeStepTwo = 100, timerFontSizeScaleStep = 120;
    // A revived cop's counter of stopped prisoners, its "+n" (with an animation of its own)
    // and fire-power gauge.
    ObjectRef prisonerStoppedInfo;
    TextRef prisonerText, prisonerValueEarned;
    ImageRef fireCopPower;
    Engine::Handle<CopRevive> panelCopRevive;
    // Shown when a revenge succeeds, for the length of its animation's clip.
    ObjectRef revengePanel;
    ObjectRef copsVictoryPanel;
    ObjectRef helicopterImage;
    // An inmate's money: the display, icon and amount, and the hint of the money still needed.
    ObjectRef softCurrencyInfo;
    ImageRef coinImage;
    TextRef coinsText;
    ObjectRef coinToReach;
    Engine::Color goldNeutralColor = Engine::Color::white();
    Engine::Color goldHighlightColor{1, 0.85f, 0, 1};
    // Aiming controls: the look pad (top-down), the look area and shoot button (third person).
    ObjectRef lookPad, lookArea, shootBtn;
    Engine::Handle<AmelioratorButton> healButton, shieldButton;
    // The weapon side's reticle object, hidden with the rest of the panel on an escape.
    ObjectRef reticle;
    // The running banner routine, or none.
    Engine::RoutineHandle bigInfoCoroutine;
    int totalExitPlaces = 0;
    bool _displayedTimerInfo = false;
    bool _displayedChopperTimerInfo = false;

    // Resets the whole panel for a match.
    void InitGameHUD();
    void ShowGameHUD();
    // The local inmate escaped: the panel gives way to the victory panel (the top right stays).
    void HideGameHUD();
    void GameOverHUD();
    void RestartGame();
    // The clock: seconds as a plain integer, growing and punching in the last seconds;
    // negative values are ignored.
    void UpdateTimer(int seconds, Engine::UI::Text* label);
    void UpdateTimer(const std::string& text, Engine::UI::Text* label);
    void UpdateExitPlacesCount();
    void UpdateInmatesCount(int count);
    void UpdateCopCount(int count);
    void UpdateKillCount(int kills, bool shake);
    // The money shown; the third flag is accepted and changes nothing.
    void UpdateInGameMoney(int amount, bool shake, bool flag);
    // A bar of the panel, or any other bar: only the panel's own life bar moves the border.
    void UpdateHP(Lifebar* bar, float value, float max);
    // A big banner; a newer one replaces the running one at once. bigInfoShown hears its text.
    void DisplayBigInfo(const std::string& text, bool withPicture, const Engine::Texture2D* picture, float duration,
                        Engine::Color colour);
    // "YOU KILLED <name>", the name shown as typed (escaped for the rich text).
    void KillText(const std::string& name);
    void ShowRevengePanel();
    void OpenPanelCopRevive();
    void SwitchCopHUD();
    void UpdateZudidunerStopped(int count, int earned);
    void OpenPanelGameOverChopperLeft(Match::ACTOR_TYPE type);
    void SetControls(bool thirdPerson);
    bool GetTimerInfosDisplayed() const { return _displayedTimerInfo; }
    void UpdateTimerInfosDisplayed(bool value) { _displayedTimerInfo = value; }
    bool GetChopperTimerInfosDisplayed() const { return _displayedChopperTimerInfo; }
    void UpdateChopperTimerInfosDisplayed(bool value) { _displayedChopperTimerInfo = value; }

    // Raised with the text of every banner shown, as it shows.
    Framework::HandlerList<const std::string&> bigInfoShown;

    // The behaviour the panel's routines run on (the display's manager sets itself).
    void SetHost(Engine::Behaviour* host) { _host = host; }

    // ---- Weapon side (recorded) --------------------------------------------------------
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

    // An inventory slot's picture and ammunition type (no picture for an empty slot).
    void SetInventorySlotState(std::int32_t slot, const Engine::Texture2D* icon, Match::AMMUNITION_TYPES type);
    void SetWeaponAmmo(const Ammo& ammo);
    // The stocks of the four ammunition types.
    void SetAmmo(std::int32_t light, std::int32_t medium, std::int32_t heavy, std::int32_t special);
    // The interactive objects within reach, in slot order (the caller keeps the list).
    void ShowInteractableObjects(const std::vector<Match::EntityRef>& objects);
    // Every interactive object's button removed (no object within reach any more).
    void HideAllInteractables();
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

    ViewCalls Views;

private:
    Engine::Routine BigInfoRoutine(float duration);

    Engine::Behaviour* _host = nullptr;
};

}  // namespace Game
