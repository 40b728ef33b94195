// The chest buttons of the main menu and the chest pop-up, through the layout files the game
// ships, over a real profile on the manual clock: the purchase at the price, the information
// bubble, the reveals of an opening, fixed rewards, and every reward credited and saved as
// soon as the chest is bound to the pop-up.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/screens/UIManager.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_RegularChestContainer.h"
#include "game/menus/UI_PopUpChestOpening_PopUpChestOpening_Root.h"
#include "game/menus/internal/ChestParts.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "tests/game/menus/MenusFixture.h"

namespace MenusTests {

using Framework::Any;
using Framework::UI::UIManager;
using Game::ChestsData;
using Game::ChestType;
using Game::UserData;
using Popup = Game::UI_PopUpChestOpening_PopUpChestOpening_Root;

// The fixture puts two chests with known contents into a ChestManager, so that amounts can be
// checked exactly although rewards are drawn at random. The button tests go through the main menu
// and its token balances; the others bind a chest to the pop-up directly, or call one of its
// functions, and click its root through the reveals. Popup::step counts the reveals made so far,
// and time passes only in Pump.
class ChestTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        RegisterShippedWindows();
        // A fixed seed makes the drawn characters the same in each run. The tests still do not
        // assume which ones they are.
        Engine::Random::InitState(7);
        chests = Engine::GameObject::Create("ChestManager")->AddComponent<Game::ChestManager>();
        // The number of rewards includes the coins: three rewards are the coins and two cards, and
        // the big chest's four are the coins and three cards. The prices 100 and 10 must agree
        // with those in ButtonCases.
        regular = Chest(ChestType::REGULAR, 100, 3, 40, 5);
        big = Chest(ChestType::BIG, 10, 4, 150, 15);
        for (ChestsData* chest : {regular, big}) chests->chestsData.emplace_back(chest);
        Framework::TrackingManager::Instance()->Clear();
    }
    void TearDown() override {
        // Clears the simulated pointer so that its position and button state do not reach the next
        // test.
        Engine::Input::Reset();
        MenusTest::TearDown();
    }

    // A chest whose coins and card tokens are fixed amounts (each range is n to n + 1).
    static ChestsData* Chest(ChestType type, std::int32_t price, std::int32_t rewards, std::int32_t coins, std::int32_t tokens) {
        auto* chest = Engine::AssetObject::Create<ChestsData>();
        chest->chestType = type;
        chest->chestPrice = price;
        chest->rewardsNumber = rewards;
        chest->minSoftCurrency = coins;
        chest->maxSoftCurrency = coins + 1;
        chest->minlevelUpTokens = tokens;
        chest->maxlevelUpTokens = tokens + 1;
        return chest;
    }
    // Frames of 0.05 s for that long.
    void Pump(double seconds) {
        // The margin keeps rounding in the repeated additions from adding a frame; a length
        // between two multiples of 0.05 rounds up to the next frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            clock->Advance(0.05);
            Engine::Runtime::RunFrame();
        }
    }
    // Binding the chest already draws and credits its rewards, so read any balance to compare with
    // before calling this. A null chest opens the pop-up unbound, as the fixed rewards need.
    std::shared_ptr<QRWContainer> OpenPopUp(ChestsData* chest) {
        auto popUp = UIManager::Instance()->OpenScreen(Popup::Window, 0);
        if (popUp && chest) popUp->BindData(Any::Ref(chest));
        return popUp;
    }
    static std::shared_ptr<QRWElement> Element(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        return window ? window->FindChild(id, true) : nullptr;
    }
    static bool Shown(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        std::shared_ptr<QRWElement> element = Element(window, id);
        return element && element->Visible();
    }
    // Every unlocked character's tokens together.
    static std::int32_t UnlockedTokens() {
        const Game::CharacterData* characters = Game::CharacterData::Instance();
        std::int32_t sum = 0;
        for (const std::string& key : characters->GetListCharactersUnlocked()) sum += characters->GetCharacterTokens(key);
        return sum;
    }
    // An event without a type yields an empty string instead of being skipped, so the comparison
    // with the expected list still notices it.
    static std::vector<std::string> PurchaseTypes() {
        std::vector<std::string> types;
        for (const auto& event : Framework::TrackingManager::Instance()->Events())
            if (event.Name == "MenuOpenChest") types.push_back(event.Properties.count("Type") ? event.Properties.at("Type") : "");
        return types;
    }
    // The result -1 for a missing element cannot be mistaken for 0, a closed bubble, or 1, an open
    // one.
    static float ScaleOf(const std::shared_ptr<QRWElement>& element) {
        return element && element->SceneObject() ? element->SceneObject()->transform()->localScale().x : -1;
    }

    Game::ChestManager* chests = nullptr;
    ChestsData* regular = nullptr;
    ChestsData* big = nullptr;
};

