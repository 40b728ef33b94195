// The display's connection and matchmaking texts, with the simulated count of found players.

#include <algorithm>
#include <string>

#include "game/flow/GameConfigAsset.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Random.h"
#include "platform/rooms/Room.h"

namespace Game {
namespace {

// An unset handle is skipped, which lets a display without a layout run through the same code.
void ShowConnectionObject(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowText(const Engine::Handle<Engine::UI::Text>& label, bool shown) {
    if (Engine::UI::Text* t = label.Get()) t->gameObject()->SetActive(shown);
}

LockstepManager* Lockstep() { return LockstepManager::Instance(); }

}  // namespace

// Shared by the states outside a room: the launch button and the countdown are hidden in each of
// them, and only the cancel button differs. IN_ROOM does not come through here, because it is the
// state that shows these controls.
void HUDManager::HideLaunchControls(bool showCancel) {
    ShowConnectionObject(launchGameBtn, false);
    ShowText(countDownText, false);
    ShowConnectionObject(cancelMMBtn, showCancel);
}

void HUDManager::OnConnectionStateChanged(CONNECTION_STATE state, CONNECTION_STATE_INFO info) {
    LockstepManager* lockstep = Lockstep();
    // Written again on each connection change, so the label follows a manager that appears later;
    // without one it is blank.
    if (Engine::UI::Text* version = gameVersionText.Get()) version->SetText(lockstep != nullptr ? lockstep->gameVersion : "");
    // The cancel button is never offered in the first-time flow.
    const bool cancellable = !UserData::isFTUE();
    switch (state) {
        case CONNECTION_STATE::NONE:
            HideLaunchControls(false);
            UpdatePlayersTexts("", false);
            break;
        case CONNECTION_STATE::DISCONNECTED:
            HideLaunchControls(cancellable);
            UpdatePlayersTexts(info == CONNECTION_STATE_INFO::UNABLE_TO_CONNECT
                                   ? "UNABLE TO CONNECT\nPlease check your internet connection"
                                   : "DISCONNECTED",
                               false);
            break;
        case CONNECTION_STATE::RECONNECTING_TO_GAME:
            HideLaunchControls(cancellable);
            UpdatePlayersTexts("RECONNECTING TO PREVIOUS GAME...", false);
            break;
        case CONNECTION_STATE::CONNECTING_TO_SERVER:
            HideLaunchControls(cancellable);
            UpdatePlayersTexts(info == CONNECTION_STATE_INFO::RETRYING_TO_CONNECT ? "RETRYING TO CONNECT..." : "CONNECTING...",
                               false);
            break;
        case CONNECTION_STATE::CONNECTED_TO_LOBBY:
            HideLaunchControls(cancellable);
            UpdatePlayersTexts("ONLINE", false);
            break;
        case CONNECTION_STATE::JOIN_RANDOM_ROOM:
            HideLaunchControls(cancellable);
            UpdatePlayersTexts("JOINING ROOM", false);
            break;
        // UpdateConnectionBtn only shows controls and hides none, so it relies on an earlier state
        // having gone through HideLaunchControls.
        case CONNECTION_STATE::IN_ROOM:
            UpdateConnectionBtn();
            UpdatePlayersTexts(WaitingForPlayers, true);
            ShowConnectionObject(cancelMMBtn, cancellable);
            break;
        // Other states leave the texts and buttons as the previous state set them.
        default:
            break;
    }
}

void HUDManager::UpdatePlayersTexts(const std::string& status, bool updateCount) {
    if (Engine::UI::Text* label = statusText.Get()) label->SetText(status);
    Engine::UI::Text* count = playerCountText.Get();
    if (count == nullptr) return;
    // The status line is already written at this point; only the count line is blanked, and in the
    // first-time flow it stays blank even when a count is asked for.
    if (!updateCount || UserData::isFTUE()) {
        count->SetText("");
        return;
    }
    LockstepManager* lockstep = Lockstep();
    const Rooms::Room* room = lockstep != nullptr ? lockstep->Network().CurrentRoom() : nullptr;
    // The larger of the simulated and the real count is shown, so real players are never
    // under-reported. With 3 simulated and 1 in the room it reads 3; with 5 in the room it reads
    // 5.
    const int found = std::max(fakeCounter, room != nullptr ? static_cast<int>(room->PlayerCount()) : 0);
    const GameConfigAsset* config = lockstep != nullptr ? lockstep->currentGameConfig() : nullptr;
    const int maxPlayers = config != nullptr ? config->simulationConfig.maxPlayers : 0;
    count->SetText("Players Found: " + std::to_string(found) + "/" + std::to_string(maxPlayers));
}

// With the automatic launch everyone sees the countdown. With the manual one the countdown stays
// hidden, and only the room's master gets the launch button.
void HUDManager::UpdateConnectionBtn() {
    if (!Options::Instance()->useManualGameLaunch) {
        ShowText(countDownText, true);
        return;
    }
    LockstepManager* lockstep = Lockstep();
    if (lockstep != nullptr && lockstep->Network().IsMaster()) ShowConnectionObject(launchGameBtn, true);
}

void HUDManager::UpdateCountDown(float seconds) {
    if (Engine::UI::Text* label = countDownText.Get()) label->SetText(TimersDataAsset::GetTimerFormat(seconds));
    // Counts the drawn values that the countdown has already dropped below. With values 12, 7 and
    // 3, 8 seconds left gives 1 (only 12 is above 8) and 5 seconds left gives 2. The values need
    // no sorting, as they are only counted.
    const int passed = static_cast<int>(
        std::count_if(mmFakeCountTimers.begin(), mmFakeCountTimers.end(), [seconds](float t) { return seconds < t; }));
    // The count line is rewritten only when another simulated player turns up, while the countdown
    // label above is written on each call.
    if (passed == fakeCounter) return;
    fakeCounter = passed;
    UpdatePlayersTexts(WaitingForPlayers, true);
}

// For a playerMax of 10 this draws 8 or 9 values, each somewhere within the timer. A playerMax of
// 1 gives 0 or less, so the loop does not run and the list stays empty. The fakeCounter is left
// alone here; the next UpdateCountDown works it out again from the new list.
void HUDManager::BuildFakeCount(float timer, int playerMax) {
    mmFakeCountTimers = {};
    const int k = playerMax - Engine::Random::Range(1, 3);
    for (int i = 0; i < k; ++i) mmFakeCountTimers.push_back(Engine::Random::Range(0.0f, timer));
}

}  // namespace Game
