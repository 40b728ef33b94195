#pragma once
// The in-match panel, the only display surface of a match: everybody reaches it as
// HUDManager::Instance()->gameplay and calls its operations. Its references are the objects
// of the heads-up display's layout (HUDLayout); an operation whose objects are absent leaves
// them alone, so a panel without a layout takes every call and shows nothing.
//
// The status side (counters, clock, money, banners, health border, kill text, the revive,
// revenge, cop and helicopter-left panels, aiming controls) and the weapon side (weapon
// slots, ammunition stocks and panel, magazine and reload, reticle, shoot button, the
// interactable objects' buttons) write their objects.
//
// The panel's routines (the banner, the ammunition panel's slide, the highlight's layout
// refresh) run on its host, the display's manager, which also calls its per-frame Update.
// Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/hud/AmelioratorButton.h"
#include "game/flow/hud/AmmunitionIcon.h"
#include "game/flow/hud/ButtonHandler.h"
#include "game/flow/hud/CopRevive.h"
#include "game/flow/hud/InteractibleObject.h"
#include "game/flow/hud/InventoryIcon.h"
#include "game/flow/hud/MovingReticle.h"
#include "game/flow/hud/RollButton.h"
#include "game/flow/hud/ShootButton.h"
#include "game/flow/hud/Lifebar.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/sim_engine/EntityLink.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "sim/state/EntityRef.h"
#include "sim/state/EntityFields.h"
#include "sim/systems/data/WeaponData.h"

