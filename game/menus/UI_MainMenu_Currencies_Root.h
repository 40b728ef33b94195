#pragma once
// The currencies bar: "CoinsNumber" shows the profile's coins when the bar is created.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_Currencies_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnInit(QRWElement* root, QRWContainer* window);
    // Bound data changes nothing.
    static void OnDataBind(QRWElement* root, QRWContainer* window, Framework::Any data);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_Currencies_Root>& t);
};

}  // namespace Game
