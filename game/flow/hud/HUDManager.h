#pragma once
// The heads-up display's least form: the operations the game flow, the connection-state
// machine and the level manager call, each recording its call (name and arguments) in
// Calls so that tests can read what the display was told. The in-match panel is reached as
// HUDManager::Instance()->gameplay. The display's windows fill these operations in later.
// Main thread only.

#include <string>
#include <vector>

#include "core/LazySingleton.h"
#include "game/flow/hud/GameplayUI.h"

namespace Game {

class HUDManager : public Framework::LazySingleton<HUDManager> {
public:
    HUDManager() = default;

    GameplayUI gameplay;

    // The fake player count of a room: its timer and the most players it shows.
    void BuildFakeCount(float timer, int playerMax);
    void UpdateCountDown(float seconds);
    void UpdatePlayersTexts(const std::string& status, bool updateCount);
    void UpdateConnectionBtn();

    // "BuildFakeCount 4.5 8", "UpdatePlayersTexts WAITING FOR PLAYERS... true", ...
    std::vector<std::string> Calls;
    // The calls of the display and of its panel, forgotten.
    void Clear();
};

}  // namespace Game
