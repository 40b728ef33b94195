/*
 * Opens the trophy road in two steps: OnClick starts the switch, and OpenTrophyRoad, found by its
 * registered name, opens the window and gives it the data it displays.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad.h"

#include <memory>
#include <vector>

#include "framework/ui/screens/UIManager.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/TrophyRoadData.h"

namespace Game {

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad::OnClick(QRWElement* button, QRWContainer*) {
    MenuScreens::SwitchWithTransition(button, "OpenTrophyRoad");
}

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad::OpenTrophyRoad(QRWElement*) {
    TrophyRoadData* road = TrophyRoadData::Instance();
    if (!road) throw Base::NullReferenceException("No trophy road data");
    auto window = Framework::UI::UIManager::Instance()->OpenScreen("TrophyRoad", MenuScreens::Layer);
    if (!window) throw Base::NullReferenceException("The window TrophyRoad did not open");
    // The window gets its own copy of the section list in shared ownership, so it does not depend
    // on the road's vector staying alive, and later changes to that vector do not reach it.
    window->BindData(Framework::Any::Shared(std::make_shared<std::vector<SectionsData>>(road->sectionsDatas)));
}

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad::Reflect(
    Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad")
        .StaticMethod("OnClick", &OnClick, {"button", "window"})
        .StaticMethod("OpenTrophyRoad", &OpenTrophyRoad, {"button"});
}

}  // namespace Game
