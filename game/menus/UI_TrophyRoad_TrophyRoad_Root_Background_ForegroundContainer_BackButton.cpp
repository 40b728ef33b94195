/*
 * A click starts the shared transition switch, which later calls OpenMainMenu on the same button
 * by its registered name; that call opens the window named by Main::LoadingScreen.
 */
#include "game/menus/UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton.h"

#include "game/flow/Main.h"
#include "game/menus/internal/MenuScreens.h"

namespace Game {

void UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton::OnClick(QRWElement* button, QRWContainer*) {
    // The target is a string, so renaming OpenMainMenu means changing it here and in Reflect
    // together.
    MenuScreens::SwitchWithTransition(button, "OpenMainMenu");
}

void UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton::OpenMainMenu(QRWElement*) {
    MenuScreens::Open(Main::LoadingScreen);
}

void UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton::Reflect(
    Framework::TypeBuilder<UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton>& t) {
    t.Name("Game", "UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton")
        .StaticMethod("OnClick", &OnClick, {"button", "window"})
        .StaticMethod("OpenMainMenu", &OpenMainMenu, {"button"});
}

}  // namespace Game
