#pragma once
// The trophy road's back button: switches with the transition to the main window.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* button, QRWContainer* window);
    // The switch's target: opens "MainWindow".
    static void OpenMainMenu(QRWElement* button);

    static void Reflect(Framework::TypeBuilder<UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton>& t);
};

}  // namespace Game
