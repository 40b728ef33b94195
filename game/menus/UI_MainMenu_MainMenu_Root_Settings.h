#pragma once
// The settings button: opens "SettingsMenu" at once, without the transition.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_Settings {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* button, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_Settings>& t);
};

}  // namespace Game
