/*
 * Supplies the big variant of a chest button whose behaviour lives in ChestButton. Each handler
 * passes its element on together with one constant design, through which the shared code reaches
 * this button's flag, token count and child elements.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer.h"

#include "game/menus/internal/ChestButton.h"
#include "game/progression/UserData.h"

namespace Game {

namespace {

using BigButton = UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer;

// The entries are matched by position, so their order must follow the fields of Design. The flag
// is passed by address and the tokens as a getter and setter, so the shared code works with
// current values and not with copies.
const ChestButton::Design BigChestDesign{&BigButton::bigBubbleOpened,
                                         ChestType::BIG,
                                         &UserData::TokenBig,
                                         &UserData::SetTokenBig,
                                         "BigChestTokensGauge",
                                         "InfosBubbleContainerBig",
                                         "BigShakeAnimContain",
                                         "BigBGChest",
                                         "Big"};

}  // namespace

void BigButton::OnInit(QRWElement* button, QRWContainer*) { ChestButton::OnInit(button, BigChestDesign); }

void BigButton::OnClick(QRWElement* button, QRWContainer*) { ChestButton::OnClick(button, BigChestDesign); }

void BigButton::CheckClick(QRWElement* button) { ChestButton::CheckClick(button, BigChestDesign); }

void BigButton::Reflect(Framework::TypeBuilder<BigButton>& t) {
    ChestButton::Describe(t, "UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer",
                          "bigBubbleOpened", &bigBubbleOpened);
}

}  // namespace Game
