/*
 * A click hands the transition the name "OpenCharacterMenu", and that method then opens
 * "CharactersMenu". The string in OnClick must match the one registered in Reflect, because the
 * target is passed by name and not as a function.
 */
#include "game/menus/UI_CharactersMenu_CharacterStats_Root_BackButton.h"

#include "game/menus/internal/MenuScreens.h"

namespace Game {

void UI_CharactersMenu_CharacterStats_Root_BackButton::OnClick(QRWElement* button, QRWContainer*) {
    MenuScreens::SwitchWithTransition(button, "OpenCharacterMenu");
}

void UI_CharactersMenu_CharacterStats_Root_BackButton::OpenCharacterMenu(QRWElement*) { MenuScreens::Open("CharactersMenu"); }

void UI_CharactersMenu_CharacterStats_Root_BackButton::Reflect(
    Framework::TypeBuilder<UI_CharactersMenu_CharacterStats_Root_BackButton>& t) {
    t.Name("Game", "UI_CharactersMenu_CharacterStats_Root_BackButton")
        .StaticMethod("OnClick", &OnClick, {"button", "window"})
        .StaticMethod("OpenCharacterMenu", &OpenCharacterMenu, {"button"});
}

}  // namespace Game
