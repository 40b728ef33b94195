/*
 * Fills the player panel in two stages with different lifetimes. OnInit writes the trophy count,
 * league, gauge and nickname once, while OnActivated recomputes the trophy-road rewards through
 * SetPlayerInfos. That method scans the road's sections for a reward still to collect and for the
 * next one to reach, and SetRewardPanel turns each into pictures. The numbers come from the
 * profile and the thresholds from the trophy and trophy-road data, which must exist or the methods
 * throw.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_PlayerInfosMenu.h"

#include "framework/ui/utils/UIUtils.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/ChestsData.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/UserData.h"

namespace Game {

using Framework::Any;
using Framework::UI::UIUtils;

namespace {

// Looks the chest up by type for its two halves; a missing manager and a missing chest record both
// end in the same exception.
void SetPlayerInfosChestPicture(ChestType type, Framework::QuorWin::QRWElement& rewardIcon,
                                Framework::QuorWin::QRWElement& topChestIcon) {
    ChestManager* chests = ChestManager::Instance();
    ChestsData* chest = chests ? chests->GetChestsDataByType(type) : nullptr;
    if (!chest) throw Base::NullReferenceException("No chest data for the reward");
    UIUtils::SetTexture(&rewardIcon, chest->textureBot.Get());
    // The top half is shown again explicitly because the coin, token and character rewards hide
    // this same widget.
    UIUtils::SetVisible(&topChestIcon, true);
    UIUtils::SetTexture(&topChestIcon, chest->textureTop.Get());
}

}  // namespace

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu::OnInit(QRWElement* panel, QRWContainer*) {
    TrophiesData* trophiesData = TrophiesData::Instance();
    if (!trophiesData) throw Base::NullReferenceException("No trophies data");
    const std::int32_t trophies = UserData::Trophies();
    const Any trophyArgs[] = {Any(trophies)};
    UIUtils::SetText(&MenuScreens::Child(panel, "TrophyNumber"), "{0}", trophyArgs);
    const std::int32_t league = trophiesData->GetLeagueFromTrophies(trophies);
    // Leagues count from zero and the label from one, so league 0 reads "1".
    const Any levelArgs[] = {Any(league + 1)};
    UIUtils::SetText(&MenuScreens::Child(panel, "LevelText"), "{0}", levelArgs);
    UIUtils::SetProgress(&MenuScreens::Child(panel, "TrophyGauge"),
                         trophiesData->CalculateSpecificLeagueCompletion(trophies, league));
    UIUtils::SetText(&MenuScreens::Child(panel, "Pseudo"), UserData::Pseudo().value_or(""), {});
}

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu::OnActivated(QRWElement* panel, QRWContainer*) { SetPlayerInfos(panel); }

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu::SetPlayerInfos(QRWElement* panel) {
    TrophyRoadData* road = TrophyRoadData::Instance();
    if (!road) throw Base::NullReferenceException("No trophy road data");
    // Progress is measured by the highest trophy count, not the current one, so losing trophies
    // does not move the next section back.
    const std::int32_t max = UserData::MaxTrophies();
    SectionsData next;
    SectionsData claimable;
    const std::vector<SectionsData>& sections = road->sectionsDatas;
    // Both searches keep the first match, which relies on the sections being in ascending order of
    // valueUnlocked. With thresholds 10, 20 and 30 and a maximum of 20, next is the 30 section,
    // since 20 < 30 and 20 >= 20. If only the reward at 10 was taken, claimable is the 20 section.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (claimable.valueUnlocked == 0 && !road->CheckIfRewardIsUnlocked(sections[i].idSection)) claimable = sections[i];
        if (next.valueUnlocked < 1 && max < sections[i].valueUnlocked && (i == 0 || max >= sections[i - 1].valueUnlocked))
            next = sections[i];
    }
    QRWElement& waiting = MenuScreens::Child(panel, "RewardTrophyRoad");
    // The first untaken section can be the next one itself, which is not reached yet, so nothing
    // is waiting. In the example above this happens once the rewards at 10 and 20 are both taken.
    if (claimable.valueUnlocked < 1 || claimable.idSection == next.idSection) {
        UIUtils::SetVisible(&waiting, false);
    } else {
        SetRewardPanel(claimable, MenuScreens::Child(panel, "RewardIcon"), MenuScreens::Child(panel, "TopChestIcon"));
        UIUtils::SetVisible(&waiting, true);
    }
    SetRewardPanel(next, MenuScreens::Child(panel, "NextRewardIcon"), MenuScreens::Child(panel, "NextTopChestIcon"));
}

// Chests use both widgets, while the other pictured rewards use rewardIcon alone and hide
// topChestIcon.
void UI_MainMenu_MainMenu_Root_PlayerInfosMenu::SetRewardPanel(const SectionsData& section, QRWElement& rewardIcon,
                                                               QRWElement& topChestIcon) {
    switch (section.rewardType) {
    case RewardType::REGULAR_CHEST: SetPlayerInfosChestPicture(ChestType::REGULAR, rewardIcon, topChestIcon); break;
    case RewardType::BIG_CHEST: SetPlayerInfosChestPicture(ChestType::BIG, rewardIcon, topChestIcon); break;
    case RewardType::LEGENDARY_CHEST: SetPlayerInfosChestPicture(ChestType::LEGENDARY, rewardIcon, topChestIcon); break;
    case RewardType::CHARACTER: {
        CharacterData* characters = CharacterData::Instance();
        if (!characters) throw Base::NullReferenceException("No characters data");
        UIUtils::SetTexture(&rewardIcon, characters->GetCharacterStruct(section.rewardKey.value_or("")).icon.Get());
        UIUtils::SetVisible(&topChestIcon, false);
        break;
    }
    case RewardType::COINS:
        UIUtils::SetImage(&rewardIcon, "UI/Textures/ChestCoins.png");
        UIUtils::SetVisible(&topChestIcon, false);
        break;
    case RewardType::CHARACTER_TOKENS:
        UIUtils::SetImage(&rewardIcon, "UI/Textures/TokenChara.png");
        UIUtils::SetVisible(&topChestIcon, false);
        break;
    case RewardType::TOKEN_DOUBLER: break;
    }
}

void UI_MainMenu_MainMenu_Root_PlayerInfosMenu::Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_PlayerInfosMenu>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_PlayerInfosMenu")
        .StaticMethod("OnInit", &OnInit, {"panel", "window"})
        .StaticMethod("OnActivated", &OnActivated, {"panel", "window"})
        .StaticMethod("SetPlayerInfos", &SetPlayerInfos, {"panel"});
}

}  // namespace Game
