/*
 * Ties this button to its quality level through QualityButton, which gets the button and the level
 * on activation and the level alone on a click. Both handlers read the same Level constant, so
 * they cannot disagree about the level.
 */
#include "game/menus/UI_MainMenu_SettingsMenu_BG_Settings_LowButton.h"

#include "game/menus/internal/QualityButton.h"

namespace Game {

void UI_MainMenu_SettingsMenu_BG_Settings_LowButton::OnActivated(QRWElement* button, QRWContainer*) { QualityButton::Activate(button, Level); }

void UI_MainMenu_SettingsMenu_BG_Settings_LowButton::OnClick(QRWElement*, QRWContainer*) { QualityButton::Choose(Level); }

void UI_MainMenu_SettingsMenu_BG_Settings_LowButton::Reflect(Framework::TypeBuilder<UI_MainMenu_SettingsMenu_BG_Settings_LowButton>& t) {
    t.Name("Game", "UI_MainMenu_SettingsMenu_BG_Settings_LowButton")
        .StaticMethod("OnActivated", &OnActivated, {"button", "window"})
        .StaticMethod("OnClick", &OnClick, {"button", "window"});
}

}  // namespace Game
