#pragma once
// The click area of a trophy-road section: a click claims the section's reward once the best
// trophy count has reached its threshold (the best count first raised to the current one when
// that is higher). A claim is recorded in the profile, shown on the section, granted, reported
// as "TrophyRoadCollect" and counted in the profile; claimed sections, sections out of reach
// and rewards the road has no grant for (a legendary chest, a token doubler) are left as they
// are.
//
// The grants: a chest of the section's kind, or a fixed amount of coins or character tokens,
// is credited at once and dealt by the chest pop-up, which replaces the road; a character is
// unlocked and shown by the pop-up "PopUpUnlockChara" over the road.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static constexpr const char* CollectEvent = "TrophyRoadCollect";

    // The area's clicks call SetClick with the data when it is a section (with none otherwise).
    static void OnDataBind(QRWElement* area, QRWContainer* window, Framework::Any data);
    // The claim of the section.
    static void SetClick(QRWElement* area, Framework::Any section);
    // Clicks go to the bound SetClick.
    static void OnClick(QRWElement* area, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea>& t);
};

}  // namespace Game
