#pragma once
// The main window's root: on its creation it adds the main menu, the currencies bar and the
// chest pop-up to the front end's layer, shows the first two and hides the pop-up.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainWindow_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnInit(QRWElement* root, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainWindow_Root>& t);
};

}  // namespace Game
