// The actor view's handlers of pickups, money, the win and the cops' call for help: what an
// inmate gathers and how he leaves. They drive the local player's display and count the
// match statistics in UserData::EOGinfo; the money handler is the one place that moves the
// game flow on (into CHOPPER_CALLED, with the goldEscape switch). Nothing here writes the
// simulation.
//
// The escape has two presentations. With goldEscape the winner's view walks to the exit's
// ladder and jumps (SetEscapePoint prepares it, the per-frame escape move plays it and, for
// the local player, switches to the helicopter camera once it has jumped). Without it the
// winner is attached to the helicopter at once and dances. Either way the view is hidden
// after the escape animation's time.
#include "game/views/ActorView.h"

#include "framework/util/EngineHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "game/views/CameraManager.h"
#include "game/views/ExitInfo.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Waits.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/RoomData.h"
#include "sim/systems/data/WeaponData.h"

namespace Game {

namespace {

GameplayUI& EscapeDisplay() { return HUDManager::Instance()->gameplay; }

bool EscapeGoldOn() { return Options::Instance()->simulationCheats.goldEscape; }

// The money of an actor as the display counts it: the integer part of the fixed-point value.
int32_t EscapeWhole(Lockstep::FP value) { return static_cast<int32_t>(value.RawValue >> 16); }

int32_t EscapePrice() {
    const LevelManagerLockstep* level = LevelManagerLockstep::Instance();
    return level != nullptr ? level->GetExitMoney() : 0;
}

constexpr float CopHelpBannerSeconds = 4;
constexpr float ExitTurnDegrees = 90;

}  // namespace

void ActorView::OnPickupCollected(const Match::EventOnPickupCollected& e) {
    if (!IsOwn(e.picker())) return;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* picker = Actor();
    if (frame == nullptr || picker == nullptr || !ViewIsLocalPlayer(*picker)) return;
    // In the first-time flow, whatever is picked first sends the arrow from the first loot box
    // on to the escape panel.
    if (LevelManagerLockstep* level = LevelManagerLockstep::Instance(); level != nullptr && UserData::isFTUE()) {
        Engine::GameObject* arrow = arrowChopper.Get();
        if (arrow != nullptr && arrow->activeSelf() && FTUEArrowTarget.Get() != nullptr &&
            FTUEArrowTarget.Get() == level->firstLootBoxToCatch.Get()) {
            arrow->SetActive(false);
            FTUEArrowTarget = level->exitInfo;
        }
    }
    const Match::PickupData* pickup = e.pickup();
    if (pickup == nullptr) return;
    GameplayUI& display = EscapeDisplay();
    switch (pickup->type) {
        case Match::PICKUP_TYPES::LOOTBOX:
            ++UserData::EOGinfo.lootBoxesOpened;
            break;
        case Match::PICKUP_TYPES::WEAPON:
            ++UserData::EOGinfo.weaponsPicked;
            break;
        case Match::PICKUP_TYPES::AMELIORATOR:
            if (AmelioratorButton* heal = display.healButton.Get()) heal->SetNumberText(picker->Fields.lifePackNumber);
            if (AmelioratorButton* shield = display.shieldButton.Get())
                shield->SetNumberText(picker->Fields.shieldPackNumber);
            break;
        case Match::PICKUP_TYPES::AMMUNITION: {
            ++UserData::EOGinfo.ammunitionCollected;
            display.ResetAmmoPanelTimer();
            if (!display.ammoPanelIsOpened) {
                display.StartMoveAmmoPanel(display.closeAmmoPanelAnchors, display.openAmmoPanelAnchors);
                display.ammoPanelIsOpened = true;
            }
            display.SetAmmo(picker->Ammunition.light, picker->Ammunition.medium, picker->Ammunition.heavy,
                            picker->Ammunition.special);
            // The current slot may be empty: then the magazine display keeps what it shows.
            const Match::Weapon* weapon = frame->GetWeapon(*picker->Fields.weapons(picker->Fields.currentWeaponIndex));
            const Match::WeaponData* data = weapon != nullptr ? weapon->Fields.weaponData(*frame) : nullptr;
            if (data != nullptr)
                display.SetWeaponAmmo(data->noAmmoBurn, weapon->Fields.ammoInMagazine, data->magazineSize,
                                      Match::ZudiduUtils::GetAmmoOfWeapon(*picker, *data), data->ammunitionType);
            SetInventoryText(*picker);
            break;
        }
        case Match::PICKUP_TYPES::MONEY:
        case Match::PICKUP_TYPES::TOKEN:
            break;
    }
}

void ActorView::OnActorMoneyChanged(const Match::EventOnActorMoneyChanged& e) {
    if (!IsOwn(e.actor())) return;
    const Match::Actor* actor = Actor();
    if (actor == nullptr) return;
    const int32_t money = EscapeWhole(actor->Properties.moneyCollected);
    const bool priceReached = EscapeGoldOn() && money >= EscapePrice();
    // Every device sees every actor's money: each calls the helicopter in that actor's view.
    if (priceReached && GameManager::GameplayState() == GAMEPLAY_STATES::COLLECT)
        GameManager::SetGameplayState(GAMEPLAY_STATES::CHOPPER_CALLED);
    if (!isLocal) return;
    const Match::Actor* again = Actor();
    if (again == nullptr) return;
    EscapeDisplay().UpdateInGameMoney(money, true, again->Fields.actorType == Match::ACTOR_TYPE::INMATE);
    UserData::EOGinfo.totalMoney += EscapeWhole(e.addedOrRemoved());
    const Engine::GameObject* arrow = arrowChopper.Get();
    if (priceReached && (arrow == nullptr || !arrow->activeSelf()) && UserData::Victories() == 0) SetArrowChopper();
}

void ActorView::OnActorWin(const Match::EventOnActorWin& e) {
    if (!IsOwn(e.actor())) return;
    const Match::Actor* actor = Actor();
    if (actor == nullptr || actor->Fields.actorType == Match::ACTOR_TYPE::COP || !actor->Fields.isEscaped) return;
    const bool inmate = actor->Fields.actorType == Match::ACTOR_TYPE::INMATE;
    win = true;
    if (EscapeGoldOn()) {
        SetEscapePoint();
    } else {
        if (isLocal) {
            EscapeDisplay().HideGameHUD();
            if (Lifebar* bar = lifebar.Get()) {
                bar->SetNickname(nickname);
                if (Engine::Transform* parent = bar->transform()->parent()) parent->gameObject()->SetActive(true);
                bar->ShowNickname();
            }
            if (Engine::GameObject* arrow = arrowChopper.Get()) arrow->SetActive(false);
        }
        DestroyEntityLink();
        const ExitInfo* exit = ExitInfo::Level();
        if (Engine::GameObject* chopper = exit != nullptr ? exit->chopper.Get() : nullptr)
            transform()->SetParent(chopper->transform(), true);
        if (Engine::GameObject* weapons = weaponContainer.Get()) weapons->SetActive(false);
        SetTrigger("Dance");
    }
    if (Engine::GameObject* arrow = arrowChopper.Get()) arrow->SetActive(false);
    if (inmate && gameObject()->activeInHierarchy())
        StartCoroutine(IOnActorWin());
    else
        gameObject()->SetActive(false);
}

void ActorView::DestroyEntityLink() {
    if (auto* link = gameObject()->GetComponent<Lockstep::EntityLink>()) Framework::EngineHelper::DestroySafely(link);
}

void ActorView::SetEscapePoint() {
    DestroyEntityLink();
    const LevelManagerLockstep* level = LevelManagerLockstep::Instance();
    Engine::Transform* exit = level != nullptr ? level->GetExitPlace() : nullptr;
    if (exit == nullptr) return;
    _escapeTarget = Engine::Handle<Engine::GameObject>(exit->gameObject());
    exit->gameObject()->SetActive(true);
    const Engine::Vector3 exitPos = exit->position();
    exit->SetRotation(Engine::Quaternion::LookRotation(transform()->position() - exitPos, Engine::Vector3{0, 1, 0}));
    Engine::Vector3 euler = exit->eulerAngles();
    euler.y += ExitTurnDegrees;
    exit->SetEulerAngles(euler);
    _escapeTargetPos = Engine::Vector3{exitPos.x, 0, exitPos.z};
    if (isLocal) EscapeDisplay().HideGameHUD();
}

Engine::Routine ActorView::IOnActorWin() {
    co_await Engine::WaitForSeconds(EscapeGoldOn()
                                        ? TimersDataAsset::ValueOr(&TimersDataAsset::animationEscapeDuration, 5)
                                        : TimersDataAsset::ValueOr(&TimersDataAsset::animationEscapeDurationNoGold, 8));
    gameObject()->SetActive(false);
}

void ActorView::SwitchToChopperCamera() {
    if (!CameraManager::Exists()) return;
    const ExitInfo* exit = ExitInfo::Level();
    CameraManager::Instance()->SwitchCamera(exit != nullptr ? exit->defaultChopperCam.Get() : nullptr);
}

void ActorView::OnCopGetHelp(const Match::EventOnCopGetHelp& e) {
    if (!IsOwn(e.actor()) || !isLocal) return;
    const Match::RoomData* room = e.room();
    GameplayUI& display = EscapeDisplay();
    display.DisplayBigInfo("Inmate spotted in " + (room != nullptr ? room->roomName : std::string()), false, nullptr,
                           CopHelpBannerSeconds, display.copColor);
}

}  // namespace Game
