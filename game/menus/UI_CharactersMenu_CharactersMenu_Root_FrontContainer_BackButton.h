#pragma once
// The characters menu's back button: switches to the main window with the transition; the
// last unlocked character counts as seen from then on.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* button, QRWContainer* window);
    // The switch's target: opens "MainWindow".
    static void OpenMainMenu(QRWElement* button);

    static void Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton>& t);
};

}  // namespace Game
