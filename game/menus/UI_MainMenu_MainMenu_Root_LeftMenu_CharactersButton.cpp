/*
 * Sets the new-character icon when the button is created and leads a click to the characters menu.
 * OnClick only starts the switch; OpenCharacterSelection, registered in Reflect under the name
 * OnClick passes, opens the menu.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton.h"

#include "framework/ui/utils/UIUtils.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/CharacterData.h"

namespace Game {

void UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton::OnInit(QRWElement* button, QRWContainer*) {
    QRWElement& icon = MenuScreens::Child(button, "NewIconCharacter");
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    // The check runs once, when the button is initialised; nothing else in this class updates the
    // icon afterwards.
    Framework::UI::UIUtils::SetVisible(&icon, characters->CheckNotifCharaUnlocked());
}

void UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton::OnClick(QRWElement* button, QRWContainer*) {
    // No report name is passed here, unlike the hero panel's click, which leads to the same menu.
    MenuScreens::SwitchWithTransition(button, "OpenCharacterSelection");
}

void UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton::OpenCharacterSelection(QRWElement*) {
    MenuScreens::Open("CharactersMenu");
}

void UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton::Reflect(
    Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton")
        .StaticMethod("OnInit", &OnInit, {"button", "window"})
        .StaticMethod("OnClick", &OnClick, {"button", "window"})
        .StaticMethod("OpenCharacterSelection", &OpenCharacterSelection, {"button"});
}

}  // namespace Game
