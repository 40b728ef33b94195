/*
 * Turns simulation events about the level's exits into calls on the escape panel, the gameplay
 * phase and the heads-up display. Update subscribes on the first frame, the handlers run as events
 * arrive, and OnDestroy ends them. Handlers that need the panel ask ExitInfo::Level() at each
 * event and leave it alone when there is none. Between events a view keeps just its subscriptions,
 * so the banner's once-only state lives in the display.
 */
#include "game/views/ExitView.h"

#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "game/views/ExitInfo.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Runtime.h"

namespace Game {

namespace {

// A default EntityRef stands for "no actor" in an event.
bool IsActor(const Match::EntityRef& actor) { return !(actor == Match::EntityRef{}); }

}  // namespace

// Null both without an asset and with an asset that has no settings. The asset keeps ownership, so
// callers must not delete the result.
const Match::ExitData* ExitView::Settings() const {
    const ExitDataAsset* data = exitData.Get();
    return data != nullptr ? data->Settings.get() : nullptr;
}

// Views without settings are skipped, so a position in the result is no exit index: three views
// with one lacking data give two entries.
std::vector<const Match::ExitData*> ExitView::LevelSettings() {
    std::vector<const Match::ExitData*> settings;
    for (const ExitView* view : Engine::FindObjectsOfType<ExitView>())
        if (const Match::ExitData* data = view->Settings()) settings.push_back(data);
    return settings;
}

void ExitView::Update() {
    if (_subscribed) return;
    // Set before subscribing and never reset, so later frames add no second set of handlers.
    _subscribed = true;
    _subscriptions.Add(this, &ExitView::OnSetExit);
    _subscriptions.Add(this, &ExitView::OnChopperTimerChanged);
    _subscriptions.Add(this, &ExitView::OnEmergencyModeActivated);
    _subscriptions.Add(this, &ExitView::OnChopperAvailable);
    _subscriptions.Add(this, &ExitView::OnPlayerGetMoneyForExit);
    _subscriptions.Add(this, &ExitView::OnExitTriggerEnter);
    _subscriptions.Add(this, &ExitView::OnPlayerExit);
    _subscriptions.Add(this, &ExitView::OnExitTriggerExit);
    _subscriptions.Add(this, &ExitView::OnActorDied);
}

void ExitView::OnDestroy() {
    // The handlers are bound to this object, so none may stay registered once it is gone.
    _subscriptions.Clear();
}

void ExitView::OnSetExit(const Match::EventOnExitSet& e) {
    if (!IsOwn(e.exit())) return;
    ExitInfo* panel = ExitInfo::Level();
    Match::Frame* frame = ViewFrame();
    // IsOwn compares the index alone, and an entity of another type can have the same one; the
    // type is checked before the reference is turned into an exit reference.
    if (panel == nullptr || frame == nullptr || e.exit()._type != Match::EntityTypes::Exit) return;
    if (const Match::Exit* exit = frame->GetExit(Match::EntityRefExit(e.exit()))) panel->SetExitInfos(transform(), *exit, e.room());
}

void ExitView::OnChopperTimerChanged(const Match::EventOnChopperTimerChanged& e) {
    if (TimersDataAsset* timers = TimersDataAsset::Instance()) timers->currentChopperTimer = static_cast<float>(e.timer());
    GameplayUI& display = HUDManager::Instance()->gameplay;
    if (Engine::UI::Text* clock = display.chopperTimer.Get())
        clock->SetText(TimersDataAsset::GetTimerFormat(static_cast<float>(e.timer())));
    // The clock above is updated at every event, the banner is not: 10 stops here, 9 goes on, and
    // 8 finds the flag already set. With several exit views, the first one to handle the event
    // sets the flag and the others stop here.
    if (e.timer() > NearArrivalSeconds || display.GetChopperTimerInfosDisplayed()) return;
    display.DisplayBigInfo(NearArrivalText, true, display.pilotIcon.Get(), NearArrivalDuration, display.inmateColor);
    if (Engine::UI::Text* clock = display.chopperTimer.Get()) clock->SetOutlineColor(display.emergencyColor);
    if (Engine::UI::Image* icon = display.bgChopperIcon.Get()) icon->SetColor(display.emergencyColor);
    display.UpdateChopperTimerInfosDisplayed(true);
}

void ExitView::OnEmergencyModeActivated(const Match::EventOnEmergencyModeActivated& e) {
    if (IsOwn(e.exit())) GameManager::SetGameplayState(GAMEPLAY_STATES::CHOPPER_CALLED);
}

void ExitView::OnChopperAvailable(const Match::EventOnChopperAvailable& e) {
    if (!IsOwn(e.exit())) return;
    if (ExitInfo* panel = ExitInfo::Level()) panel->StartChopperGoDownRoutine();
    // The phase changes even when there is no panel to run the descent.
    GameManager::SetGameplayState(GAMEPLAY_STATES::UNLOCK_ESCAPE);
}

void ExitView::OnPlayerGetMoneyForExit(const Match::EventOnPlayerGetMoneyForExit& e) {
    if (!IsOwn(e.exit())) return;
    if (ExitInfo* panel = ExitInfo::Level()) panel->StartAnimExitPoint(e.exit(), e.actor());
}

void ExitView::OnExitTriggerEnter(const Match::EventOnExitTriggerEnter& e) {
    if (IsOwn(e.exit()) && IsActor(e.actor()) && ExitInfo::IsLocalActor(e.actor())) UserData::EOGinfo.wentToRescueZone = true;
}

void ExitView::OnPlayerExit(const Match::EventOnPlayerExit& e) {
    if (!IsOwn(e.exit()) || !IsActor(e.actor())) return;
    if (ExitInfo* panel = ExitInfo::Level()) panel->PlayerExitInfo(e.exit(), e.actor());
}

void ExitView::OnExitTriggerExit(const Match::EventOnExitTriggerExit& e) {
    if (!IsOwn(e.exit()) || !IsActor(e.actor()) || !ExitInfo::IsLocalActor(e.actor())) return;
    if (ExitInfo* panel = ExitInfo::Level()) panel->CancelGather();
}

void ExitView::OnActorDied(const Match::EventOnActorDied& e) {
    // A death names no exit, so there is no own-exit test; the panel must be tested before its
    // picker is read.
    ExitInfo* panel = ExitInfo::Level();
    if (panel != nullptr && e.dmg().target == panel->picker) panel->CancelGather();
}

}  // namespace Game
