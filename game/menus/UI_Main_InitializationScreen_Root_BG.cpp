/*
 * Registers a click handler with an empty body, so a click that lands on this element changes
 * nothing here.
 */
#include "game/menus/UI_Main_InitializationScreen_Root_BG.h"

namespace Game {

void UI_Main_InitializationScreen_Root_BG::OnClick(QRWElement*, QRWContainer*) {}

void UI_Main_InitializationScreen_Root_BG::Reflect(Framework::TypeBuilder<UI_Main_InitializationScreen_Root_BG>& t) {
    t.Name("Game", "UI_Main_InitializationScreen_Root_BG").StaticMethod("OnClick", &OnClick, {"element", "window"});
}

}  // namespace Game
