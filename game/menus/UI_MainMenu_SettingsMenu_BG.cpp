/*
 * Leaves the settings on a click by opening the screen whose name is held in Main::LoadingScreen,
 * with no transition and no state kept here.
 */
#include "game/menus/UI_MainMenu_SettingsMenu_BG.h"

#include "game/flow/Main.h"
#include "game/menus/internal/MenuScreens.h"

namespace Game {

void UI_MainMenu_SettingsMenu_BG::OnClick(QRWElement*, QRWContainer*) { MenuScreens::Open(Main::LoadingScreen); }

void UI_MainMenu_SettingsMenu_BG::Reflect(Framework::TypeBuilder<UI_MainMenu_SettingsMenu_BG>& t) {
    t.Name("Game", "UI_MainMenu_SettingsMenu_BG").StaticMethod("OnClick", &OnClick, {"element", "window"});
}

}  // namespace Game
