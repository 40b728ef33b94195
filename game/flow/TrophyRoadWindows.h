#pragma once
// The windows of the layout file "UI/TrophyRoad": the road ("TrophyRoad": a back button, the
// horizontal scroll area of the sections and its scroll bar), the element model of one
// section ("TrophyRoadSection", made once per section inside the scroll area) and the
// character-unlock pop-up ("PopUpUnlockChara"). Every scripted element carries "@" + the
// class of its place in the layout (UI_TrophyRoad_<window>_<path>).

#include <memory>
#include <vector>

#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Game {

std::vector<std::shared_ptr<Framework::QuorWin::QRWContainerModel>> TrophyRoadWindows();

}  // namespace Game
