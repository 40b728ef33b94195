/*
 * Presents the active exit through a match. SetExitInfos prepares the price, the ladders and the
 * helicopter's start point, Update flies the helicopter in and fills the gather bar, and a
 * coroutine lands it and starts the wind effect. FlyIn depends on the gameplay phase and Gather on
 * picker, so Update can call both every time and they do nothing outside their turn. Exit
 * references are resolved anew in the current frame, while places, times and room are kept between
 * calls. PlayerExitInfo also moves the gameplay phase on after the first escape.
 */
#include "game/views/ExitInfo.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "game/views/ViewFrame.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/engine/ui/RichText.h"
#include "platform/sim_engine/FloatToFP.h"

namespace Game {

namespace {

const Match::ExitData* DataOf(const Match::Exit& exit) {
    Match::Frame* frame = ViewFrame();
    return frame != nullptr ? exit.Fields.exitData(*frame) : nullptr;
}

Match::Exit* ExitOf(const Match::EntityRef& exit) {
    Match::Frame* frame = ViewFrame();
    // The type is checked before the reference is converted to an exit reference. The record
    // returned belongs to the frame, and the callers use it within their own call only.
    if (frame == nullptr || exit._type != Match::EntityTypes::Exit) return nullptr;
    return frame->GetExit(Match::EntityRefExit(exit));
}

void PilotBanner(const std::string& text) {
    GameplayUI& panel = HUDManager::Instance()->gameplay;
    panel.DisplayBigInfo(text, true, panel.pilotIcon.Get(), ExitInfo::BannerDuration, panel.inmateColor);
}

}  // namespace

ExitInfo* ExitInfo::Level() {
    LevelManagerLockstep* level = LevelManagerLockstep::Instance();
    Engine::GameObject* object = level != nullptr ? level->exitInfo.Get() : nullptr;
    return object != nullptr ? object->GetComponent<ExitInfo>() : nullptr;
}

bool ExitInfo::IsLocalActor(const Match::EntityRef& actor) {
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr || actor._type != Match::EntityTypes::Actor) return false;
    const Match::Actor* record = frame->GetActor(Match::EntityRefActor(actor));
    return record != nullptr && ViewIsLocalPlayer(*record);
}

// ---- Lifecycle ----

void ExitInfo::Awake() {
    const Engine::Handle<ExitInfo> self(this);
    IExitPanel::current.Register([self]() -> IExitPanel* { return self.Get(); });
}

void ExitInfo::OnDestroy() {
    if (_subscribed) GameManager::onGameStateChanged().Remove(_onGameState);
    // Only the registered panel unregisters (the next level's may have taken over).
    if (IExitPanel::current() == this) IExitPanel::current.Reset();
}

void ExitInfo::Update() {
    // Subscribing waits for the first Update, so OnDestroy removes the handler only when this flag
    // says one was added.
    if (!_subscribed) {
        _subscribed = true;
        _onGameState =
            GameManager::onGameStateChanged().Add([this](GAMESTATES state, GAMESTATES_INFO) { OnGameStateChanged(state); });
    }
    const float deltaTime = Engine::Time::deltaTime();
    FlyIn(deltaTime);
    Gather(deltaTime);
}

void ExitInfo::OnGameStateChanged(GAMESTATES state) {
    // A game that ends before the landing has no wind effect yet, hence the test of the id.
    if (state == GAMESTATES::GAME_OVER && FXRecyclingID != NoRecyclingId) RecycleChopperFX();
}

// ---- The exit ----

