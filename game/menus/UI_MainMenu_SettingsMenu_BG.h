#pragma once
// The settings' background: a click closes the settings by opening the main window.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_SettingsMenu_BG {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnClick(QRWElement* element, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_SettingsMenu_BG>& t);
};

}  // namespace Game
