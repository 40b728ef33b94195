#pragma once
// The nickname field: its text, as typed, becomes the profile's nickname (HUDManager::SetPseudo)
// when it is submitted and when it merely loses the focus.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnEditTextValidated(QRWElement* field);
    static void OnEditTextUnselected(QRWElement* field);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo>& t);
};

}  // namespace Game