void ExitInfo::SetExitInfos(const Engine::Transform* exitPoint, const Match::Exit& exit, const Match::RoomData* room) {
    t = 0;
    Engine::Vector2 offset = Engine::Random::insideUnitCircle();
    const float length = offset.magnitude();
    // The random point gives only a direction; scaling puts it on the circle of radius
    // distanceChopperExit. With 60, (0.3, 0.4) has length 0.5 and becomes (36, 48). A zero length
    // has no direction and would divide by zero, so it falls back to the x axis.
    offset = length > 0 ? Engine::Vector2(offset.x / length * distanceChopperExit, offset.y / length * distanceChopperExit)
                        : Engine::Vector2(distanceChopperExit, 0);
    if (exitPoint != nullptr) transform()->SetLocalPosition(exitPoint->localPosition());
    startPos = Engine::Vector3(offset.x, chopperYPosFly, offset.y);
    if (Engine::GameObject* model = chopper.Get()) model->transform()->SetLocalPosition(startPos);
    if (Engine::GameObject* panel = exitInfos.Get()) panel->SetActive(Options::Instance()->simulationCheats.goldEscape);
    const Match::ExitData* data = DataOf(exit);
    if (Engine::UI::Text* price = exitPrice.Get(); price != nullptr && data != nullptr)
        price->SetText(std::to_string(data->moneyNeeded));
    _currentRoom = room;
    // Starting at the maximum matters: StartAnimExitPoint takes an equal count to mean that nobody
    // has escaped yet.
    exitPlaces = data != nullptr ? data->maxExitPlaces : 0;
    _exitSet = true;
    for (const auto& ladder : exitLadders)
        if (Engine::GameObject* object = ladder.Get()) object->SetActive(false);
    SetChopperLocalY(chopperYPosFly);
    timeToCollect = data != nullptr ? data->timeToUnlockExit : Lockstep::FP{};
}

void ExitInfo::SetChopperLocalY(float y) {
    Engine::GameObject* model = chopper.Get();
    if (model == nullptr) return;
    Engine::Vector3 position = model->transform()->localPosition();
    position.y = y;
    model->transform()->SetLocalPosition(position);
}

void ExitInfo::FlyIn(float deltaTime) {
    if (GameManager::GameplayState() != GAMEPLAY_STATES::CHOPPER_CALLED) return;
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    const float duration = timers != nullptr && timers->Settings ? ViewFloat(timers->Settings->chopperComingDurationNoGold) : 0;
    // The progress is a share of the flight: 0.02 s of a 10 s flight adds 0.002. Without a
    // positive duration it grows by 1 and the helicopter is over the exit at once.
    t += duration > 0 ? deltaTime / duration : 1;
    if (Engine::GameObject* model = chopper.Get())
        model->transform()->SetLocalPosition(
            Engine::Vector3::Lerp(startPos, Engine::Vector3(0, chopperYPosFly, 0), std::clamp(t, 0.0f, 1.0f)));
}

// ---- The helicopter's descent ----

void ExitInfo::StartChopperGoDownRoutine() {
    // Puts the helicopter over the exit even if the fly-in was cut short. The phase must have left
    // CHOPPER_CALLED by then, or FlyIn would write the flying height again on each Update.
    if (Engine::GameObject* model = chopper.Get()) model->transform()->SetLocalPosition(Engine::Vector3(0, chopperYPosFly, 0));
    StartCoroutine(GoDown());
}

Engine::Routine ExitInfo::GoDown() {
    float s = 0;
    do {
        s += Engine::Time::deltaTime();
        const float x = std::clamp(s / DescentDuration, 0.0f, 1.0f);
        // The curve eases both ends: from height 10 to 2, x = 0.25 gives 0.15625 and a height of
        // 8.75. Since x is clamped to 1, the last pass ends on chopperYPosCalled.
        SetChopperLocalY(chopperYPosFly + (chopperYPosCalled - chopperYPosFly) * (x * x * (3 - 2 * x)));
        co_await Engine::NextFrame{};
    } while (s < DescentDuration);
    if (FXManager* effects = FXManager::Instance()) {
        const Engine::Vector3 at = transform()->position();
        // The first of the returned pair is the id that RecycleChopperFX needs to give the effect
        // back.
        FXRecyclingID = effects->CloneFX(chopperFX, Engine::Vector3(at.x, WindHeight, at.z), transform()->up(), WindDuration).first;
    }
    co_await Engine::NextFrame{};
}

void ExitInfo::RecycleChopperFX() {
    if (FXManager* effects = FXManager::Instance()) effects->ManualRecycle(FXRecyclingID);
}

void ExitInfo::StartEndAnimation() {
    if (Engine::GameObject* model = chopper.Get())
        if (auto* animation = model->GetComponent<Engine::Animation>()) animation->Play();
    RecycleChopperFX();
}

// ---- Gathering and escapes ----