namespace Engine {
class Camera;
}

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

    // ---- Weapon side ------------------------------------------------------------------
    // The weapon slots (index = slot), the four ammunition stocks (index = type: LIGHT 0 to
    // SPECIAL 3) and the sprite of each ammunition type, by the type's value.
    std::array<InventoryIcon, 3> inventory;
    std::array<Engine::Handle<AmmunitionIcon>, 4> ammunitions;
    std::vector<Engine::Handle<Engine::Texture2D>> ammoSprites;
    // The current weapon: its ammunition type, reserve and magazine texts, the magazine and
    // reload fill, the counted display and the unlimited sign.
    ImageRef currentWeaponAmmoType;
    TextRef allAmmoText, ammoText;
    ImageRef ammoFill;
    ObjectRef limitedAmmoGO, unlimitedAmmoGO;
    // The sliding ammunition panel: closed and open placements (x the left offset, y the
    // right inset of its rectangle), how long it stays open after the last pick-up and the
    // slide's speed (per second).
    Engine::Handle<Engine::RectLayout> ammoPanel;
    Engine::Vector2 closeAmmoPanelAnchors{0, 0}, openAmmoPanelAnchors{0, 0};
    float openTimeAmmoPanel = 3;
    float speedAmmoPanelAnimation = 2;
    // Set by the actor view when it opens the panel, cleared here when it closes.
    bool ammoPanelIsOpened = false;
    // The reticle placed under `reticle` by UpdateReticle, or none.
    Engine::Handle<MovingReticle> movingReticle;
    Engine::Handle<RollButton> rollButton;
    // The interactable objects' buttons: their parent, their template, and the buttons on
    // screen with their entities (kept from frame to frame).
    Engine::Handle<Engine::RectLayout> interactiblePanel;
    Engine::Handle<InteractibleObject> interactible;
    std::vector<std::pair<Engine::Handle<InteractibleObject>, Match::EntityRef>> interactiblesUI;
    // The running highlight animation and the layout refresh that runs with it.
    Tween::SequencePtr seq;
    Engine::RoutineHandle updateHudRoutine;
    Tween::TweenerPtr reloadTween;
    float _currentAmmoPanelTimer = 0;
    Match::AMMUNITION_TYPES currentAmmunitionHighlight = Match::AMMUNITION_TYPES::LIGHT;

    struct EntityRefHash {
        std::size_t operator()(const Match::EntityRef& ref) const { return static_cast<std::uint32_t>(ref.GetHashCode()); }
    };
    // The interactable entities in the world, with their views' links: filled and emptied by
    // the pickup and destructible views, cleared at game over.
    static inline std::unordered_map<Match::EntityRef, Engine::Handle<Lockstep::EntityLink>, EntityRefHash> allInteractibles;
    // World units above an object's position at which its button stands.
    static constexpr float interactibleOffSet = 1.5f;
    static constexpr float StockScaleBackSeconds = 0.3f;
    static constexpr float StockGrowSeconds = 0.6f;
    static constexpr float HighlightScale = 1.5f;
    static constexpr float ButtonScaleSeconds = 0.2f;
    static constexpr float DimmedButtonAlpha = 0.5f;

    // No sprite: the slot's two pictures cleared and hidden. Otherwise the weapon's picture,
    // and the ammunition type's unless the type is NONE.
    void SetInventorySlotState(std::int32_t slot, const Engine::Texture2D* weapon, Match::AMMUNITION_TYPES type);
    // The outline shows on that slot only.
    void SwitchWeaponVisual(std::int32_t slot);
    // The ammunition texts of slots 1 and 2.
    void SetInventoryText(const std::string& weapon1, const std::string& weapon2);
    // The on-screen slot buttons: slots 0 to 2 send the weapon switch with the next input.
    void SwitchWeapon(std::int32_t slot);
    // The four stocks' amounts.
    void SetAmmo(std::int32_t light, std::int32_t medium, std::int32_t heavy, std::int32_t special);
    // The stock of the type grows while the previous one shrinks back; NONE returns every
    // stock to its size. The type already highlighted starts nothing.
    void HighlightAmmunition(Match::AMMUNITION_TYPES type);
    // Slides the ammunition panel from one placement to the other (a running slide stops).
    void StartMoveAmmoPanel(Engine::Vector2 from, Engine::Vector2 to);
    void ResetAmmoPanelTimer() { _currentAmmoPanelTimer = openTimeAmmoPanel; }
    // The current weapon's magazine (black fill, red when empty), reserve and type, or the
    // unlimited sign.
    void SetWeaponAmmo(bool unlimited, std::int32_t ammo, std::int32_t magazineSize, std::int32_t max,
                       Match::AMMUNITION_TYPES type);
    void SetNoAmmo();
    // The reload display for that many seconds; the shoot button is locked meanwhile.
    void Reload(float seconds);
    void CancelReload();
    void SetButtonNotInteractable(ButtonHandler* button);
    void SetButtonInteractable(ButtonHandler* button);
    // The shoot button's handler and reload display, or null without them.
    ButtonHandler* shootButtonHandler() const;
    ShootButton* shootButton() const;
    // A fresh copy of the weapon's reticle template under `parent`; nothing without one.
    void UpdateReticle(Engine::GameObject* parent, const Engine::GameObject* weaponReticle, bool onTarget);
    // Once per frame with the interactable entities within reach: a button each, following
    // its entity on screen; the buttons of entities no longer listed are removed. An entity
    // without a registered view gets none.
    void ShowInteractableObjects(const std::vector<Match::EntityRef>& refs);
    // Sends the button's entity with the next input.
    void ClickOnInteractible(const InteractibleObject* button);
    void HideAllInteractables();
    // The panel's per-frame step (its host calls it): the ammunition panel's close timer.
    void Update();

private:
    Engine::Routine BigInfoRoutine(float duration);
    Engine::Routine MoveAmmoPanel(Engine::Vector2 from, Engine::Vector2 to);
    Engine::Routine RefreshStocksLayout();
    void PlaceInteractable(InteractibleObject& button, const Match::EntityRef& ref, const Engine::Camera* camera);

    Engine::RoutineHandle _ammoPanelSlide;
    // The buttons of entities no longer listed, kept from frame to frame.
    std::vector<Engine::Handle<InteractibleObject>> _staleInteractibles;

    Engine::Behaviour* _host = nullptr;
};

}  // namespace Game
