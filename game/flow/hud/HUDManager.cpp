#include "game/flow/hud/HUDManager.h"

#include <sstream>

namespace Game {
namespace {

template <class... Args>
std::string Call(const char* name, const Args&... args) {
    std::ostringstream text;
    text << std::boolalpha << name;
    ((text << ' ' << args), ...);
    return text.str();
}

}  // namespace

void HUDManager::BuildFakeCount(float timer, int playerMax) { Calls.push_back(Call("BuildFakeCount", timer, playerMax)); }

void HUDManager::UpdateCountDown(float seconds) { Calls.push_back(Call("UpdateCountDown", seconds)); }

void HUDManager::UpdatePlayersTexts(const std::string& status, bool updateCount) {
    Calls.push_back(Call("UpdatePlayersTexts", status, updateCount));
}

void HUDManager::UpdateConnectionBtn() { Calls.push_back(Call("UpdateConnectionBtn")); }

void HUDManager::Clear() {
    Calls.clear();
    gameplay.Calls.clear();
    gameplay.Views = {};
}

void GameplayUI::DisplayBigInfo(const std::string& text, bool withPicture, float duration, Engine::Color colour) {
    (void)colour;
    Calls.push_back(Call("DisplayBigInfo", text, withPicture, duration));
}

void GameplayUI::UpdateInmatesCount(int count) { Calls.push_back(Call("UpdateInmatesCount", count)); }

void GameplayUI::UpdateCopCount(int count) { Calls.push_back(Call("UpdateCopCount", count)); }

void GameplayUI::SwitchCopHUD() { Calls.push_back(Call("SwitchCopHUD")); }

}  // namespace Game
