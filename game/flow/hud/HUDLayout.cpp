/*
 * Builds the whole HUD object tree in code and hands back its HUDManager with the handles filled
 * in. HUDLayout::Build creates the "HUD" object, then a connection screen, an in-match screen, an
 * end-of-game screen and a black fade under it. Small helpers create a node with one component,
 * and the larger builders store what they create as handles in the manager, its gameplay part or
 * the end-of-game screen. Order matters: BuildPanel creates nodes that BuildWeaponSide then fills,
 * and PadLayout::Build gets the gameplay part after both. Click handlers capture handles and test
 * them before use, so a click on a destroyed target does nothing. Much of the tree starts hidden,
 * and the three screen roots are disabled as the last step.
 */
#include "game/flow/hud/HUDLayout.h"

#include <string>

#include "game/flow/hud/AmelioratorButton.h"
#include "game/flow/hud/AmmunitionIcon.h"
#include "game/flow/hud/ButtonHandler.h"
#include "game/flow/hud/BigInfos.h"
#include "game/flow/hud/CopRevive.h"
#include "game/flow/hud/EOGScreen.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/hud/InteractibleObject.h"
#include "game/flow/hud/Lifebar.h"
#include "game/flow/hud/PadLayout.h"
#include "game/flow/hud/PopupUnlockReward.h"
#include "game/flow/hud/RankBar.h"
#include "game/flow/hud/RollButton.h"
#include "game/flow/hud/ShootButton.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Engine::GameObject;
using Engine::MakeHandle;
using Engine::UI::Image;
using Engine::UI::Text;

// Base of the other helpers: the object gets a RectLayout here, so callers can fetch it with
// GetComponent without adding one. A null parent leaves the new object without a parent.
GameObject* Node(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<Engine::RectLayout>();
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    return object;
}

// Returns the component, not the object; callers that need to hide or animate the text go through
// gameObject().
Text* AddText(GameObject* parent, const char* name, int size, const Engine::Color& colour = Engine::Color::white()) {
    auto* text = Node(parent, name)->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    return text;
}

Image* AddImage(GameObject* parent, const char* name, const Engine::Color& colour = Engine::Color::white()) {
    auto* image = Node(parent, name)->AddComponent<Image>();
    image->SetColor(colour);
    return image;
}

Engine::LayoutSurface* Root(GameObject* hud, const char* name) { return Node(hud, name)->AddComponent<Engine::LayoutSurface>(); }

// The callback is moved into the button, so it lives as long as the button keeps it. It must
// therefore capture handles or plain values, not references to the builder's locals.
Engine::UI::Button* AddButton(GameObject* parent, const char* name, std::function<void()> click) {
    auto* button = Node(parent, name)->AddComponent<Engine::UI::Button>();
    button->AddClickHandler(std::move(click));
    return button;
}

// The three parts are children of the bar's own object, created in the order second bar, main bar,
// value. The second bar is white at 0.6 alpha and the main bar takes the caller's colour.
Lifebar* AddBar(GameObject* parent, const char* name, const Engine::Color& colour) {
    GameObject* object = Node(parent, name);
    auto* bar = object->AddComponent<Lifebar>();
    bar->secondBarImage = MakeHandle(AddImage(object, "SecondBar", {1, 1, 1, 0.6f}));
    bar->barImage = MakeHandle(AddImage(object, "Bar", colour));
    bar->text = MakeHandle(AddText(object, "Value", 28));
    return bar;
}

AmelioratorButton* AddPackButton(GameObject* parent, const char* name) {
    GameObject* object = Node(parent, name);
    auto* button = object->AddComponent<AmelioratorButton>();
    button->numberText = MakeHandle(AddText(object, "Number", 30));
    // The gauge's object starts inactive, but its handle is still stored, so the button can reach
    // it later without a search by name.
    Image* gauge = AddImage(object, "Gauge");
    gauge->gameObject()->SetActive(false);
    button->gaugeAction = MakeHandle(gauge);
    return button;
}