// One row for each chest button, so that the same test runs over both token currencies. The type
// is the value tracked with the purchase and also the prefix of element ids, as in
// "RegularChestTokensGauge". The two functions write and read the balance that pays for this
// chest.
struct ButtonCase {
    const char* button;
    const char* type;
    std::function<void(std::int32_t)> setBalance;
    std::function<std::int32_t()> balance;
    std::int32_t price;
};

const std::vector<ButtonCase>& ButtonCases() {
    static const std::vector<ButtonCase> cases{
        {"RegularChestContainer", "Regular", &UserData::SetTokenSmall, &UserData::TokenSmall, 100},
        {"BigChestContainer", "Big", &UserData::SetTokenBig, &UserData::TokenBig, 10},
    };
    return cases;
}

TEST_F(ChestTest, ABalanceEqualToThePriceBuysTheChestAndLeavesNothing) {
    for (const ButtonCase& c : ButtonCases()) {
        Framework::TrackingManager::Instance()->Clear();
        // The balance is exactly the price, the smallest that buys: 100 - 100 leaves 0. A
        // comparison that demanded more than the price would fail here.
        c.setBalance(c.price);
        const std::int32_t openedBefore = UserData::NumberOfChestOpened();
        auto menu = UIManager::Instance()->OpenScreen("MainMenu", 0);
        ASSERT_NE(menu, nullptr);
        auto button = Element(menu, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->OnClick();
        EXPECT_EQ(c.balance(), 0) << c.button;
        EXPECT_TRUE(UIManager::Instance()->IsOpened(Popup::Window)) << c.button;
        EXPECT_FALSE(UIManager::Instance()->IsOpened("MainMenu")) << c.button;
        // The opening is counted by the time the click returns, with no frame run in between.
        EXPECT_EQ(UserData::NumberOfChestOpened(), openedBefore + 1) << c.button;
        EXPECT_EQ(PurchaseTypes(), std::vector<std::string>{c.type}) << c.button;
    }
    EXPECT_EQ(LoggedWith("Calling UI_"), 0);
}

TEST_F(ChestTest, OneTokenShortOfThePriceShowsTheBubbleAndBuysNothing) {
    for (const ButtonCase& c : ButtonCases()) {
        // With one token missing the gauge reads "99/100" or "9/10", the chest background is
        // tinted grey, and the click opens the information bubble instead of buying.
        c.setBalance(c.price - 1);
        auto menu = UIManager::Instance()->OpenScreen("MainMenu", 0);
        ASSERT_NE(menu, nullptr);
        auto button = Element(menu, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        auto gauge = std::dynamic_pointer_cast<QRWContainer>(Element(menu, std::string(c.type) + "ChestTokensGauge"));
        EXPECT_EQ(TextOf(gauge, "GaugeText"), std::to_string(c.price - 1) + "/" + std::to_string(c.price)) << c.button;
        EXPECT_EQ(Element(menu, std::string(c.type) + "BGChest")->Color.value_or(""), "6C6C6C") << c.button;
        button->OnClick();
        EXPECT_EQ(c.balance(), c.price - 1) << c.button;
        EXPECT_TRUE(UIManager::Instance()->IsOpened("MainMenu")) << c.button;
        EXPECT_FALSE(UIManager::Instance()->IsOpened(Popup::Window)) << c.button;
    }
    EXPECT_TRUE(PurchaseTypes().empty());
    EXPECT_TRUE(Game::UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer::bigBubbleOpened);
}

// The bubble has two signs of its state: a static flag that changes at once, and its scale, which
// moves between 0 and 1 over several frames. That is why the flag is checked right after the click
// and the scale after half a second. The second round shows that closing leaves the button able to
// open it again.
TEST_F(ChestTest, TheBubbleOpensOnAShortClickClosesAtTheNextPressAnywhereAndOpensAgain) {
    using Regular = Game::UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_RegularChestContainer;
    UserData::SetTokenSmall(99);
    auto menu = UIManager::Instance()->OpenScreen("MainMenu", 0);
    ASSERT_NE(menu, nullptr);
    auto button = Element(menu, "RegularChestContainer");
    auto bubble = Element(menu, "InfosBubbleContainerRegular");
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(Regular::regularBubbleOpened);
    EXPECT_FLOAT_EQ(ScaleOf(bubble), 0);
    for (int round = 0; round < 2; ++round) {
        button->OnClick();
        EXPECT_TRUE(Regular::regularBubbleOpened) << round;
        Pump(0.5);
        EXPECT_NEAR(ScaleOf(bubble), 1, 1e-4) << round;
        // A press far from the button.
        Engine::Input::SetMousePosition({700, 745, 0});
        // The press lasts one frame and the release another, then both are cleared. The bubble
        // must close although the press misses the button.
        Engine::Input::SetMouseButton(true, true, false);
        Pump(0.05);
        Engine::Input::SetMouseButton(false, false, true);
        Pump(0.05);
        Engine::Input::SetMouseButton(false, false, false);
        EXPECT_FALSE(Regular::regularBubbleOpened) << round;
        Pump(0.5);
        EXPECT_NEAR(ScaleOf(bubble), 0, 1e-4) << round;
    }
    EXPECT_EQ(UserData::TokenSmall(), 99);
}

TEST_F(ChestTest, AClickDuringTheOpeningRevealsTheCoinsOnceAndTheEndOfTheOpeningChangesNothing) {
    const std::int32_t coins = UserData::Coins();
    auto popUp = OpenPopUp(regular);
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(Shown(popUp, "ContainerChest"));
    EXPECT_FALSE(Shown(popUp, "ContainerSoftCurrency"));
    const Engine::Animation* opening = Game::ChestParts::AnimationOf(*Element(popUp, "ContainerChest"));
    ASSERT_NE(opening, nullptr);
    // The click comes 0.1 s after the pop-up opens, so the clip must be clearly longer for that
    // click to fall within the opening.
    ASSERT_GT(opening->clipLength(), 0.2f);
    EXPECT_EQ(opening->PlayCount(Game::ChestParts::OpeningClip), 1);

    Pump(0.1);
    auto root = Element(popUp, "Root");
    // This click cuts the opening short: the coins replace the chest and the step becomes 1.
    root->OnClick();
    EXPECT_TRUE(Shown(popUp, "ContainerSoftCurrency"));
    EXPECT_FALSE(Shown(popUp, "ContainerChest"));
    EXPECT_EQ(TextOf(popUp, "CoinsNumber"), "40");
    EXPECT_EQ(Popup::step, 1);
    // The first card, still within the opening clip's length: the end of the clip must not
    // bring the coins back over it.
    root->OnClick();
    EXPECT_TRUE(Shown(popUp, "ContainerStuff"));
    // Runs past the moment when the clip would have ended by itself. The step must stay at 2, one
    // for the coins and one for the card, and the coins must have been credited once.
    Pump(opening->clipLength() + 0.5);
    EXPECT_TRUE(Shown(popUp, "ContainerStuff"));
    EXPECT_FALSE(Shown(popUp, "ContainerSoftCurrency"));
    EXPECT_EQ(Popup::step, 2);
    EXPECT_EQ(UserData::Coins(), coins + 40);
    EXPECT_EQ(LoggedWith("Calling UI_"), 0);
}

TEST_F(ChestTest, WithoutAClickTheCoinsAreRevealedAtTheEndOfTheOpening) {
    auto popUp = OpenPopUp(regular);
    ASSERT_NE(popUp, nullptr);
    const float length = Game::ChestParts::AnimationOf(*Element(popUp, "ContainerChest"))->clipLength();
    // Rounding up to whole frames leaves this between 0.1 s and 0.05 s before the end of the clip.
    // The next 0.2 s therefore crosses the end, and the coins appear without a click.
    Pump(length - 0.1);
    EXPECT_TRUE(Shown(popUp, "ContainerChest"));
    Pump(0.2);
    EXPECT_TRUE(Shown(popUp, "ContainerSoftCurrency"));
    EXPECT_EQ(TextOf(popUp, "CoinsNumber"), "40");
    EXPECT_EQ(Popup::step, 1);
}

// The tokens are credited when the chest is bound, so the gauge cannot start from the profile's
// current number. It starts from tokensBefore, which the card keeps, and counts up to the new
// total.
TEST_F(ChestTest, ACardCountsUpToTheNewTotalAndTheClickAfterTheLastCardReturnsToTheMainWindow) {
    Game::CharacterData* characters = Game::CharacterData::Instance();
    ASSERT_NE(characters, nullptr);
    auto popUp = OpenPopUp(regular);
    ASSERT_NE(popUp, nullptr);
    auto root = Element(popUp, "Root");
    root->OnClick();  // the coins
    root->OnClick();  // the first of the two cards
    ASSERT_EQ(Popup::rewards.cards.size(), 2u);
    // A copy, so the expected numbers do not depend on what later clicks do to the static rewards.
    const Game::ChestCard card = Popup::rewards.cards[0];
    EXPECT_EQ(card.tokens, 5);
    EXPECT_EQ(TextOf(popUp, "StuffNumber"), "+5");
    EXPECT_EQ(TextOf(popUp, "StuffTitle"), characters->GetCharacterStruct(card.character).charaName.value_or(""));
    // The table is indexed by the character's level counted from 0 and gives the second number of
    // the gauge, the tokens needed for the next level.
    const std::int32_t cost = characters->tokensCostByLevel[static_cast<std::size_t>(characters->GetCharacterLevel(card.character))];
    const auto gauge = [&] { return TextOf(popUp, "GaugeText"); };
    EXPECT_EQ(gauge(), std::to_string(card.tokensBefore) + "/" + std::to_string(cost));
    // The parts appear in order: title at once, then image, number and gauge.
    EXPECT_TRUE(Shown(popUp, "StuffTitle"));
    EXPECT_FALSE(Shown(popUp, "StuffImage"));
    Pump(0.8);
    for (const char* part : {"StuffImage", "NumberContainer", "ProgressContainer"}) EXPECT_TRUE(Shown(popUp, part)) << part;
    Pump(0.85 + 0.05);  // 1.65 s: the first step of the count
    EXPECT_EQ(gauge(), std::to_string(card.tokensBefore + 1) + "/" + std::to_string(cost));
    // Five more frames are enough for the gauge to reach the full amount of the card: from 7
    // tokens, for example, it would go from 8 to 12.
    Pump(0.05 * 5);
    EXPECT_EQ(gauge(), std::to_string(card.tokensBefore + 5) + "/" + std::to_string(cost));

    root->OnClick();  // the second card
    // Step 3 is the last of the regular chest's three rewards, so the following click has nothing
    // left to reveal and closes the pop-up.
    EXPECT_EQ(Popup::step, 3);
    root->OnClick();  // past the last card
    EXPECT_TRUE(popUp->IsDestroyed());
    EXPECT_TRUE(UIManager::Instance()->IsOpened("MainWindow"));
    EXPECT_TRUE(UIManager::Instance()->IsOpened("MainMenu"));
    EXPECT_EQ(LoggedWith("Calling UI_"), 0) << "no step of the sequence failed";
}

TEST_F(ChestTest, FixedRewardsGiveExactlyTheirAmount) {
    struct Case {
        const char* function;
        std::int32_t amount;
        const char* label;
        const char* text;
        std::int32_t coins;
        std::int32_t tokens;
    };
    // The functions are called by name on the root element of a pop-up that has no chest, with the
    // amount as their single argument. Coins leave the token total alone, and a card leaves the
    // coins alone.
    for (const Case& c : {Case{"InitPopUpCoins", 75, "CoinsNumber", "75", 75, 0},
                          Case{"InitPopUpRandomCard", 12, "StuffNumber", "+12", 0, 12}}) {
        const std::int32_t coins = UserData::Coins();
        const std::int32_t tokens = UnlockedTokens();
        auto popUp = OpenPopUp(nullptr);
        ASSERT_NE(popUp, nullptr);
        const Any amount[] = {Any(c.amount)};
        Element(popUp, "Root")->CallFunction(c.function, amount);
        EXPECT_EQ(TextOf(popUp, c.label), c.text) << c.function;
        EXPECT_EQ(UserData::Coins(), coins + c.coins) << c.function;
        EXPECT_EQ(UnlockedTokens(), tokens + c.tokens) << c.function;
        // The fixed reward is revealed at once, without an opening, and counts as the single step.
        EXPECT_EQ(Popup::step, 1) << c.function;
        // The next click closes the pop-up and credits nothing more.
        Element(popUp, "Root")->OnClick();
        EXPECT_TRUE(popUp->IsDestroyed()) << c.function;
        EXPECT_TRUE(UIManager::Instance()->IsOpened("MainWindow")) << c.function;
        EXPECT_EQ(UserData::Coins(), coins + c.coins) << c.function;
    }
    EXPECT_EQ(LoggedWith("Calling UI_PopUpChestOpening"), 0);
}

TEST_F(ChestTest, EveryRewardIsCreditedAndSavedWhenTheChestIsBoundBeforeAnyReveal) {
    const std::int32_t coins = UserData::Coins();
    const std::int32_t tokens = UnlockedTokens();
    const std::int32_t opened = UserData::NumberOfChestOpened();
    auto popUp = OpenPopUp(big);
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(Shown(popUp, "ContainerChest")) << "nothing is revealed yet";
    EXPECT_EQ(UserData::Coins(), coins + 150);
    // Four rewards less the coins make three cards of 15 tokens, 45 in total, summed over
    // whichever characters received them.
    EXPECT_EQ(UnlockedTokens(), tokens + 3 * 15);
    EXPECT_EQ(UserData::NumberOfChestOpened(), opened + 1);

    // The application ends here, without its quit save: the next start reads the file.
    std::vector<std::string> storages;
    // The names are collected first because removing a storage while walking through the
    // collection would disturb the iteration.
    for (const auto& [name, storage] : Framework::Save::SaveManager::Instance().Storages()) storages.push_back(name);
    // Dropping the storages discards what is held in memory, so the values checked after Start can
    // come only from what was already written to the file.
    for (const std::string& name : storages) Framework::Save::SaveManager::Instance().RemoveStorage(name);
    std::shared_ptr<UserData> reloaded = Start();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_TRUE(reloaded->FromSave());
    EXPECT_EQ(reloaded->coins(), coins + 150);
    EXPECT_EQ(UnlockedTokens(), tokens + 3 * 15);
    EXPECT_EQ(reloaded->numberOfChestOpened(), opened + 1);
}

}  // namespace MenusTests
