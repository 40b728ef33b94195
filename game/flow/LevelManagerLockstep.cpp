/*
 * Links four simulation events to the match panel and to the end-of-game counts in UserData, and
 * prepares the level when it starts. Awake adds the handlers and starts StartUp, and OnDestroy
 * removes them by the ids that Awake kept. StartUp fills the exit list that the exit queries read,
 * so these answer 0 until it has done so.
 */
#include "game/flow/LevelManagerLockstep.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/Main.h"
#include "game/common/ExitPanel.h"
#include "game/common/LevelExits.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Waits.h"
#include "platform/sim_engine/MapData.h"
#include "sim/state/Events.h"

namespace Game {
namespace {

// The panel is fetched at each call, so HUDManager must have an instance whenever a token event is
// raised.
void Banner(const std::string& text) {
    GameplayUI& panel = HUDManager::Instance()->gameplay;
    panel.DisplayBigInfo(text, false, nullptr, LevelManagerLockstep::BannerDuration, panel.inmateColor);
}

}  // namespace

// An empty list and a null first entry both give 0, so a caller cannot tell a missing exit from a
// setting of 0.
std::int32_t LevelManagerLockstep::GetExitPlacesNumber() const {
    return !exits.empty() && exits.front() != nullptr ? exits.front()->maxExitPlaces : 0;
}

std::int32_t LevelManagerLockstep::GetExitMoney() const {
    return !exits.empty() && exits.front() != nullptr ? exits.front()->moneyNeeded : 0;
}

Engine::Transform* LevelManagerLockstep::GetExitPlace() const {
    IExitPanel* panel = IExitPanel::current();
    return panel != nullptr ? panel->ExitPlace() : nullptr;
}

void LevelManagerLockstep::Awake() {
    _tokenCollected = Match::EventOnTokenCollected::OnRaised.Add([](Match::EventOnTokenCollected& e) {
        // A remaining count of 0 or less gives the closing text; 3 gives "3 tokens remaining".
        Banner(e.tokenRemaining() < 1 ? std::string("All tokens are found")
                                      : std::to_string(e.tokenRemaining()) + " tokens remaining");
    });
    _tokenReleased =
        Match::EventOnTokenReleased::OnRaised.Add([](Match::EventOnTokenReleased&) { Banner("Some tokens were released!"); });
    _inmateNumber = Match::EventOnInmateNumberChanged::OnRaised.Add([](Match::EventOnInmateNumberChanged& e) {
        HUDManager::Instance()->gameplay.UpdateInmatesCount(e.inmateNumber());
        UserData::EOGinfo.inmatePlayer = e.playerInmateNumber();
        // The event carries the total and the players' share, and the AI count is the difference:
        // 10 inmates, 4 of them players, gives 6.
        UserData::EOGinfo.inmateAI = e.inmateNumber() - e.playerInmateNumber();
    });
    _copNumber = Match::EventOnCopNumberChanged::OnRaised.Add([](Match::EventOnCopNumberChanged& e) {
        HUDManager::Instance()->gameplay.UpdateCopCount(e.copNumber());
        UserData::EOGinfo.copPlayer = e.playerCopNumber();
        UserData::EOGinfo.copAI = e.copNumber() - e.playerCopNumber();
    });
    StartCoroutine(StartUp());
}

void LevelManagerLockstep::OnDestroy() {
    Match::EventOnTokenCollected::OnRaised.Remove(_tokenCollected);
    Match::EventOnTokenReleased::OnRaised.Remove(_tokenReleased);
    Match::EventOnInmateNumberChanged::OnRaised.Remove(_inmateNumber);
    Match::EventOnCopNumberChanged::OnRaised.Remove(_copNumber);
}

Engine::Routine LevelManagerLockstep::StartUp() {
    if (const Lockstep::MapData* mapData = Lockstep::MapData::Find()) {
        // SetupRuntimeConfig in LockstepManager does not write Map, so the guid set here is still
        // in place when a match is configured.
        if (LockstepManager* manager = LockstepManager::Instance()) manager->runtimeConfig.Map.Guid = mapData->MapGuid();
    }
    exits = LevelExits::settings();
    // The panel set on the level, else the one the level's presentation registered.
    if (!exitInfo) {
        if (IExitPanel* panel = IExitPanel::current()) exitInfo = Engine::Handle<Engine::GameObject>(panel->PanelObject());
    }
    if (Engine::GameObject* panel = exitInfo.Get()) panel->SetActive(false);
    // Only the change to MENU waits for the framework; the map, the exits and the panel are set
    // before it.
    co_await Main::EnsureFrameworkIsLoaded(true);
    co_await Engine::NextFrame{};
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
}

}  // namespace Game
