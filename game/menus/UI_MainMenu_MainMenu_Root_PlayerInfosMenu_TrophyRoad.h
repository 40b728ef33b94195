#pragma once
// The trophy-road button: switches with the transition to "TrophyRoad", whose window is then
// bound to the road's sections.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* button, QRWContainer* window);
    static void OpenTrophyRoad(QRWElement* button);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad>& t);
};

}  // namespace Game
