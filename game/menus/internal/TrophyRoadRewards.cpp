/*
 * Answers what the road needs to know about one section: where its trophy range starts, whether
 * and by what name its reward is granted, and which chest record deals it. SectionOf first unpacks
 * the bound data, and the section's reward type then picks the record: chests come from the chest
 * manager, coins and tokens from ChestCredit.
 */
#include "game/menus/internal/TrophyRoadRewards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "game/menus/ChestCredit.h"
#include "game/progression/ChestManager.h"
#include "game/progression/ChestsData.h"
#include "platform/base/Exception.h"
#include "platform/widgets/Texture.h"

namespace Game::TrophyRoadRewards {

namespace {

// A missing manager and a missing kind of chest end in the same exception, so the result is never
// null.
ChestsData* TrophyRoadChestOf(ChestType type) {
    ChestManager* chests = ChestManager::Instance();
    ChestsData* chest = chests ? chests->GetChestsDataByType(type) : nullptr;
    if (!chest) throw Base::NullReferenceException("No chest data for the trophy-road reward");
    return chest;
}

}  // namespace

const SectionsData& SectionOf(const Framework::Any& data) {
    const SectionsData* section = data.TryGet<SectionsData>();
    if (!section) throw Base::NullReferenceException("No trophy-road section in " + data.ToString());
    return *section;
}

std::int32_t RangeStart(const TrophyRoadData& road, const SectionsData& section) {
    // Zero and negative ids return before the cast below, which would turn -1 - 1 into a huge
    // index. Id 3 reads entry 2: if that one unlocks at 100, the range starts at 100.
    if (section.idSection <= 0) return 0;
    const auto previous = static_cast<std::size_t>(section.idSection - 1);
    if (previous >= road.sectionsDatas.size())
        throw Base::ArgumentOutOfRangeException("idSection", "No section before " + std::to_string(section.idSection));
    return road.sectionsDatas[previous].valueUnlocked;
}

// Written as exclusions, so a new reward type counts as grantable until it is named here.
bool HasGrant(RewardType type) { return type != RewardType::LEGENDARY_CHEST && type != RewardType::TOKEN_DOUBLER; }

// Searches the name table backwards, from type to name; the first match wins and a type without an
// entry gives an empty view.
std::string_view TypeName(RewardType type) {
    const auto found = std::find_if(RewardTypeNames.begin(), RewardTypeNames.end(), [type](const auto& n) { return n.second == type; });
    return found != RewardTypeNames.end() ? found->first : std::string_view();
}

ChestsData* ChestRecordFor(const SectionsData& section) {
    switch (section.rewardType) {
    case RewardType::REGULAR_CHEST: return TrophyRoadChestOf(ChestType::REGULAR);
    case RewardType::BIG_CHEST: return TrophyRoadChestOf(ChestType::BIG);
    case RewardType::COINS: return ChestCredit::FixedCoins(section.rewardNumber);
    case RewardType::CHARACTER_TOKENS: return ChestCredit::FixedTokens(section.rewardNumber);
    case RewardType::LEGENDARY_CHEST:
    case RewardType::CHARACTER:
    // A character has a grant but no chest record, so null here does not mean that the reward
    // cannot be claimed; HasGrant tells that.
    case RewardType::TOKEN_DOUBLER: break;
    }
    return nullptr;
}

void ShowPicture(Framework::QuorWin::QRWElement& image, const Engine::RenderTexture* picture) {
    auto* typed = dynamic_cast<Framework::QuorWin::QRWImage*>(&image);
    if (!typed) throw Base::InvalidCastException("The element " + image.ToString() + " is no image");
    Widgets::Texture* texture = typed->textureComponent();
    if (!texture) throw Base::NullReferenceException("No texture widget on " + image.ToString());
    texture->SetMainRenderTexture(picture);
}

}  // namespace Game::TrophyRoadRewards
