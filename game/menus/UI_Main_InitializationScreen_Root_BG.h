#pragma once
// The initialisation screen's background: it takes the clicks on the screen and does nothing
// with them.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_Main_InitializationScreen_Root_BG {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* element, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_Main_InitializationScreen_Root_BG>& t);
};

}  // namespace Game
