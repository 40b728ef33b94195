/*
 * Opens the settings menu straight from the click handler, so no second registered method is
 * needed as a target, unlike the buttons that use the transition.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_Settings.h"

#include "game/menus/internal/MenuScreens.h"

namespace Game {

void UI_MainMenu_MainMenu_Root_Settings::OnClick(QRWElement*, QRWContainer*) { MenuScreens::Open("SettingsMenu"); }

void UI_MainMenu_MainMenu_Root_Settings::Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_Settings>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_Settings").StaticMethod("OnClick", &OnClick, {"button", "window"});
}

}  // namespace Game
