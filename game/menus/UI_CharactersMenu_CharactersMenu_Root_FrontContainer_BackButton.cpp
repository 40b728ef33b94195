/*
 * A click starts the transition toward "OpenMainMenu", the name under which Reflect registers the
 * method that opens "MainWindow", and then clears the unlocked character kept in the user data.
 */
#include "game/menus/UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton.h"

#include "game/menus/internal/CharacterProgress.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/UserData.h"

namespace Game {

void UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton::OnClick(QRWElement* button, QRWContainer*) {
    MenuScreens::SwitchWithTransition(button, "OpenMainMenu");
    // The setter is called only when there is something to clear, so a click with no unlocked
    // character stored leaves the user data untouched.
    if (UserData::UnlockedCharacter() != CharacterProgress::NoUnlockedCharacter)
        UserData::SetUnlockedCharacter(CharacterProgress::NoUnlockedCharacter);
}

void UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton::OpenMainMenu(QRWElement*) { MenuScreens::Open("MainWindow"); }

void UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton::Reflect(
    Framework::TypeBuilder<UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton>& t) {
    t.Name("Game", "UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton")
        .StaticMethod("OnClick", &OnClick, {"button", "window"})
        .StaticMethod("OpenMainMenu", &OpenMainMenu, {"button"});
}

}  // namespace Game
