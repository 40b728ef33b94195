#pragma once
// The pop-up that presents a character unlocked on the trophy road: its name in the title and
// the description, and its live picture. Only a character reward fills it.

#include "game/progression/TrophyRoadData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class PopupUnlockReward final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Text> title;
    Engine::Handle<Engine::UI::Text> description;
    Engine::Handle<Engine::UI::RawImage> rewardIcon;

    // For a section whose reward is a character: its name and picture from the characters
    // data (an unknown key gives an empty name and no picture). Any other section changes
    // nothing.
    void SetRewardPopup(const SectionsData& section);
};

}  // namespace Game
