#pragma once
// One section of the trophy road: the progress through its trophy range (the bar at the
// current trophies, its slider "SecondaryValue" at the best), the range's end, "Collect" on
// a filled section and "Next" on the one in progress (neither for a character), the pointer
// at the current trophies inside the range, the reward's picture and title, and the collected
// mark of a claimed reward. The section data is a SectionsData.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_TrophyRoad_TrophyRoadSection_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static constexpr const char* FullBackground = "UI/Textures/SquareYellow.png";
    static constexpr const char* CollectedBackground = "UI/Textures/SquareBlue2.png";
    static constexpr const char* CoinsPicture = "UI/Textures/ChestCoins.png";
    static constexpr const char* TokensPicture = "UI/Textures/TokenChara.png";

    static void OnDataBind(QRWElement* root, QRWContainer* window, Framework::Any data);
    // The reward's picture and title, and the collected mark.
    static void SetSection(QRWElement* root, Framework::Any data);
    // The section shown collected, and its reward recorded as claimed in the profile.
    static void GetUIReward(QRWElement* root, Framework::Any data);
    static void OnClick(QRWElement* root, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_TrophyRoad_TrophyRoadSection_Root>& t);
};

}  // namespace Game
