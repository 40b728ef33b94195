/*
 * Reads the coins once, in OnInit, and formats them into a label; a later change of the balance
 * does not reach the label through this code until OnInit runs again.
 */
#include "game/menus/UI_MainMenu_Currencies_Root.h"

#include "framework/ui/utils/UIUtils.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/UserData.h"

namespace Game {

void UI_MainMenu_Currencies_Root::OnInit(QRWElement* root, QRWContainer*) {
    // The text call takes its values as an array, and "{0}" stands for the first entry.
    const Framework::Any coins[] = {Framework::Any(UserData::Coins())};
    Framework::UI::UIUtils::SetText(&MenuScreens::Child(root, "CoinsNumber"), "{0}", coins);
}

void UI_MainMenu_Currencies_Root::OnDataBind(QRWElement*, QRWContainer*, Framework::Any) {}

void UI_MainMenu_Currencies_Root::Reflect(Framework::TypeBuilder<UI_MainMenu_Currencies_Root>& t) {
    t.Name("Game", "UI_MainMenu_Currencies_Root")
        .StaticMethod("OnInit", &OnInit, {"root", "window"})
        .StaticMethod("OnDataBind", &OnDataBind, {"root", "window", "data"});
}

}  // namespace Game
