/*
 * Ties this button to quality level 1 through QualityButton. Activate receives the button as well,
 * because it works on that element, while Choose needs only the level. Both handlers use the
 * header's Level constant.
 */
#include "game/menus/UI_MainMenu_SettingsMenu_BG_Settings_MediumButton.h"

#include "game/menus/internal/QualityButton.h"

namespace Game {

void UI_MainMenu_SettingsMenu_BG_Settings_MediumButton::OnActivated(QRWElement* button, QRWContainer*) { QualityButton::Activate(button, Level); }

void UI_MainMenu_SettingsMenu_BG_Settings_MediumButton::OnClick(QRWElement*, QRWContainer*) { QualityButton::Choose(Level); }

void UI_MainMenu_SettingsMenu_BG_Settings_MediumButton::Reflect(Framework::TypeBuilder<UI_MainMenu_SettingsMenu_BG_Settings_MediumButton>& t) {
    t.Name("Game", "UI_MainMenu_SettingsMenu_BG_Settings_MediumButton")
        .StaticMethod("OnActivated", &OnActivated, {"button", "window"})
        .StaticMethod("OnClick", &OnClick, {"button", "window"});
}

}  // namespace Game
