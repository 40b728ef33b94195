// The end of the local player's match: which game-over events are ours, the revive offer,
// and the sequences that lead into GAME_OVER.

#include "game/flow/GameManager.h"

#include "core/Log.h"
#include "framework/script/ScriptUtils.h"
#include "game/flow/GameConfigAsset.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/CameraRig.h"
#include "game/common/ExitPanel.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Waits.h"
#include "platform/sim/Runner.h"
#include "sim/state/Frame.h"
#include "sim/systems/data/TimersData.h"

namespace Game {

namespace {

// The seconds the timers asset says are left in the match; 0 without the asset.
float SecondsLeft() {
    // The clock is a copy that GameManager::OnTimerChanged writes in whole seconds, so the tests
    // below compare against the last timer event, not a running value.
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    return timers != nullptr ? timers->currentGameTimer : 0.0f;
}

// The pointer to member lets each sequence name the duration it waits for, with one null check
// shared between them. Without the asset the wait is 0 and the sequence goes on to its next step.
float GameOverTimerOr(float TimersDataAsset::*field) {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    return timers != nullptr ? timers->*field : 0.0f;
}

// The length of the clip of the panel's animation; 0 without a panel or an animation.
float ClipLengthOf(Engine::GameObject* panel) {
    const Engine::Animation* animation = panel != nullptr ? panel->GetComponent<Engine::Animation>() : nullptr;
    return animation != nullptr ? animation->clipLength() : 0.0f;
}

// Does nothing when no exit panel is current, so the end sequences can call it without a check of
// their own.
void StartExitEndAnimation() {
    if (IExitPanel* panel = IExitPanel::current()) panel->StartEndAnimation();
}

void StartHelicopterEndAnimation(bool victory) {
    if (IHelicopterCamera* camera = IHelicopterCamera::current()) camera->StartEndAnimation(victory);
}

void SwitchToHelicopter() {
    if (ICameraRig* rig = ICameraRig::current()) rig->SwitchCamera(true);
}

}  // namespace

// Filters the event down to a local player's actor, then stores the revive limit and the game-over
// information before handing on. OnLocalGameOver and OffersRevive read both from the members, so
// the two assignments must come before the call.
void GameManager::OnGameOver(const Match::EventOnGameOver& event) {
    const Match::GameOverInformation information = event.information();
    Lockstep::Runner* runner = Lockstep::Runner::Default();
    auto* frame = runner != nullptr ? const_cast<Match::Frame*>(static_cast<const Match::Frame*>(runner->PredictedFrame()))
                                    : nullptr;
    // The type is tested first because the conversion to an actor reference only makes sense for
    // an actor entity. An event dropped here or just below leaves gameOverInfo as it was.
    if (frame == nullptr || information.winner.Type() != Match::EntityTypes::Actor) return;
    const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(information.winner));
    // Every client hears every player's game over: only our own players' count here.
    if (actor == nullptr || !runner->IsLocal(actor->Fields.player.Player())) return;
    const Match::TimersData* simulationTimers = frame->Global()->timersData(*frame);
    // Without the simulation's timers the limit is 0, so time alone rules out a revive only once
    // the clock has run out.
    _reviveLimitSeconds =
        simulationTimers != nullptr ? static_cast<float>(simulationTimers->reviveCopPanelTimer.ToDoubleForDisplay()) : 0.0f;
    gameOverInfo = information;
    OnLocalGameOver(actor->Fields.actorType);
}

// Picks one ending, in a fixed order: revive offer, win, time-out, death. The offer comes first
// because it must return before any path that ends in game over.
void GameManager::OnLocalGameOver(Match::ACTOR_TYPE actorType) {
    HUDManager* hud = HUDManager::Instance();
    if (hud != nullptr) hud->gameplay.HideAllInteractables();
    if (OffersRevive(actorType)) {
        UserData::EOGinfo.totalInmate = gameOverInfo.inmateTotal;
        // The dead inmate places just behind the survivors: with 4 still alive the rank is 5.
        // UpdateEOGInfos keeps a rank that is not 0, so this one stands even if the match later
        // ends differently for the player.
        UserData::EOGinfo.rank = gameOverInfo.inmateSurviving + 1;
        if (hud != nullptr) hud->gameplay.OpenPanelCopRevive();
        return;
    }
    const bool cop = actorType == Match::ACTOR_TYPE::COP;
    if (gameOverInfo.isWin) {
        if (cop)
            ShowCopsVictory();
        else
            StartCoroutine(AnimVictory());
        return;
    }
    // A cop's time-out ends as an inmate's does.
    if (SecondsLeft() <= 0)
        StartCoroutine(ShowGameOverChopperLeft(actorType, GAMESTATES_INFO::TIME_EXPIRED));
    else
        SetGameOver(cop ? GAMESTATES_INFO::COP_DIED : GAMESTATES_INFO::DIED);
}

