#pragma once
// What the trophy road's scripts share: a section's trophy range, which rewards the road can
// grant, the grant itself, and the pictures of characters shown in image elements.
//
// A chest, coin or token reward is dealt by the chest pop-up "PopUpChestOpening", which the
// claim opens with a chest record (the chest of that kind, or a record of one fixed reward);
// binding the record to the pop-up credits every reward of it to the profile at once
// (ChestCredit), so closing the application during the pop-up loses nothing.

#include <cstdint>
#include <string_view>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/progression/TrophyRoadData.h"

namespace Engine {
class RenderTexture;
}

namespace Game {

class ChestsData;

namespace TrophyRoadRewards {

// The window of a character reward.
inline constexpr const char* UnlockWindow = "PopUpUnlockChara";
inline constexpr const char* ChestWindow = "PopUpChestOpening";

// The section a script was given; throws NullReferenceException for anything else.
const SectionsData& SectionOf(const Framework::Any& data);

// Trophies where the section's range starts: 0 for the first section, else the threshold of
// the section before it in the road (a section's id is its index).
std::int32_t RangeStart(const TrophyRoadData& road, const SectionsData& section);

// Whether the road grants this kind of reward. A legendary chest and a token doubler have no
// grant: their sections cannot be claimed.
bool HasGrant(RewardType type);

// The reward type's name ("COINS"), as the data and the analytics write it.
std::string_view TypeName(RewardType type);

// The record the chest pop-up deals for the section's reward: the chest of its kind, or a
// record of exactly rewardNumber coins (no card) or of one card of exactly rewardNumber tokens
// (ChestCredit's fixed records); null for the other kinds. A missing chest kind throws NullReferenceException.
ChestsData* ChestRecordFor(const SectionsData& section);

// The image element shows the picture (a character's render texture). Throws
// InvalidCastException for another kind of element.
void ShowPicture(Framework::QuorWin::QRWElement& image, const Engine::RenderTexture* picture);

}  // namespace TrophyRoadRewards
}  // namespace Game
