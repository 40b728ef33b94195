#pragma once
// The stats window's back button: switches back to the characters menu with the transition.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_CharactersMenu_CharacterStats_Root_BackButton {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* button, QRWContainer* window);
    // The switch's target: opens "CharactersMenu".
    static void OpenCharacterMenu(QRWElement* button);

    static void Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharacterStats_Root_BackButton>& t);
};

}  // namespace Game