// Returns the object it was given, so the call can wrap Node() in a single expression. The length
// comes from the style values at the call sites here.
GameObject* Animated(GameObject* object, const char* clip, float length) {
    object->AddComponent<Engine::Animation>()->AddClip(clip, length);
    return object;
}

// Both parameters are triggers, so opening and closing are one-shot events rather than a state to
// keep in step. The object starts inactive and has to be activated before it can be seen.
GameObject* PopUp(GameObject* parent, const char* name) {
    GameObject* popUp = Node(parent, name);
    auto* animator = popUp->AddComponent<Engine::Animator>();
    animator->AddParameter("Open", Engine::AnimatorControllerParameterType::Trigger);
    animator->AddParameter("Close", Engine::AnimatorControllerParameterType::Trigger);
    popUp->SetActive(false);
    return popUp;
}

// The weapon side: the slots (each a button that switches to its weapon), the ammunition
// panel with its row of stocks, the magazine display, the shoot button with its reload lock,
// and the interactable objects' panel with its button template.
void BuildWeaponSide(GameplayUI& p, GameObject* root, const HUDStyleValues& style, HUDManager& hud) {
    // Appends rather than assigns, so running this twice on the same GameplayUI would leave eight
    // entries. The order fixes the indices: AmmoLight is 0 and AmmoSpecial is 3.
    for (const char* name : {"AmmoLight", "AmmoMedium", "AmmoHeavy", "AmmoSpecial"}) {
        auto* sprite = Engine::AssetObject::Create<Engine::Texture2D>(32, 32);
        sprite->SetName(name);
        p.ammoSprites.push_back(MakeHandle(sprite));
    }
    // The click handlers outlive this call, so they capture a handle instead of the hud reference
    // and check it on each click.
    Engine::Handle<HUDManager> held(&hud);
    // BuildPanel must already have set bottomMiddleInventory; the slots and the magazine display
    // are both parented to it.
    GameObject* slots = p.bottomMiddleInventory.Get();
    // The slot count follows the size of p.inventory, which must be set beforehand. The index is
    // captured by value, so the button named "Slot2" calls SwitchWeapon(2) whatever i becomes
    // later.
    for (int i = 0; i < static_cast<int>(p.inventory.size()); ++i) {
        const std::string name = "Slot" + std::to_string(i);
        GameObject* slot = AddButton(slots, name.c_str(), [held, i] {
                               if (HUDManager* h = held.Get()) h->gameplay.SwitchWeapon(i);
                           })->gameObject();
        InventoryIcon& icon = p.inventory[static_cast<std::size_t>(i)];
        icon.weaponIcon = MakeHandle(AddImage(slot, "WeaponIcon"));
        icon.outline = MakeHandle(Node(slot, "Outline"));
        icon.ammoText = MakeHandle(AddText(slot, "AmmoText", 28));
        icon.munitionIcon = MakeHandle(AddImage(slot, "MunitionIcon"));
        // The two images are switched off as components while their objects stay active, so
        // showing an icon means enabling the image. The outline works the other way, through its
        // object's active state.
        icon.weaponIcon.Get()->SetEnabled(false);
        icon.munitionIcon.Get()->SetEnabled(false);
        // Slot 0 starts as the highlighted one; the other outlines are hidden.
        icon.outline.Get()->SetActive(i == 0);
    }

    GameObject* panel = Node(root, "AmmoPanel");
    // Node() has already added the RectLayout, so this lookup finds it. The panel is anchored
    // across the full width of its parent at mid height, which makes the offsets below distances
    // from the left and right edges.
    auto* panelRect = panel->GetComponent<Engine::RectLayout>();
    panelRect->SetAnchorMin({0, 0.5f});
    panelRect->SetAnchorMax({1, 0.5f});
    p.ammoPanel = MakeHandle(panelRect);
    // Each pair packs two different distances: x is the offset from the left edge and y is the
    // inset from the right edge, not a vertical position.
    p.closeAmmoPanelAnchors = {style.ammoPanelClosedLeft, style.ammoPanelClosedInset};
    p.openAmmoPanelAnchors = {style.ammoPanelOpenLeft, style.ammoPanelOpenInset};
    p.openTimeAmmoPanel = style.ammoPanelOpenSeconds;
    p.speedAmmoPanelAnimation = style.ammoPanelSlideSpeed;
    // The panel starts in the closed position. The right inset is negated because the maximum
    // offset is measured from the right anchor: with a closed left of 20 and an inset of 300, the
    // offsets are (20, 0) and (-300, 0). Code that moves the panel has to apply the same sign.
    panelRect->SetOffsetMin({p.closeAmmoPanelAnchors.x, 0});
    panelRect->SetOffsetMax({-p.closeAmmoPanelAnchors.y, 0});
    GameObject* stocks = Node(panel, "Stocks");
    stocks->AddComponent<Engine::UI::HorizontalLayoutGroup>()->spacing = 10;
    for (int i = 0; i < static_cast<int>(p.ammunitions.size()); ++i) {
        const std::string name = "Stock" + std::to_string(i);
        GameObject* object = Node(stocks, name.c_str());
        auto* stock = object->AddComponent<AmmunitionIcon>();
        // The stock carries its own index, equal to its position in p.ammunitions. Keep the two
        // equal if stocks are reordered.
        stock->ammunitionIcon = i;
        stock->icon = MakeHandle(AddImage(object, "Icon"));
        stock->amount = MakeHandle(AddText(object, "Amount", 28));
        p.ammunitions[static_cast<std::size_t>(i)] = MakeHandle(stock);
    }

    // The magazine display shares its parent with the slot buttons and comes after them. Code that
    // walks the children of the inventory node will meet it as well as the slots.
    GameObject* magazine = Node(slots, "WeaponAmmo");
    // The ammunition type image sits beside the limited and unlimited groups, not inside either,
    // so it is unaffected when one group is swapped for the other. The limited group starts
    // visible and the unlimited one hidden.
    p.currentWeaponAmmoType = MakeHandle(AddImage(magazine, "CurrentWeaponAmmoType"));
    GameObject* limited = Node(magazine, "LimitedAmmo");
    p.limitedAmmoGO = MakeHandle(limited);
    p.ammoText = MakeHandle(AddText(limited, "AmmoText", 36));
    p.allAmmoText = MakeHandle(AddText(limited, "AllAmmoText", 28));
    p.ammoFill = MakeHandle(AddImage(limited, "AmmoFill", Engine::Color::black()));
    GameObject* unlimited = Node(magazine, "UnlimitedAmmo");
    p.unlimitedAmmoGO = MakeHandle(unlimited);
    unlimited->SetActive(false);

    // BuildPanel creates this node bare; its behaviour is attached here. A null handle would fail
    // on the next line, so the shoot button has to exist before this function runs.
    GameObject* shoot = p.shootBtn.Get();
    // The fade group is on the button's own object and is linked to the handler, so fading it
    // affects the lock and reload fill beneath it too.
    auto* fade = shoot->AddComponent<Engine::UI::FadeGroup>();
    auto* handler = shoot->AddComponent<ButtonHandler>();
    handler->buttonName = "Fire";
    handler->fadeSection = MakeHandle(fade);
    auto* reload = shoot->AddComponent<ShootButton>();
    reload->lockImage = MakeHandle(Node(shoot, "Lock"));
    reload->fillReload = MakeHandle(AddImage(shoot, "FillReload"));

    GameObject* interactables = Node(root, "InteractiblePanel");
    p.interactiblePanel = MakeHandle(interactables->GetComponent<Engine::RectLayout>());
    // The template stays inactive and is kept through p.interactible. No handle is stored here for
    // its "Image" and "Border" children, so renaming or moving them can affect code that looks
    // them up in the hierarchy.
    GameObject* model = Node(root, "InteractibleTemplate");
    model->AddComponent<Engine::UI::Button>();
    AddImage(model, "Image");
    Node(model, "Border")->SetActive(false);
    p.interactible = MakeHandle(model->AddComponent<InteractibleObject>());
    model->SetActive(false);
}

