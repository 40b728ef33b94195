/*
 * Drives the menus by clicking window elements and running frames until each click has taken
 * effect. Run chains the steps: each starts from the main window, and a step that leaves it waits
 * for it to come back. Waits go through Await and clicks through Click; both note their reason
 * with Failed, so a false result carries its cause up to Run. What is on screen is read from the
 * UIManager and the windows' static fields, while levels, claims and the selection are read back
 * from the game's data.
 */
#include "apps/client/FrontEndVisit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "apps/client/ChestRewardsText.h"
#include "framework/ui/screens/UIManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStates.h"
#include "game/menus/UI_CharactersMenu_CharacterStats_Root.h"
#include "game/menus/UI_CharactersMenu_CharactersMenu_Root.h"
#include "game/menus/UI_PopUpChestOpening_PopUpChestOpening_Root.h"
#include "game/menus/UI_TrophyRoad_PopUpUnlockChara_Root.h"
#include "game/menus/internal/CharacterProgress.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/menus/internal/TrophyRoadRewards.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/TrophyRoadData.h"
#include "game/progression/UserData.h"

namespace ClientApp {
namespace {

using Framework::UI::UIManager;
using Game::UserData;
using Carousel = Game::UI_CharactersMenu_CharactersMenu_Root;
using StatsWindow = Game::UI_CharactersMenu_CharacterStats_Root;
using ChestPopUp = Game::UI_PopUpChestOpening_PopUpChestOpening_Root;
using UnlockPopUp = Game::UI_TrophyRoad_PopUpUnlockChara_Root;

// Window names as the UIManager knows them; VisitRoad is also the id of the main window's element
// that opens the road.
constexpr const char* VisitMainMenu = "MainMenu";
constexpr const char* VisitCharactersMenu = "CharactersMenu";
constexpr const char* VisitStats = "CharacterStats";
constexpr const char* VisitRoad = "TrophyRoad";
// Frames between two clicks on a pop-up, so that each reveal has begun to show.
constexpr int VisitPopUpClickFrames = 10;

bool VisitShown(const std::string& window) {
    const auto open = UIManager::Instance()->Get(window);
    return open != nullptr && !open->IsDestroyed() && open->Visible();
}

// A window that is not open gives null, which Click reports as an element that is not shown.
std::shared_ptr<Framework::QuorWin::QRWElement> VisitElement(const std::string& window, const std::string& id) {
    const auto open = UIManager::Instance()->Get(window);
    return open != nullptr ? open->FindChild(id, true) : nullptr;
}

// The coins and the character's tokens pay for its next level (none past the last one).
bool VisitLevelUpPaid(const std::string& key) {
    const Game::CharacterData* characters = Game::CharacterData::Instance();
    if (characters == nullptr || !characters->IsCharacterUnlocked(key)) return false;
    const std::int32_t level = characters->GetCharacterLevel(key);
    // The level is the index of the next level's cost: with 10 costs, levels 0 to 9 can be paid
    // for and level 10 is past the end. This has to hold for both lists before CostAt is asked.
    const auto known = [level](const std::vector<std::int32_t>& costs) {
        return level >= 0 && static_cast<std::size_t>(level) < costs.size();
    };
    if (!known(characters->tokensCostByLevel) || !known(characters->coinsCostByLevel)) return false;
    return characters->GetCharacterTokens(key) >= Game::CharacterProgress::CostAt(characters->tokensCostByLevel, level) &&
           UserData::Coins() >= Game::CharacterProgress::CostAt(characters->coinsCostByLevel, level);
}

// The first section of the road whose reward is reached, unclaimed and granted by the road.
std::optional<std::size_t> VisitNextClaim(const Game::TrophyRoadData& road) {
    // The best count decides, not the present one: a reward at 100 trophies stays reached after a
    // fall from 120 to 80.
    const std::int32_t best = std::max(UserData::MaxTrophies(), UserData::Trophies());
    for (std::size_t i = 0; i < road.sectionsDatas.size(); ++i) {
        const Game::SectionsData& section = road.sectionsDatas[i];
        // A section without a grant is passed over, since TrophyRoad ends the visit with a failure
        // when a click leaves its section unclaimed.
        if (section.valueUnlocked <= best && !road.CheckIfRewardIsUnlocked(section.idSection) &&
            Game::TrophyRoadRewards::HasGrant(section.rewardType))
            return i;
    }
    return std::nullopt;
}

}  // namespace

// The first step to return false ends the chain, and the later ones do not run. The failure is
// cleared first so that a second run does not report the first one's.
bool FrontEndVisit::Run() {
    _failure.clear();
    return AwaitMainWindow() && Characters() && Chest() && TrophyRoad() && Play();
}

// The first reason is kept, being the nearest to the cause. The constant false lets callers fail
// and return in one statement.
bool FrontEndVisit::Failed(const std::string& what) {
    if (_failure.empty()) _failure = what;
    return false;
}

// The frame pump also returns false when the run quits, so the text set here can speak of a
// timeout that was really a quit; the owner of the run has to tell the two apart.
bool FrontEndVisit::Await(const std::string& what, const std::function<bool()>& condition) {
    if (_frames(condition, WaitSeconds)) return true;
    return Failed(what + " did not come within " + std::to_string(static_cast<int>(WaitSeconds)) + " s");
}

bool FrontEndVisit::AwaitMainWindow() {
    return Await("the main window", [] { return VisitShown(VisitMainMenu) && !VisitShown(Game::MenuScreens::TransitionWindow); });
}

// A hidden or destroyed element is refused, because OnClick is called directly and a player could
// not have clicked it. The action is reported after the click has been handled.
bool FrontEndVisit::Click(const std::shared_ptr<QRWElement>& element, const std::string& what, const std::string& action) {
    if (element == nullptr || element->IsDestroyed() || !element->Visible()) return Failed(what + " is not shown");
    element->OnClick();
    if (!action.empty()) _acted(action);
    return true;
}

bool FrontEndVisit::Click(const std::string& window, const std::string& id, const std::string& action) {
    return Click(VisitElement(window, id), window + "'s " + id, action);
}

// Waits for the window, then alternates between waiting for `ready` and clicking the root. The
// pop-up is held by its own pointer, so its end is seen on that very object and not by looking the
// name up again.
bool FrontEndVisit::ClickThrough(const std::string& window, const std::function<bool()>& ready) {
    if (!Await(window, [&] { return VisitShown(window); })) return false;
    const std::shared_ptr<QRWContainer> popUp = UIManager::Instance()->Get(window);
    // With a limit of 64, the pop-up may close on the 64th click and still succeed; the failure
    // comes when it is still there after that click.
    for (int clicks = 0; !popUp->IsDestroyed(); ++clicks) {
        if (clicks == MostPopUpClicks)
            return Failed(window + " did not close after " + std::to_string(MostPopUpClicks) + " clicks");
        // The pop-up may go away while it is waited for, so its end also satisfies the wait and is
        // tested again before the click.
        if (!Await(window + "'s next step", [&] { return popUp->IsDestroyed() || ready(); })) return false;
        if (popUp->IsDestroyed()) break;
        if (!Click(popUp->FindChild("Root", true), window + "'s Root", "")) return false;
        int frames = 0;
        // The condition counts its own calls, one before each frame: the 11th call makes 11 > 10
        // true, after ten frames. It must therefore be called once per frame.
        if (!Await(window + "'s reveal", [&] { return popUp->IsDestroyed() || ++frames > VisitPopUpClickFrames; })) return false;
    }
    return true;
}

bool FrontEndVisit::Characters() {
    if (!Click(VisitMainMenu, "HeroMenu", "hero panel")) return false;
    // The carousel has glided to the played character and bound its buttons to it.
    const bool settled = Await("the characters menu", [] {
        return VisitShown(VisitCharactersMenu) && !VisitShown(Game::MenuScreens::TransitionWindow) && !Carousel::isOpening &&
               Carousel::focusChara && Carousel::previousChara && Carousel::previousChara->key == Carousel::focusChara->key;
    });
    if (!settled) return false;
    // Copied, because the carousel's focus is static state that may change while the windows below
    // open and close.
    const std::string key = Carousel::focusChara->key.value_or("");
    if (VisitLevelUpPaid(key)) {
        if (!Click(VisitCharactersMenu, "StatsButton", "")) return false;
        if (!Await("the stats window", [] { return VisitShown(VisitStats) && !StatsWindow::isAnimating; })) return false;
        const Game::CharacterData* characters = Game::CharacterData::Instance();
        const std::int32_t level = characters->GetCharacterLevel(key);
        if (!Click(VisitStats, "UpgradeButton", "")) return false;
        // Read straight after the click with no frame between, so the level must rise within the
        // click itself: level 3 has to read 4 here.
        if (characters->GetCharacterLevel(key) != level + 1) return Failed("the level-up of " + key + " was refused");
        _acted("level up " + key);
        if (!Await("the end of the level-up's animation", [] { return !StatsWindow::isAnimating; })) return false;
        // The stats window has its own select button, so the visit does not go back to the
        // characters menu after a level-up.
        if (!Click(VisitStats, "SelectButton", "select " + key)) return false;
    } else if (!Click(VisitCharactersMenu, "SelectButton", "select " + key)) {
        return false;
    }
    if (UserData::SelectedCharacter() != key) return Failed("the selection of " + key + " was not kept");
    return AwaitMainWindow();
}

// Opens at most one chest a visit, as the loop returns after the first kind that can be paid for.
// No chest manager or too few tokens is a success with nothing done.
bool FrontEndVisit::Chest() {
    const Game::ChestManager* chests = Game::ChestManager::Instance();
    if (chests == nullptr) return true;
    struct Kind {
        Game::ChestType type;
        const char* name;
        std::int32_t (*balance)();
        const char* button;
    };
    const Kind kinds[] = {{Game::ChestType::REGULAR, "regular", &UserData::TokenSmall, "RegularChestContainer"},
                          {Game::ChestType::BIG, "big", &UserData::TokenBig, "BigChestContainer"}};
    for (const Kind& kind : kinds) {
        const Game::ChestsData* chest = chests->GetChestsDataByType(kind.type);
        // A balance equal to the price is enough: at a price of 10, 9 tokens skip this kind and 10
        // open it.
        if (chest == nullptr || kind.balance() < chest->chestPrice) continue;
        // Reported once the pop-up has shown what the chest gave.
        if (!Click(VisitMainMenu, kind.button, "") || !ClickThrough(ChestPopUp::Window, [] { return true; })) return false;
        _acted(std::string("chest ") + kind.name + ": " + ChestRewardsText(ChestPopUp::rewards));
        return AwaitMainWindow();
    }
    return true;
}

bool FrontEndVisit::TrophyRoad() {
    const Game::TrophyRoadData* road = Game::TrophyRoadData::Instance();
    if (road == nullptr) return true;
    // The search starts afresh after each claim. The loop ends because a turn goes on only once
    // its section reads as claimed, so the same section is not found twice.
    for (std::optional<std::size_t> next = VisitNextClaim(*road); next; next = VisitNextClaim(*road)) {
        // After a character the road is still open; after a chest pop-up the main window is back
        // and the road must be opened again.
        if (!VisitShown(VisitRoad)) {
            if (!Click(VisitMainMenu, VisitRoad, "")) return false;
            if (!Await("the trophy road", [] { return VisitShown(VisitRoad) && !VisitShown(Game::MenuScreens::TransitionWindow); }))
                return false;
        }
        const Game::SectionsData section = road->sectionsDatas[*next];
        // The element's id is the section's position in the list, not its idSection, which serves
        // for the claim check and the texts. A missing element becomes null and fails in Click.
        const auto sectionElement = std::dynamic_pointer_cast<QRWContainer>(VisitElement(VisitRoad, std::to_string(*next)));
        const std::string id = std::to_string(section.idSection);
        if (!Click(sectionElement ? sectionElement->FindChild("ClickArea", true) : nullptr, "the road's section " + id, ""))
            return false;
        if (!road->CheckIfRewardIsUnlocked(section.idSection)) return Failed("the road's section " + id + " was not claimed");
        const std::string claimed = "trophy road " + id + " " + std::string(Game::TrophyRoadRewards::TypeName(section.rewardType));
        // A character is shown over the road; every other grant replaces the road by the chest
        // pop-up, which brings the main window back, and is reported with what it gave.
        if (section.rewardType == Game::RewardType::CHARACTER) {
            _acted(claimed);
            if (!ClickThrough(Game::TrophyRoadRewards::UnlockWindow, [] { return UnlockPopUp::clickable; })) return false;
        } else {
            if (!ClickThrough(ChestPopUp::Window, [] { return true; })) return false;
            _acted(claimed + ": " + ChestRewardsText(ChestPopUp::rewards));
            if (!AwaitMainWindow()) return false;
        }
    }
    // The road is still open here when the last claim was a character; otherwise the main window
    // is already showing.
    if (VisitShown(VisitRoad)) return Click(VisitRoad, "BackButton", "") && AwaitMainWindow();
    return true;
}

bool FrontEndVisit::Play() {
    if (!Click(VisitMainMenu, "PlayButton", "play")) return false;
    // Checked without running a frame, so the click itself must move the game out of the MENU
    // state.
    if (Game::GameManager::GameState() == Game::GAMESTATES::MENU) return Failed("Play did not start the matchmaking");
    return true;
}

}  // namespace ClientApp
