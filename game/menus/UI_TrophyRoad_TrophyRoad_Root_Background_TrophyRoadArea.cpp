/*
 * On a refresh, walks the road from its start to the first unclaimed section and scrolls the area
 * there. The same index serves as the section's id for the claim check and as the scroll target,
 * so the two numberings have to agree.
 */
#include "game/menus/UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea.h"

#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "game/progression/TrophyRoadData.h"
#include "platform/base/Exception.h"

namespace Game {

void UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea::RefreshData(QRWElement* area) {
    auto* scrollArea = dynamic_cast<Framework::QuorWin::QRWScrollArea*>(area);
    if (!scrollArea) throw Base::InvalidCastException("The trophy road's area is no scroll area");
    TrophyRoadData* road = TrophyRoadData::Instance();
    if (!road) throw Base::NullReferenceException("No trophy road data");
    const auto count = static_cast<int>(road->sectionsDatas.size());
    // Stops at the first gap: with sections 0, 1 and 3 claimed, the result is 2.
    int first = 0;
    while (first < count && road->CheckIfRewardIsUnlocked(first)) ++first;
    scrollArea->ScrollTo(first, ScrollDuration);
}

void UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea::Reflect(
    Framework::TypeBuilder<UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea>& t) {
    t.Name("Game", "UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea").StaticMethod("RefreshData", &RefreshData, {"area"});
}

}  // namespace Game
