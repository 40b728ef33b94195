/*
 * Claims a trophy road reward when its section is clicked. Binding attaches SetClick to the area
 * together with the section data. SetClick first rules out rewards that cannot be granted, are
 * already claimed or are not yet reached, and gathers what the grant needs. It then marks the
 * section as claimed, opens the chest or character pop-up, and finally logs and counts the reward.
 */
#include "game/menus/UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/app/TrackingManager.h"
#include "framework/ui/screens/UIManager.h"
#include "game/menus/UI_TrophyRoad_TrophyRoadSection_Root.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/menus/internal/TrophyRoadRewards.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ChestsData.h"
#include "game/progression/TrophyRoadData.h"
#include "game/progression/UserData.h"

namespace Game {

using Framework::Any;

namespace {

// The chest pop-up opened over the front end's layer (closing the road) with the record; the
// binding credits the record's rewards.
void TrophyRoadDealChest(ChestsData& chest) {
    auto popUp = Framework::UI::UIManager::Instance()->OpenScreen(TrophyRoadRewards::ChestWindow, MenuScreens::Layer);
    if (!popUp) throw Base::NullReferenceException("The window PopUpChestOpening did not open");
    // Bound only once the window is open. The record goes in as a pointer, so it is not copied
    // here and must outlive the pop-up's use of it.
    popUp->BindData(Any(&chest));
}

// The character unlocked, and its pop-up over the road.
void TrophyRoadUnlockCharacter(CharacterData& characters, const SectionsData& section, const Any& data) {
    // Unlocked before the window is requested, so the player keeps the character even if the
    // pop-up fails to open.
    characters.UnlockChatacter(section.rewardKey.value_or(""));
    Framework::UI::UIManager* ui = Framework::UI::UIManager::Instance();
    // Added over the road rather than opened in its place, so the road is still there when the
    // pop-up closes.
    auto popUp = ui->AddScreen(TrophyRoadRewards::UnlockWindow, MenuScreens::Layer);
    if (!popUp) throw Base::NullReferenceException("The window PopUpUnlockChara did not open");
    ui->ShowScreen(TrophyRoadRewards::UnlockWindow, true);
    popUp->BindData(data);
}

}  // namespace

void UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea::OnDataBind(QRWElement* area, QRWContainer*, Any data) {
    // Data that holds no SectionsData is replaced by an empty value; the section is read only at
    // the click.
    std::vector<Any> args{data.TryGet<SectionsData>() ? data : Any()};
    // The handler is found by its name, which must match the one registered in Reflect.
    area->BindClick(area->shared_from_this(), "SetClick", std::move(args));
}

void UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea::SetClick(QRWElement* area, Any data) {
    const SectionsData& section = TrophyRoadRewards::SectionOf(data);
    if (!TrophyRoadRewards::HasGrant(section.rewardType)) {
        // Claiming it would record and count a reward that nothing gives.
        Framework::Log::WarningCategory("TrophyRoad", "Section {0}: the reward {1} cannot be granted; it stays unclaimed",
                                        section.idSection, std::string(TrophyRoadRewards::TypeName(section.rewardType)));
        return;
    }
    // The best is brought up to date first because the test below reads it. With a best of 180,
    // 210 trophies and a threshold of 200, the best becomes 210 and the claim goes through.
    if (UserData::Trophies() > UserData::MaxTrophies()) UserData::SetMaxTrophies(UserData::Trophies());
    TrophyRoadData* road = TrophyRoadData::Instance();
    if (!road) throw Base::NullReferenceException("No trophy road data");
    // A repeated click on a claimed section stops here. The threshold is compared with the best
    // trophies, so a section reached once stays claimable after the trophies drop.
    if (road->CheckIfRewardIsUnlocked(section.idSection) || UserData::MaxTrophies() < section.valueUnlocked) return;

    // What the grant needs is found before the claim is recorded.
    ChestsData* chest = TrophyRoadRewards::ChestRecordFor(section);
    CharacterData* characters = CharacterData::Instance();
    // The character data is required only when there is no chest record, since that choice selects
    // the grant below.
    if (!chest && !characters) throw Base::NullReferenceException("No characters data");
    // The section's root is two levels up: the area's parent is the foreground container, and that
    // container's parent is the root.
    QRWContainer* foreground = area->Parent();
    QRWContainer* root = foreground ? foreground->Parent() : nullptr;
    if (!root) throw Base::NullReferenceException("The click area lies outside its section");
    const std::shared_ptr<QRWElement> keep = root->shared_from_this();  // the grant may close the road

    // Marked as claimed before the grant, while the section is still on screen: the chest path
    // closes the road.
    UI_TrophyRoad_TrophyRoadSection_Root::GetUIReward(root, data);
    if (chest) {
        TrophyRoadDealChest(*chest);
    } else {
        TrophyRoadUnlockCharacter(*characters, section, data);
    }
    Framework::TrackingManager::Instance()->LogOrderedEvent(
        CollectEvent, {{"Reward type", std::string(TrophyRoadRewards::TypeName(section.rewardType))},
                       {"id Reward", std::to_string(section.idSection)},
                       {"Price", std::to_string(section.valueUnlocked)}});
    // Reached only when the grant has returned without throwing, so the event and this count cover
    // completed grants.
    UserData::SetNumberOfTrophyRoadRewardsReceived(UserData::NumberOfTrophyRoadRewardsReceived() + 1);
}

// The claim runs through SetClick, bound above with its data, so this handler has nothing to do.
void UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea::OnClick(QRWElement*, QRWContainer*) {}

void UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea::Reflect(
    Framework::TypeBuilder<UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea>& t) {
    t.Name("Game", "UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea")
        .StaticMethod("OnDataBind", &OnDataBind, {"area", "window", "data"})
        .StaticMethod("SetClick", &SetClick, {"area", "section"})
        .StaticMethod("OnClick", &OnClick, {"area", "window"});
}

}  // namespace Game
