#pragma once
// The characters button: its "NewIconCharacter" shows while the last unlocked character is
// a known one; a click switches to the characters menu with the transition.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnInit(QRWElement* button, QRWContainer* window);
    static void OnClick(QRWElement* button, QRWContainer* window);
    // The switch's target: opens "CharactersMenu".
    static void OpenCharacterSelection(QRWElement* button);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton>& t);
};

}  // namespace Game
