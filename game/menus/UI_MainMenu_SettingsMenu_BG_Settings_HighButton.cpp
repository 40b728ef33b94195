/*
 * Ties this button to its quality level: activation passes the button and the level to
 * QualityButton, and a click passes only the level. The shared logic stays in QualityButton, and
 * the class's Level constant sets this button apart.
 */
#include "game/menus/UI_MainMenu_SettingsMenu_BG_Settings_HighButton.h"

#include "game/menus/internal/QualityButton.h"

namespace Game {

void UI_MainMenu_SettingsMenu_BG_Settings_HighButton::OnActivated(QRWElement* button, QRWContainer*) { QualityButton::Activate(button, Level); }

void UI_MainMenu_SettingsMenu_BG_Settings_HighButton::OnClick(QRWElement*, QRWContainer*) { QualityButton::Choose(Level); }

void UI_MainMenu_SettingsMenu_BG_Settings_HighButton::Reflect(Framework::TypeBuilder<UI_MainMenu_SettingsMenu_BG_Settings_HighButton>& t) {
    t.Name("Game", "UI_MainMenu_SettingsMenu_BG_Settings_HighButton")
        .StaticMethod("OnActivated", &OnActivated, {"button", "window"})
        .StaticMethod("OnClick", &OnClick, {"button", "window"});
}

}  // namespace Game
