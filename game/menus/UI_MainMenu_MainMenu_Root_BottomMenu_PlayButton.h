#pragma once
// The play button: the HUD manager's StartGame, which acts only in the menu game state.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* button, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton>& t);
};

}  // namespace Game