void BuildPanel(GameplayUI& p, GameObject* root, const HUDStyleValues& style, HUDManager& hud) {
    // The style values are copied into the panel. Build may pass a local set of defaults, so
    // nothing created here should hold on to the style reference.
    p.inmateColor = style.inmateColor;
    p.copColor = style.copColor;
    p.neutralColor = style.neutralColor;
    p.chopperComingColor = style.chopperComingColor;
    p.emergencyColor = style.emergencyColor;
    p.goldNeutralColor = style.goldNeutralColor;
    p.goldHighlightColor = style.goldHighlightColor;
    p.hpRemap = style.hpRemap;
    auto* pilot = Engine::AssetObject::Create<Engine::Texture2D>(64, 64);
    pilot->SetName("PilotIcon");
    p.pilotIcon = MakeHandle(pilot);

    auto* border = Node(root, "ScreenBorder")->AddComponent<Engine::UI::FadeGroup>();
    // The border starts fully transparent and lets input through, so it can lie over the screen
    // without taking touches meant for the controls.
    border->SetAlpha(0);
    border->SetBlocksRaycasts(false);
    p.screenBorder = MakeHandle(border);

    // Top left: the clock, the escape places and the helicopter clock.
    GameObject* topLeft = Node(root, "TopLeftInformations");
    p.topLeftInformations = MakeHandle(topLeft);
    // The font size is read from the panel itself, not from the style, so timerFontSizeStepOne
    // must hold its value before this runs. The text has a group node of its own, reachable as its
    // parent, as do the escapes, helicopter and kill texts.
    p.timer = MakeHandle(AddText(Node(topLeft, "TimerGroup"), "Timer", p.timerFontSizeStepOne));
    p.bgTimerIcon = MakeHandle(AddImage(topLeft, "TimerIcon"));
    p.escapesLeft = MakeHandle(AddText(Node(topLeft, "EscapesGroup"), "EscapesLeft", 48));
    p.bgEscapesIcon = MakeHandle(AddImage(topLeft, "EscapesIcon"));
    p.chopperTimer = MakeHandle(AddText(Node(topLeft, "ChopperGroup"), "ChopperTimer", 48));
    p.bgChopperIcon = MakeHandle(AddImage(topLeft, "ChopperIcon"));
    p.helicopterImage = MakeHandle(Node(topLeft, "HelicopterImage"));

    // Top right: inmates, cops, kills, and the money or the cop's counter.
    GameObject* topRight = Node(root, "TopRightInformations");
    p.topRightInformations = MakeHandle(topRight);
    p.playerCount = MakeHandle(AddText(topRight, "PlayerCount", 40));
    p.copCount = MakeHandle(AddText(topRight, "CopCount", 40));
    p.killCount = MakeHandle(AddText(Node(topRight, "KillGroup"), "KillCount", 40));
    // The money group and the stopped-prisoner group are alternatives: money starts visible and
    // the other is hidden below, once its children are built.
    GameObject* money = Node(topRight, "SoftCurrencyInfo");
    p.softCurrencyInfo = MakeHandle(money);
    p.coinImage = MakeHandle(AddImage(money, "CoinImage", style.goldHighlightColor));
    p.coinsText = MakeHandle(AddText(money, "CoinsText", 44, style.goldNeutralColor));
    p.coinToReach = MakeHandle(Node(money, "CoinToReach"));
    GameObject* stopped = Node(topRight, "PrisonerStoppedInfo");
    p.prisonerStoppedInfo = MakeHandle(stopped);
    p.prisonerText = MakeHandle(AddText(stopped, "PrisonerText", 44));
    Text* earned = AddText(stopped, "PrisonerValueEarned", 36);
    // The animation goes on the text's own object, so the "Earned" clip plays on this text without
    // touching the counter beside it.
    Animated(earned->gameObject(), "Earned", style.prisonerEarnedClip);
    p.prisonerValueEarned = MakeHandle(earned);
    p.fireCopPower = MakeHandle(AddImage(stopped, "FireCopPower", style.copColor));
    stopped->SetActive(false);

    // The in-match texts: the banner and the kill line.
    GameObject* texts = Node(root, "TextParent");
    p.textParent = MakeHandle(texts);
    GameObject* banner = Node(texts, "BigInfo");
    p.bigInfoGO = MakeHandle(banner);
    // The text is a child of the image, while the icon is a sibling of it. Deactivating the
    // image's object hides the text but leaves the icon; hiding the whole banner takes bigInfoGO.
    Image* bannerImage = AddImage(banner, "BigInfoImage", style.inmateColor);
    p.bigInfoImage = MakeHandle(bannerImage);
    bannerImage->gameObject()->AddComponent<BigInfos>();
    p.bigInfoText = MakeHandle(AddText(bannerImage->gameObject(), "BigInfoText", 48));
    p.bigInfoIcon = MakeHandle(AddImage(banner, "BigInfoIcon"));
    banner->SetActive(false);
    // Here the clip is on the group, not on the text, so code that plays "Appear" has to go to the
    // parent of killText.
    GameObject* killGroup = Animated(Node(texts, "KillTextGroup"), "Appear", style.killTextClip);
    p.killText = MakeHandle(AddText(killGroup, "KillText", 40));

    // Bottom: the move stick, the action buttons (heal, shield, shoot), the look controls and
    // the weapon slots; the bars.
    p.bottomLeftMoveStick = MakeHandle(Node(root, "BottomLeftMoveStick"));
    GameObject* actions = Node(root, "BottomRightActions");
    p.bottomRightActions = MakeHandle(actions);
    p.healButton = MakeHandle(AddPackButton(actions, "HealButton"));
    p.shieldButton = MakeHandle(AddPackButton(actions, "ShieldButton"));
    // Left empty on purpose at this point: BuildWeaponSide adds the handler, the fade, the lock
    // and the reload fill.
    p.shootBtn = MakeHandle(Node(actions, "ShootButton"));
    // The roll: held "Roll" while pressed, locked through the cooldown after a roll.
    GameObject* roll = Node(actions, "RollButton");
    roll->AddComponent<ButtonHandler>()->buttonName = "Roll";
    auto* rollButton = roll->AddComponent<RollButton>();
    rollButton->fill = MakeHandle(AddImage(roll, "Fill"));
    Image* rollLock = AddImage(roll, "Lock");
    rollLock->gameObject()->SetActive(false);
    rollButton->lockImage = MakeHandle(rollLock);
    p.rollButton = MakeHandle(rollButton);
    p.lookArea = MakeHandle(Node(root, "LookArea"));
    p.lookPad = MakeHandle(Node(root, "LookPad"));
    p.bottomMiddleInventory = MakeHandle(Node(root, "BottomMiddleInventory"));
    p.reticle = MakeHandle(Node(root, "Reticle"));
    // Must come after shootBtn and bottomMiddleInventory are assigned, since it reads both handles
    // and uses the results without a null check.
    BuildWeaponSide(p, root, style, hud);
    p.lifebar = MakeHandle(AddBar(root, "Lifebar", {0.2f, 0.9f, 0.2f, 1}));
    p.shieldBar = MakeHandle(AddBar(root, "ShieldBar", {0.3f, 0.6f, 1, 1}));

    // Panels.
    GameObject* victory = Node(root, "VictoryPanel");
    p.victoryPanel = MakeHandle(victory);
    GameObject* copsVictory = Node(root, "CopsVictoryPanel");
    p.copsVictoryPanel = MakeHandle(copsVictory);
    GameObject* chopperLeft = Node(root, "GameOverChopperLeftPanel");
    p.gameOverChopperLeftPanel = MakeHandle(chopperLeft);
    p.gameOverChopperLeftInfo = MakeHandle(AddText(chopperLeft, "Info", 48));
    GameObject* revenge = Animated(Node(root, "RevengePanel"), "Revenge", style.revengePanelClip);
    p.revengePanel = MakeHandle(revenge);
    // Hidden after their children and clips are in place. The handles stored above stay usable
    // while the panels are inactive.
    for (GameObject* panel : {victory, copsVictory, chopperLeft, revenge}) panel->SetActive(false);

    GameObject* reviveObject = Node(root, "PanelCopRevive");
    // The revive panel is hidden twice, by zero alpha here and by an inactive object below.
    // Showing it takes both activating the object and raising the alpha.
    reviveObject->AddComponent<Engine::UI::FadeGroup>()->SetAlpha(0);
    auto* revive = reviveObject->AddComponent<CopRevive>();
    revive->timeBeforeQuit = style.reviveSeconds;
    revive->rankNumber = MakeHandle(AddText(reviveObject, "RankNumber", 60));
    Text* countdown = AddText(reviveObject, "Timer", 90);
    Animated(countdown->gameObject(), "Tick", style.reviveTickClip);
    revive->timer = MakeHandle(countdown);
    // The quit button calls the CopRevive component directly, without passing through the
    // HUDManager.
    Engine::Handle<CopRevive> heldRevive(revive);
    AddButton(reviveObject, "QuitButton", [heldRevive] {
        if (CopRevive* r = heldRevive.Get()) r->SetGameOver();
    });
    reviveObject->SetActive(false);
    p.panelCopRevive = MakeHandle(revive);

    // A pop-up of the panel: the pause pop-up with its resume and leave buttons.
    GameObject* pause = PopUp(root, HUDLayout::PausePopUp);
    Engine::Handle<GameObject> heldPause(pause);
    Engine::Handle<HUDManager> heldHud(&hud);
    AddButton(pause, "ResumeButton", [heldHud, heldPause] {
        if (HUDManager* h = heldHud.Get()) h->ClosePopUp(heldPause.Get());
    });
    // Parented to the root rather than to the pop-up, because a button inside the inactive pop-up
    // could not be pressed to open it. The resume button is inside, so it appears and disappears
    // with the pop-up.
    AddButton(root, "PauseButton", [heldHud, heldPause] {
        if (HUDManager* h = heldHud.Get()) h->OpenPopUp(heldPause.Get());
    });
}

