/*
 * Binds the shared chest button code to the regular chest: the handlers add nothing of their own
 * and only pass the element on with this file's design. A change to the click or bubble behaviour
 * therefore belongs in ChestButton, while a change of element names or tokens belongs in the
 * design.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_RegularChestContainer.h"

#include "game/menus/internal/ChestButton.h"
#include "game/progression/UserData.h"

namespace Game {

namespace {

using RegularButton = UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_RegularChestContainer;

// This design points to its own bubble flag and to the small token functions, so this button's
// state stays apart from the big one's. The element names must match the children in the button's
// layout.
const ChestButton::Design RegularChestDesign{&RegularButton::regularBubbleOpened,
                                             ChestType::REGULAR,
                                             &UserData::TokenSmall,
                                             &UserData::SetTokenSmall,
                                             "RegularChestTokensGauge",
                                             "InfosBubbleContainerRegular",
                                             "RegularShakeAnimContain",
                                             "RegularBGChest",
                                             "Regular"};

}  // namespace

void RegularButton::OnInit(QRWElement* button, QRWContainer*) { ChestButton::OnInit(button, RegularChestDesign); }

void RegularButton::OnClick(QRWElement* button, QRWContainer*) { ChestButton::OnClick(button, RegularChestDesign); }

void RegularButton::CheckClick(QRWElement* button) { ChestButton::CheckClick(button, RegularChestDesign); }

void RegularButton::Reflect(Framework::TypeBuilder<RegularButton>& t) {
    ChestButton::Describe(t, "UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_RegularChestContainer",
                          "regularBubbleOpened", &regularBubbleOpened);
}

}  // namespace Game
