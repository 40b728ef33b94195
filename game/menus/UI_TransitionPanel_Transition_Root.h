#pragma once
// The transition window: its "TransitionImage" fades in when the window is shown; a click on
// it does nothing (it only keeps clicks from the windows below). FadeOutTransition fades the
// image out and hides the window once faded. Both fades take the flash ease.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_TransitionPanel_Transition_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnActivated(QRWElement* root, QRWContainer* window);
    static void OnClick(QRWElement* root, QRWContainer* window);
    static void FadeOutTransition(QRWElement* root);
    static void HideTransition(QRWElement* root);

    static void Reflect(Framework::TypeBuilder<UI_TransitionPanel_Transition_Root>& t);
};

}  // namespace Game
