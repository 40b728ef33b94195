#pragma once
// The trophy road's scroll area: when the element refresher refreshes it, it scrolls in
// 0.5 s to the first section whose reward is not claimed (nothing past the last section).

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea {
public:
    using QRWElement = Framework::QuorWin::QRWElement;

    static constexpr float ScrollDuration = 0.5f;

    static void RefreshData(QRWElement* area);

    static void Reflect(Framework::TypeBuilder<UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea>& t);
};

}  // namespace Game
