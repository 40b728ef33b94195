#pragma once
// The hero panel of the main menu: the selected character's picture (from the menus'
// character preview, filmed by the "Hero" object view, which keeps no model of its own),
// the cop's picture when the profile has chosen one, the token bar towards the next level
// ("ProgressBarTokens", with "TokensText" reading tokens/cost)
// and the level. A click switches to the characters menu with the transition and reports
// "MenuOpenHeroSelection".

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_HeroMenu {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnInit(QRWElement* panel, QRWContainer* window);
    static void OnClick(QRWElement* panel, QRWContainer* window);
    // The switch's target: opens "CharactersMenu".
    static void OpenCharacterSelection(QRWElement* panel);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_HeroMenu>& t);
};

}  // namespace Game
