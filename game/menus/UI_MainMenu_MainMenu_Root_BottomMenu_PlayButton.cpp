/*
 * A click asks the HUD manager to start the game; this button keeps no state.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton.h"

#include "game/flow/hud/HUDManager.h"
#include "platform/base/Exception.h"

namespace Game {

void UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton::OnClick(QRWElement*, QRWContainer*) {
    HUDManager* hud = HUDManager::Instance();
    // The manager is looked up on each click, and a missing one raises an exception here instead
    // of a call through a null pointer.
    if (!hud) throw Base::NullReferenceException("No HUD manager to start the game");
    hud->StartGame();
}

void UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton::Reflect(
    Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton").StaticMethod("OnClick", &OnClick, {"button", "window"});
}

}  // namespace Game
