/*
 * Leaves the settings on a click by opening the screen named by Main::LoadingScreen, exactly as a
 * click on the settings' background does.
 */
#include "game/menus/UI_MainMenu_SettingsMenu_BG_BackButton.h"

#include "game/flow/Main.h"
#include "game/menus/internal/MenuScreens.h"

namespace Game {

void UI_MainMenu_SettingsMenu_BG_BackButton::OnClick(QRWElement*, QRWContainer*) { MenuScreens::Open(Main::LoadingScreen); }

void UI_MainMenu_SettingsMenu_BG_BackButton::Reflect(Framework::TypeBuilder<UI_MainMenu_SettingsMenu_BG_BackButton>& t) {
    t.Name("Game", "UI_MainMenu_SettingsMenu_BG_BackButton").StaticMethod("OnClick", &OnClick, {"element", "window"});
}

}  // namespace Game