Engine::UI::RawImage* AddPicture(GameObject* parent, const char* name) { return Node(parent, name)->AddComponent<Engine::UI::RawImage>(); }

RankBar* AddRankBar(GameObject* parent) {
    GameObject* object = Node(parent, "RankBar");
    auto* bar = object->AddComponent<RankBar>();
    bar->leagueRank = MakeHandle(AddText(object, "LeagueRank", 40));
    bar->trophiesCounter = MakeHandle(AddText(object, "TrophiesCounter", 32));
    bar->trophiesFill = MakeHandle(AddImage(object, "TrophiesFill"));
    return bar;
}

// The end-of-game screen: the two headers, the six groups that pop in (the characters, the
// rank and trophies, the statistics, the rewards, the play-again and quit buttons) and the
// unlock pop-up.
void BuildEndOfGame(GameObject* root, const HUDStyleValues& style, HUDManager& hud) {
    GameObject* object = Node(root, HUDLayout::EndOfGameScreen);
    auto* s = object->AddComponent<EOGScreen>();
    // One style number is used on all three axes, so a start scale of 1.5 gives (1.5, 1.5, 1.5)
    // and the groups keep their proportions.
    s->startScaleAnim = Engine::Vector3(style.eogStartScale, style.eogStartScale, style.eogStartScale);
    s->popInDuration = style.eogPopInSeconds;
    s->countUpDuration = style.eogCountUpSeconds;

    // This header is a single text object and the handle points at that object, which is why the
    // next line fetches the Text back from it. The victory header is a plain node with children.
    s->gameOverGroup = MakeHandle(AddText(object, "GameOverGroup", 90)->gameObject());
    s->gameOverGroup.Get()->GetComponent<Text>()->SetText("GAME OVER");
    GameObject* victory = Node(object, "VictoryGroup");
    s->victoryGroup = MakeHandle(victory);
    AddText(victory, "VictoryText", 90)->SetText("VICTORY");
    // Positions are zero-based: index 0 holds "Podium1" and index 2 holds "Podium3".
    for (const char* mark : {"Podium1", "Podium2", "Podium3"}) s->podiumRanks.push_back(MakeHandle(Node(victory, mark)));
    // First of two rank totals. The victory header's text is index 0 and the rank menu's, added
    // further down, is index 1; both must be updated for the two places to agree.
    s->rankTots.push_back(MakeHandle(AddText(victory, "VictoryRankTotal", 40)));

    GameObject* characters = Node(object, "CharacterMenu");
    s->characterMenu = MakeHandle(characters);
    s->heroImage = MakeHandle(AddPicture(characters, "HeroImage"));
    s->copImage = MakeHandle(AddPicture(characters, "CopImage"));
    s->shadowCop = MakeHandle(Node(characters, "ShadowCop"));

    GameObject* rank = Node(object, "RankMenu");
    s->rankMenu = MakeHandle(rank);
    GameObject* rankLines = Node(rank, "RankTexts");
    s->rankTexts = MakeHandle(rankLines);
    s->rankNbr = MakeHandle(AddText(rankLines, "RankNumber", 80));
    s->rankTots.push_back(MakeHandle(AddText(rankLines, "RankTotal", 40)));
    GameObject* trophyLines = Node(rank, "TrophiesTexts");
    s->trophiesTexts = MakeHandle(trophyLines);
    s->trophiesText = MakeHandle(AddText(trophyLines, "TrophiesText", 48));
    s->rankBar = MakeHandle(AddRankBar(trophyLines));
    // A sibling of the rank and trophy lines, so it can be shown in their place by hiding those
    // two groups while the rank menu stays active.
    Text* disconnected = AddText(rank, "DiscoText", 40);
    disconnected->SetText("You were disconnected");
    s->discoText = MakeHandle(disconnected->gameObject());
    disconnected->gameObject()->SetActive(false);

    GameObject* stats = Node(object, "StatsMenu");
    s->statsMenu = MakeHandle(stats);
    s->kills = MakeHandle(AddText(stats, "Kills", 36));
    s->accuracy = MakeHandle(AddText(stats, "Accuracy", 36));
    s->bestWeap = MakeHandle(AddText(stats, "BestWeapon", 36));
    s->destruction = MakeHandle(AddText(stats, "Destruction", 36));
    s->time = MakeHandle(AddText(stats, "Time", 36));
    s->distance = MakeHandle(AddText(stats, "Distance", 36));

    GameObject* rewards = Node(object, "RewardsMenu");
    s->rewardsMenu = MakeHandle(rewards);
    s->bigTokenText = MakeHandle(AddText(rewards, "BigTokenText", 44));
    s->smallTokenText = MakeHandle(AddText(rewards, "SmallTokenText", 44));
    GameObject* cops = Node(rewards, "CopsSection");
    s->copsSection = MakeHandle(cops);
    s->smallTokenCopsBonusText = MakeHandle(AddText(cops, "SmallTokenCopsBonusText", 40));
    // Hidden separately from the rewards menu, so activating that menu does not reveal the cop
    // bonus; this section has to be activated as well.
    cops->SetActive(false);

    // The two buttons are parented to the screen itself and not to the rewards menu, so they can
    // appear on their own.
    Engine::Handle<HUDManager> held(&hud);
    s->playAgainButton = MakeHandle(AddButton(object, "PlayAgainButton", [held] {
                                        if (HUDManager* h = held.Get()) h->RestartGame();
                                    })->gameObject());
    s->quitButton = MakeHandle(AddButton(object, "QuitButton", [held] {
                                   if (HUDManager* h = held.Get()) h->ReturnHome();
                               })->gameObject());
    // Runs after the six handles are assigned, because each is dereferenced without a check. The
    // groups are hidden one by one while the screen object stays active, which lets them be
    // revealed separately.
    for (const Engine::Handle<GameObject>* group : {&s->characterMenu, &s->rankMenu, &s->statsMenu, &s->rewardsMenu,
                                                    &s->playAgainButton, &s->quitButton})
        group->Get()->SetActive(false);
    for (const Engine::Handle<GameObject>* header : {&s->gameOverGroup, &s->victoryGroup}) header->Get()->SetActive(false);

    GameObject* unlock = Node(object, "PopupUnlockReward");
    auto* popUp = unlock->AddComponent<PopupUnlockReward>();
    popUp->title = MakeHandle(AddText(unlock, "Title", 48));
    popUp->description = MakeHandle(AddText(unlock, "Description", 36));
    popUp->rewardIcon = MakeHandle(AddPicture(unlock, "RewardIcon"));
    unlock->SetActive(false);
}

}  // namespace