// The cheap tests on the stored information come first, then the configuration, the clock and the
// exits. A missing manager, configuration or level refuses the offer.
bool GameManager::OffersRevive(Match::ACTOR_TYPE actorType) const {
    if (actorType != Match::ACTOR_TYPE::INMATE || gameOverInfo.inmateSurviving <= 0 || gameOverInfo.isWin) return false;
    const LockstepManager* lockstep = LockstepManager::Instance();
    const GameConfigAsset* config = lockstep != nullptr ? lockstep->currentGameConfig() : nullptr;
    if (config == nullptr || !config->localPlayerRespawnAsCop) return false;
    // The limit itself is too late: with a limit of 30, an offer needs at least 31 on the
    // whole-second clock.
    if (SecondsLeft() <= _reviveLimitSeconds) return false;
    const LevelManagerLockstep* level = LevelManagerLockstep::Instance();
    // At least one exit place must still be free. With 3 places, 2 escapes allow the offer and 3
    // refuse it.
    return gameOverInfo.escapeNumber < (level != nullptr ? level->GetExitPlacesNumber() : 0);
}

void GameManager::ShowCopsVictory() {
    HUDManager* hud = HUDManager::Instance();
    Engine::GameObject* panel = hud != nullptr ? hud->gameplay.copsVictoryPanel.Get() : nullptr;
    if (panel != nullptr) {
        panel->SetActive(true);
        if (auto* animation = panel->GetComponent<Engine::Animation>()) animation->Play();
    }
    // The state changes once the panel's clip has had time to play; without a panel or an
    // animation the delay is 0. The callback captures nothing, so it does not depend on this
    // object or the panel still existing.
    QuorScript::ScriptUtils::CallDelayed(ClipLengthOf(panel), [] { SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::COP_VICTORY); });
}

// With the goldEscape option the player stays in the match after the animation, until an end
// condition holds; otherwise the helicopter sequence plays once. Both branches finish in the same
// SetGameOver.
Engine::Routine GameManager::AnimVictory() {
    if (Options::Instance()->simulationCheats.goldEscape) {
        co_await Engine::WaitForSeconds(GameOverTimerOr(&TimersDataAsset::animationEscapeDuration));
        // The escape of the money mode ends with the match: the clock, the places or the
        // inmates run out.
        while (true) {
            // The panel is looked up again on each pass, since it may change during the wait. An
            // unknown number of places does not end the loop; the clock and the inmate counts
            // still can.
            const IExitPanel* panel = IExitPanel::current();
            const std::optional<std::int32_t> places = panel != nullptr ? panel->ExitPlacesLeft() : std::nullopt;
            const EndOfGameInfo& record = UserData::EOGinfo;
            if (SecondsLeft() <= 0 || (places.has_value() && *places <= 0) || record.inmateAI + record.inmatePlayer < 1)
                break;
            // The conditions are polled, so the end can come up to one interval after the
            // condition is met.
            co_await Engine::WaitForSeconds(EscapeCheckInterval);
        }
    } else {
        StartExitEndAnimation();
        SwitchToHelicopter();
        StartHelicopterEndAnimation(true);
        co_await Engine::WaitForSeconds(GameOverTimerOr(&TimersDataAsset::animationEscapeDurationNoGold));
    }
    SetGameOver(GAMESTATES_INFO::VICTORY);
}

// The two waits run one after the other: first the panel's clip, then, after the switch to the
// helicopter camera, the escape animation. SetGameOver comes last so that neither is cut short.
Engine::Routine GameManager::ShowGameOverChopperLeft(Match::ACTOR_TYPE actorType, GAMESTATES_INFO info) {
    StartExitEndAnimation();
    HUDManager* hud = HUDManager::Instance();
    if (hud != nullptr) hud->gameplay.OpenPanelGameOverChopperLeft(actorType);
    StartHelicopterEndAnimation(false);
    hud = HUDManager::Instance();
    co_await Engine::WaitForSeconds(ClipLengthOf(hud != nullptr ? hud->gameplay.gameOverChopperLeftPanel.Get() : nullptr));
    SwitchToHelicopter();
    co_await Engine::WaitForSeconds(GameOverTimerOr(&TimersDataAsset::animationEscapeDurationNoGold));
    SetGameOver(info);
}

}  // namespace Game
