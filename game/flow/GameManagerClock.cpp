// The match clock as the simulation reports it: the timers asset and the in-match panel
// follow it (with the banner of the last 30 seconds once a match), and the in-match logs go
// out by match time.

#include <cmath>

#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/sim/Runner.h"
#include "sim/state/Frame.h"
#include "sim/systems/data/TimersData.h"

namespace Game {

namespace {

// The simulation's match length in seconds, from the current frame; none without a match.
std::optional<float> SimulationGameDuration() {
    const Lockstep::Runner* runner = Lockstep::Runner::Default();
    const auto* frame = runner != nullptr ? static_cast<const Match::Frame*>(runner->CurrentFrame()) : nullptr;
    const Match::TimersData* timers = frame != nullptr ? frame->Global()->timersData(*frame) : nullptr;
    if (timers == nullptr) return std::nullopt;
    return static_cast<float>(timers->gameDuration.ToDoubleForDisplay());
}

}  // namespace

void GameManager::OnTimerChanged(const Match::EventOnTimerChanged& event) {
    const std::int32_t timerLeft = event.timerLeft();
    if (TimersDataAsset* timers = TimersDataAsset::Instance()) timers->currentGameTimer = static_cast<float>(timerLeft);
    if (HUDManager* hud = HUDManager::Instance()) {
        GameplayUI& panel = hud->gameplay;
        panel.UpdateTimer(timerLeft, panel.timer.Get());
        if (timerLeft <= LastSecondsShown && !panel.GetTimerInfosDisplayed()) {
            panel.DisplayBigInfo(LastSecondsBanner, false, nullptr, LastSecondsBannerSeconds, panel.inmateColor);
            panel.UpdateTimerInfosDisplayed(true);
        }
    }
    if (!UserData::canLogInGame()) return;
    const std::optional<float> duration = SimulationGameDuration();
    if (!duration.has_value()) return;
    const float elapsed = *duration - static_cast<float>(timerLeft);
    if (elapsed > timeBetweenIngameLogs + lastLogSent) {
        lastLogSent = timeBetweenIngameLogs * std::floor(elapsed / timeBetweenIngameLogs);
        FTUELogDuringGame(lastLogSent);
    }
    if (!otherNeededLogs.empty() && elapsed > otherNeededLogs.front()) {
        FTUELogDuringGame(otherNeededLogs.front());
        otherNeededLogs.erase(otherNeededLogs.begin());
    }
}

}  // namespace Game
