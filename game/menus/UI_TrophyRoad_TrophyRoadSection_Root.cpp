/*
 * Fills one section of the trophy road from its SectionsData and the player's trophies. OnDataBind
 * works out how far the trophies have come through the section's range, sets the bars, label and
 * pointer from that share, then leaves the reward's picture and title to SetSection. The same data
 * is handed on to "ClickArea", whose click handler comes back through GetUIReward when the reward
 * is claimed. The claimed state is read from the trophy road data and not kept here.
 */
#include "game/menus/UI_TrophyRoad_TrophyRoadSection_Root.h"

#include <string>

#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/menus/internal/TrophyRoadRewards.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/ChestsData.h"
#include "game/progression/TrophyRoadData.h"
#include "game/progression/UserData.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWProgressBar;
using Framework::UI::UIUtils;

namespace {

// Throws when the road data is missing, so callers can use the result without a test.
TrophyRoadData& TrophyRoadSectionRoad() {
    TrophyRoadData* road = TrophyRoadData::Instance();
    if (!road) throw Base::NullReferenceException("No trophy road data");
    return *road;
}

// The chest's two pictures and its name as the reward.
void TrophyRoadSectionShowChest(QRWElement* root, ChestType type, bool placed) {
    ChestManager* chests = ChestManager::Instance();
    ChestsData* chest = chests ? chests->GetChestsDataByType(type) : nullptr;
    // A missing manager and a missing record end here alike, before any element of the section has
    // changed.
    if (!chest) throw Base::NullReferenceException("No chest data for the section's reward");
    UIUtils::SetVisible(&MenuScreens::Child(root, "CharacterIcon"), false);
    for (const char* id : {"RewardIcon", "TopChestIcon"}) {
        QRWElement& icon = MenuScreens::Child(root, id);
        UIUtils::SetVisible(&icon, true);
        // Only the regular chest asks for this: both halves move to (0, 40) together, so that they
        // stay aligned. The big chest keeps its laid-out position.
        if (placed) UIUtils::SetPos(&icon, 0, 40);
    }
    UIUtils::SetTexture(&MenuScreens::Child(root, "RewardIcon"), chest->textureBot.Get());
    UIUtils::SetTexture(&MenuScreens::Child(root, "TopChestIcon"), chest->textureTop.Get());
    const Any name[] = {Any(chest->chestName)};
    UIUtils::SetText(&MenuScreens::Child(root, "RewardTitle"), "{0} chest", name);
}

// A picture of the reward itself and its amount.
void TrophyRoadSectionShowAmount(QRWElement* root, const char* picture, std::int32_t amount) {
    UIUtils::SetVisible(&MenuScreens::Child(root, "CharacterIcon"), false);
    QRWElement& icon = MenuScreens::Child(root, "RewardIcon");
    UIUtils::SetVisible(&icon, true);
    UIUtils::SetImage(&icon, picture);
    // Coins and tokens are a single picture, so the upper chest half is hidden; an amount of 50
    // gives the title "+ 50".
    UIUtils::SetVisible(&MenuScreens::Child(root, "TopChestIcon"), false);
    const Any args[] = {Any(amount)};
    UIUtils::SetText(&MenuScreens::Child(root, "RewardTitle"), "+ {0}", args);
}

}  // namespace

void UI_TrophyRoad_TrophyRoadSection_Root::OnDataBind(QRWElement* root, QRWContainer*, Any data) {
    const SectionsData& section = TrophyRoadRewards::SectionOf(data);
    // The click area gets the whole section data, because its handler needs the reward, the id and
    // the trophy threshold.
    MenuScreens::Child(root, "ClickArea").BindData(data);
    const TrophyRoadData& road = TrophyRoadSectionRoad();
    const std::int32_t start = TrophyRoadRewards::RangeStart(road, section);
    const std::int32_t end = section.valueUnlocked;
    // Kept as a float so that the divisions below give a share and not a whole number. With a
    // start of 100 and an end of 200, 150 trophies give 0.5 and a best of 180 gives 0.8.
    const auto range = static_cast<float>(end - start);

    auto& bar = MenuScreens::ChildAs<QRWProgressBar>(root, "ProgressTrophyRoad");
    // The slider for the best trophies is looked up under the bar, not under the section's root.
    MenuScreens::ChildAs<QRWProgressBar>(&bar, "SecondaryValue").SetValue(static_cast<float>(UserData::MaxTrophies() - start) / range);
    const float value = static_cast<float>(UserData::Trophies() - start) / range;
    bar.SetValue(value);

    const Any endArgs[] = {Any(end)};
    UIUtils::SetText(&MenuScreens::Child(root, "EndValue"), "{0}", endArgs);
    QRWElement& collect = MenuScreens::Child(root, "CollectText");
    // Hidden first, so that a claimed section, or one not yet reached, shows no label; it is shown
    // again below when needed.
    UIUtils::SetVisible(&collect, false);

    const bool claimed = road.CheckIfRewardIsUnlocked(section.idSection);
    const bool full = value >= 1 && !claimed;
    // A full section is also a reached one, so full must be tested first. In a range from 100 to
    // 200, 200 trophies give "Collect", 150 give "Next" and 90 give nothing.
    const bool reached = UserData::Trophies() >= start && !claimed;
    std::string text;
    if (full) {
        UIUtils::SetImage(&MenuScreens::Child(root, "Background"), FullBackground);
        text = "Collect";
    } else if (reached) {
        text = "Next";
    }
    // A character's section shows no label, yet its background has already turned to the full one
    // when the range is filled.
    if ((full || reached) && section.rewardType != RewardType::CHARACTER) {
        UIUtils::SetVisible(&collect, true);
        UIUtils::SetText(&collect, text, {});
    }

    QRWElement& pointer = MenuScreens::Child(root, "TrophyPointer");
    UIUtils::SetVisible(&pointer, false);
    // Both bounds are excluded: at exactly 0 or 1 the pointer stays hidden, so trophies on the
    // border of two sections put no pointer in either.
    if (value > 0 && value < 1) {
        UIUtils::SetVisible(&pointer, true);
        // The share becomes an offset around the middle: with a width of 400, 0.25 gives -100, 0.5
        // gives 0 and 0.75 gives 100. The height is left as it was.
        UIUtils::SetPos(&pointer, root->Width * (value - 0.5f), pointer.Y);
        const Any trophies[] = {Any(UserData::Trophies())};
        UIUtils::SetText(&MenuScreens::Child(root, "TrophiesNumber"), "{0}", trophies);
    }
    SetSection(root, data);
}

