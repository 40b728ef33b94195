#pragma once
// The big chest button of the main menu, paid with big tokens (the design both chest
// buttons share is in internal/ChestButton.h).

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    // The information bubble is shown.
    static inline bool bigBubbleOpened = false;

    static void OnInit(QRWElement* button, QRWContainer* window);
    static void OnClick(QRWElement* button, QRWContainer* window);
    static void CheckClick(QRWElement* button);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer>& t);
};

}  // namespace Game
