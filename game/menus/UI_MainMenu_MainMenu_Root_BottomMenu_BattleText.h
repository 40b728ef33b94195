#pragma once
// The developer toggle of the offline flow, a label: hidden in the production environment,
// it shows "offline" or "online" after the switch Options::useOfflineFlow, and a click inverts
// the switch.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_BottomMenu_BattleText {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnInit(QRWElement* label, QRWContainer* window);
    static void OnClick(QRWElement* label, QRWContainer* window);
    static void SetState(QRWElement* label, bool state);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_BottomMenu_BattleText>& t);
};

}  // namespace Game
