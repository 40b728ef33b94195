#pragma once
// The chest windows of the front end as layout records: the layout "UI/PopUpChestOpening"
// (the opening pop-up, whose root takes the clicks and whose containers show the closed
// chest, the coins and a token card), and the two chest buttons of the main menu, which
// "UI/MainMenu" holds under its bottom menu.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Game::PopUpChestOpeningWindows {

inline constexpr const char* Path = "UI/PopUpChestOpening";

// The windows of "UI/PopUpChestOpening".
std::vector<std::shared_ptr<Framework::QuorWin::QRWContainerModel>> Windows();
// "ChestsMenu", with the regular and the big chest buttons; `parentClass` is the script
// class prefix of the element it goes under ("UI_MainMenu_MainMenu_Root_BottomMenu").
std::shared_ptr<Framework::QuorWin::QRWContainerModel> ChestsMenu(const std::string& parentClass);

}  // namespace Game::PopUpChestOpeningWindows