void ExitInfo::StartAnimExitPoint(const Match::EntityRef& exit, const Match::EntityRef& actor) {
    const Match::Exit* record = ExitOf(exit);
    if (record == nullptr) return;
    // Updated before the local check, because the number escaping sets the speed of the local
    // player's bar whoever has just joined.
    _nbActorsOnExit = record->Fields.escapingInmatesNumber;
    if (!IsLocalActor(actor)) return;
    picker = actor;
    currentCollectTime = Lockstep::FP{};
    if (const Match::ExitData* data = DataOf(*record))
        timeToCollect = exitPlaces == data->maxExitPlaces ? data->timeToUnlockExit : data->timetoExitAfterFirstOne;
}

void ExitInfo::Gather(float deltaTime) {
    if (picker == Match::EntityRef{}) return;
    // Two inmates at the exit add 0.04 s for a 0.02 s frame, so a 5 s gathering fills the bar in
    // 2.5 s.
    currentCollectTime += Lockstep::FloatToFP(deltaTime) * _nbActorsOnExit;
    // A zero time, as SetExitInfos leaves when the exit has no data, would divide by zero; the bar
    // then stays as it is.
    if (Engine::UI::Image* bar = fill.Get(); bar != nullptr && timeToCollect > Lockstep::FP{})
        bar->SetFillAmount(ViewFloat(currentCollectTime / timeToCollect));
}

void ExitInfo::CancelGather() {
    picker = Match::EntityRef{};
    if (Engine::UI::Image* bar = fill.Get()) bar->SetFillAmount(0);
}

void ExitInfo::PlayerExitInfo(const Match::EntityRef& exit, const Match::EntityRef& actor) {
    const Match::Exit* record = ExitOf(exit);
    if (record == nullptr) return;
    _nbActorsOnExit = record->Fields.escapingInmatesNumber;
    // ExitOf gives a record only when there is a frame, so the pointer is not null below.
    Match::Frame* frame = ViewFrame();
    const Match::Actor* escaped =
        actor._type == Match::EntityTypes::Actor ? frame->GetActor(Match::EntityRefActor(actor)) : nullptr;
    // A player's own text: it shows as typed, never as markup of the banner.
    const std::string name =
        escaped != nullptr ? Engine::UI::RichText::Escape(GameManager::GetActorNicknameAsString(escaped->Fields)) : "";
    // Stored before the HUD refresh, so that ExitPlacesLeft already answers with the new count.
    exitPlaces = record->Fields.currentExitPlaces;
    HUDManager::Instance()->gameplay.UpdateExitPlacesCount();
    const bool local = IsLocalActor(actor);
    // The first escape is the one seen in UNLOCK_ESCAPE: it announces the time left and changes
    // the phase, so later escapes take the other branch and announce the places. A local player's
    // escape changes the phase too, but shows no banner.
    if (GameManager::GameplayState() == GAMEPLAY_STATES::UNLOCK_ESCAPE) {
        if (!local) {
            const TimersDataAsset* timers = TimersDataAsset::Instance();
            const float left = timers != nullptr && timers->Settings ? ViewFloat(timers->Settings->timeAfterFirstEscape) : 0;
            PilotBanner(name + " escaped! Copter left in " + Base::FormatWith(Base::Culture::Invariant(), "{0}", {left}) +
                        "s.");
        }
        GameManager::SetGameplayState(GAMEPLAY_STATES::LAST_ESCAPES);
    } else if (!local) {
        PilotBanner(name + " escaped! Only " + std::to_string(record->Fields.currentExitPlaces) + " places left.");
    }
}

// ---- The game flow's side ----

void ExitInfo::SetExitInfoPos(float z) {
    Engine::GameObject* panel = exitInfos.Get();
    if (panel == nullptr) return;
    Engine::Vector3 position = panel->transform()->localPosition();
    position.z = z;
    panel->transform()->SetLocalPosition(position);
}

void ExitInfo::Show() { gameObject()->SetActive(true); }

Engine::Transform* ExitInfo::ExitPlace() {
    // An empty list is caught before front is called on it, which would be undefined; the result
    // is then null.
    Engine::GameObject* first = exitLadders.empty() ? nullptr : exitLadders.front().Get();
    return first != nullptr ? first->transform() : nullptr;
}

std::string ExitInfo::CurrentRoomName() const { return _currentRoom != nullptr ? _currentRoom->roomName : std::string(); }

}  // namespace Game