void UI_TrophyRoad_TrophyRoadSection_Root::SetSection(QRWElement* root, Any data) {
    const SectionsData& section = TrophyRoadRewards::SectionOf(data);
    switch (section.rewardType) {
    case RewardType::REGULAR_CHEST: TrophyRoadSectionShowChest(root, ChestType::REGULAR, true); break;
    case RewardType::BIG_CHEST: TrophyRoadSectionShowChest(root, ChestType::BIG, false); break;
    // A character uses its own icon in place of the two reward pictures; the chest and amount
    // cases hide that icon in turn.
    case RewardType::CHARACTER: {
        CharacterData* characters = CharacterData::Instance();
        if (!characters) throw Base::NullReferenceException("No characters data");
        const CharacterStruct character = characters->GetCharacterStruct(section.rewardKey.value_or(""));
        QRWElement& icon = MenuScreens::Child(root, "CharacterIcon");
        UIUtils::SetVisible(&icon, true);
        TrophyRoadRewards::ShowPicture(icon, character.renderTexture.Get());
        UIUtils::SetVisible(&MenuScreens::Child(root, "RewardIcon"), false);
        UIUtils::SetVisible(&MenuScreens::Child(root, "TopChestIcon"), false);
        const Any name[] = {Any(character.charaName.value_or(""))};
        UIUtils::SetText(&MenuScreens::Child(root, "RewardTitle"), "Unlock : {0}", name);
        break;
    }
    case RewardType::COINS: TrophyRoadSectionShowAmount(root, CoinsPicture, section.rewardNumber); break;
    case RewardType::CHARACTER_TOKENS: TrophyRoadSectionShowAmount(root, TokensPicture, section.rewardNumber); break;
    // These two rewards leave the pictures and the title as they are; only the collected mark
    // below is updated.
    case RewardType::LEGENDARY_CHEST:
    case RewardType::TOKEN_DOUBLER: break;
    }
    // Outside the switch so that it applies to each reward type, and set both ways, so the mark is
    // also hidden for an unclaimed reward.
    UIUtils::SetVisible(&MenuScreens::Child(root, "CollectedIcon"), TrophyRoadSectionRoad().CheckIfRewardIsUnlocked(section.idSection));
}

void UI_TrophyRoad_TrophyRoadSection_Root::GetUIReward(QRWElement* root, Any data) {
    const SectionsData& section = TrophyRoadRewards::SectionOf(data);
    UIUtils::SetImage(&MenuScreens::Child(root, "Background"), CollectedBackground);
    // Records the claim but gives nothing: the click area's SetClick, which calls this, grants the
    // reward afterwards.
    TrophyRoadSectionRoad().UnlockReward(section.idSection);
    UIUtils::SetVisible(&MenuScreens::Child(root, "CollectText"), false);
    UIUtils::SetVisible(&MenuScreens::Child(root, "CollectedIcon"), true);
}

// Claims do not pass through here; the section's "ClickArea" has its own handler.
void UI_TrophyRoad_TrophyRoadSection_Root::OnClick(QRWElement*, QRWContainer*) {}

void UI_TrophyRoad_TrophyRoadSection_Root::Reflect(Framework::TypeBuilder<UI_TrophyRoad_TrophyRoadSection_Root>& t) {
    t.Name("Game", "UI_TrophyRoad_TrophyRoadSection_Root")
        .StaticMethod("OnDataBind", &OnDataBind, {"root", "window", "data"})
        .StaticMethod("SetSection", &SetSection, {"root", "data"})
        .StaticMethod("GetUIReward", &GetUIReward, {"root", "data"})
        .StaticMethod("OnClick", &OnClick, {"root", "window"});
}

}  // namespace Game
