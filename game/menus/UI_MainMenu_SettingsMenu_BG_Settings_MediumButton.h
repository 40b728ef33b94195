/*
 * Declares a stateless button class whose static handlers are registered by name through Reflect.
 */
#pragma once
// The settings' button of the medium quality level (1).

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_SettingsMenu_BG_Settings_MediumButton {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    // Both handlers pass this one value on, so changing it changes the level the button represents
    // and the level it selects together.
    static constexpr int Level = 1;

    static void OnActivated(QRWElement* button, QRWContainer* window);
    static void OnClick(QRWElement* button, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_SettingsMenu_BG_Settings_MediumButton>& t);
};

}  // namespace Game