// Returns a raw pointer to the component on the new "HUD" object; the object, not the caller,
// holds the component. Passing null for the style selects the default values.
HUDManager* HUDLayout::Build(const HUDStyleValues* style) {
    const HUDStyleValues defaults;
    // Both branches are const lvalues of the same type, so this binds to the caller's style or to
    // the local defaults without a copy. The defaults die when Build returns, so the builders must
    // copy what they need.
    const HUDStyleValues& s = style != nullptr ? *style : defaults;
    GameObject* object = GameObject::Create("HUD");
    auto* hud = object->AddComponent<HUDManager>();
    Engine::Handle<HUDManager> held(hud);

    Engine::LayoutSurface* connection = Root(object, "ConnectionRoot");
    hud->connectionRoot = MakeHandle(connection);
    GameObject* c = connection->gameObject();
    hud->statusText = MakeHandle(AddText(c, "StatusText", 44));
    hud->playerCountText = MakeHandle(AddText(c, "PlayerCountText", 40));
    hud->gameVersionText = MakeHandle(AddText(c, "GameVersionText", 24));
    hud->countDownText = MakeHandle(AddText(c, "CountDownText", 60));
    hud->launchGameBtn = MakeHandle(AddButton(c, "LaunchGameBtn", [held] {
                               if (HUDManager* h = held.Get()) h->LaunchGame();
                           })->gameObject());
    hud->cancelMMBtn = MakeHandle(AddButton(c, "CancelMMBtn", [held] {
                             if (HUDManager* h = held.Get()) h->CancelMatchmaking();
                         })->gameObject());
    // The launch and cancel buttons and the countdown start inactive, separately from their root.
    // Enabling the connection root shows the status, player count and version texts but not these
    // three.
    for (const Engine::Handle<GameObject>* hidden : {&hud->launchGameBtn, &hud->cancelMMBtn}) hidden->Get()->SetActive(false);
    hud->countDownText.Get()->gameObject()->SetActive(false);

    Engine::LayoutSurface* inMatch = Root(object, "GameplayRoot");
    hud->gameplayRoot = MakeHandle(inMatch);
    // Fills hud->gameplay in place. It has to finish before PadLayout::Build, which is given the
    // same structure and the HUD object.
    BuildPanel(hud->gameplay, inMatch->gameObject(), s, *hud);
    PadLayout::Build(*object, hud->gameplay);

    hud->gameOverRoot = MakeHandle(Root(object, "GameOverRoot"));
    BuildEndOfGame(hud->gameOverRoot.Get()->gameObject(), s, *hud);

    // The fade is a direct child of the HUD object and not of a screen root, so it keeps working
    // while the roots are disabled. It does not block raycasts, so the black image does not stop
    // input from reaching the screens.
    auto* fade = Node(object, "Fade")->AddComponent<Engine::UI::FadeGroup>();
    fade->gameObject()->AddComponent<Image>()->SetColor(Engine::Color::black());
    fade->SetBlocksRaycasts(false);
    hud->fade = MakeHandle(fade);

    // Disables the surfaces, not their objects, so the active states set during building are kept.
    // A screen is shown by enabling its root, and parts hidden above stay hidden until they are
    // activated themselves.
    for (Engine::LayoutSurface* root : {connection, inMatch, hud->gameOverRoot.Get()}) root->SetEnabled(false);
    return hud;
}

}  // namespace Game
