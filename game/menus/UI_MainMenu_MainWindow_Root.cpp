/*
 * Sets up the front end's starting screens when the main window's root is initialised.
 */
#include "game/menus/UI_MainMenu_MainWindow_Root.h"

#include "framework/ui/screens/UIManager.h"
#include "game/menus/internal/MenuScreens.h"

namespace Game {

void UI_MainMenu_MainWindow_Root::OnInit(QRWElement*, QRWContainer*) {
    Framework::UI::UIManager* ui = Framework::UI::UIManager::Instance();
    // All three screens are added before any is shown or hidden, so the ShowScreen calls below
    // refer to screens the manager already holds.
    for (const char* screen : {"MainMenu", "Currencies", "PopUpChestOpening"}) ui->AddScreen(screen, MenuScreens::Layer);
    ui->ShowScreen("MainMenu", true);
    ui->ShowScreen("Currencies", true);
    ui->ShowScreen("PopUpChestOpening", false);
}

void UI_MainMenu_MainWindow_Root::Reflect(Framework::TypeBuilder<UI_MainMenu_MainWindow_Root>& t) {
    t.Name("Game", "UI_MainMenu_MainWindow_Root").StaticMethod("OnInit", &OnInit, {"root", "window"});
}

}  // namespace Game
