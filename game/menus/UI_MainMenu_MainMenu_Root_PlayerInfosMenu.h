#pragma once
// The player panel: trophies, league and its gauge and the nickname when it is created; on
// every activation the two trophy-road panels: "RewardTrophyRoad", a reached section whose
// reward waits to be collected (hidden when there is none), and the next section's reward.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/progression/TrophyRoadData.h"

namespace Game {

class UI_MainMenu_MainMenu_Root_PlayerInfosMenu {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnInit(QRWElement* panel, QRWContainer* window);
    static void OnActivated(QRWElement* panel, QRWContainer* window);
    static void SetPlayerInfos(QRWElement* panel);
    // The reward's picture: a chest's bottom and top halves, a character's icon or the coins'
    // or tokens' image; a token doubler leaves both as they are.
    static void SetRewardPanel(const SectionsData& section, QRWElement& rewardIcon, QRWElement& topChestIcon);

    static void Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_PlayerInfosMenu>& t);
};

}  // namespace Game
