// The font tester: the language chooser, the menu walked by key parts, single and batch
// tests in the test label, and the game's own language left alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/tools/LocalizationFontTester.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScriptedGUI.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace {

using namespace Framework::Localization;
using Engine::ScriptedGUI;
using Item = LocalizationFontTester::MenuItem;

// Drives the tester as a user would: a test presses a button by its label, runs a frame, and then
// reads the tester's state, the drawn controls or the test label on its screen. The manager's own
// language stays English, so that a language chosen in the tester can be told from the game's.
class LocalizationFontTesterTest : public WindowTesting::WindowFixture {
protected:
    // The types, their events, the asset manager and the window with the test label have to be in
    // place before Show opens the tester, and Instance() is taken after it.
    void SetUp() override {
        WindowFixture::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        using Framework::TypeOf;
        using namespace Framework::QuorWin;
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWContainer>(), TypeOf<QRWContainerModel>(), TypeOf<QRWContainer>());
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWLabel>(), TypeOf<QRWLabelModel>(), TypeOf<QRWContainer>());
        Framework::AssetManagement::AssetManager::Instantiate({std::make_shared<Framework::AssetManagement::DefaultProcessor>()});
        auto label = std::make_shared<QRWLabelModel>();
        label->Id = LocalizationFontTester::LabelName, label->Width = 600, label->Height = 80;
        Register({WindowTesting::Box(LocalizationFontTester::ScreenName, {WindowTesting::Box("Panel", {label})})});

        l10n = LocalizationManager::Instance();
        l10n->SetLanguage(Language::ENGLISH);
        // Four keys at different depths: two below Shop.Buy, one directly below Shop, and one
        // without a dot. The menu and batch tests depend on exactly this tree.
        l10n->SetTable(Language::FRENCH, {{"Shop.Title", "Boutique"},
                                          {"Shop.Buy.Ok", "D'accord"},
                                          {"Shop.Buy.Cancel", "Annuler"},
                                          {"Solo", "Seul"}});
        LocalizationFontTester::Show();
        tester = LocalizationFontTester::Instance();
    }
    void TearDown() override {
        Framework::UI::UIManager::Instance()->CloseAll();
        WindowFixture::TearDown();
    }
    // Presses a button of the tester's controls and runs the frame that draws it.
    static void Click(const std::string& label) {
        // The press takes effect in the pass of the following frame, so without RunFrame the state
        // would still be the old one.
        ScriptedGUI::Press(label);
        Engine::Runtime::RunFrame();
    }
    // Call it while the tester's screen is open; once the menu is closed, the layer has no top
    // screen to search.
    static std::shared_ptr<Framework::QuorWin::QRWLabel> TestLabel() {
        auto screen = Framework::UI::UIManager::Instance()->GetTopScreen(LocalizationFontTester::ScreenLayer);
        return std::dynamic_pointer_cast<Framework::QuorWin::QRWLabel>(
            screen->FindChild(LocalizationFontTester::LabelName, true));
    }
    static std::string Shown() {
        auto label = TestLabel();
        return label ? label->Text() : "no label";
    }

    LocalizationManager* l10n = nullptr;
    LocalizationFontTester* tester = nullptr;
};

TEST_F(LocalizationFontTesterTest, TheChooserOffersEveryLanguageInRowsOfFive) {
    EXPECT_EQ(tester->gameObject()->name(), "LocalizationFontTester");
    EXPECT_EQ(LocalizationFontTester::Instance(), tester);
    EXPECT_TRUE(tester->visible());
    Engine::Runtime::RunFrame();
    std::vector<int> rows;  // buttons per group, after the top row
    // The first horizontal group is the top row with three buttons. Its end clears this flag, and
    // from then on an opened group adds a counter that its buttons raise: 17 languages give 5, 5,
    // 5 and 2.
    bool top = true;
    for (const ScriptedGUI::Control& c : ScriptedGUI::LastPass()) {
        if (c.type == ScriptedGUI::ControlType::BeginHorizontal) {
            if (!top) rows.push_back(0);
        } else if (c.type == ScriptedGUI::ControlType::EndHorizontal) {
            top = false;
        } else if (c.type == ScriptedGUI::ControlType::Button && !top) {
            ++rows.back();
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{5, 5, 5, 2}));
    const std::vector<std::string> buttons = ScriptedGUI::Buttons();
    ASSERT_EQ(buttons.size(), 3u + 17u);
    EXPECT_EQ(buttons[0], "Close Menu");
    EXPECT_EQ(buttons[3], "ENGLISH");
    EXPECT_EQ(buttons.back(), "TURK");
    EXPECT_EQ(ScriptedGUI::Labels(), std::vector<std::string>{""});  // the current font: none
}

TEST_F(LocalizationFontTesterTest, TheMenuWalksTheKeyPartsAndTheGamesLanguageStays) {
    Click("FRENCH");
    EXPECT_EQ(tester->currentLang(), Language::FRENCH);
    EXPECT_EQ(l10n->CurrentLanguage(), Language::ENGLISH);
    // The flag marks an entry that ends a key below the top level. "Solo" is a complete key and
    // still has false here, so pressing it opens an empty level instead of testing it.
    EXPECT_EQ(tester->currentMenus(), (std::vector<Item>{{"Shop", false}, {"Solo", false}}));
    Click("Shop");
    EXPECT_EQ(tester->currentPrefix(), std::vector<std::string>{"Shop"});
    EXPECT_EQ(tester->currentMenus(), (std::vector<Item>{{"Buy", false}, {"Title", true}}));
    Click("Buy");
    EXPECT_EQ(tester->currentMenus(), (std::vector<Item>{{"Cancel", true}, {"Ok", true}}));
    Click("[CLICK-TO-TEST] Ok");
    EXPECT_EQ(Shown(), "D'accord");
    Click("Back");
    Click("Back");
    EXPECT_TRUE(tester->currentPrefix().empty());
    Click("Solo");  // a key without dots: a level with nothing below it
    EXPECT_TRUE(tester->currentMenus().empty());
    // Going back to the chooser puts the tester on GD. The game's manager is still in English,
    // where this key has no text, so it gives the key itself.
    Click("Choose Lang");
    EXPECT_EQ(tester->currentLang(), LocalizationManager::Language_GD);
    EXPECT_EQ(l10n->Get("Shop.Title"), "Shop.Title");
}

TEST_F(LocalizationFontTesterTest, TestAllShowsOneTextPerFrameUntilStopped) {
    Click("FRENCH");
    Click("Shop");
    Click("Buy");
    // The first text shows in the frame of the press and the second in the next one; the run ends
    // one frame after the last text.
    Click("Test All");  // Cancel, then Ok
    EXPECT_TRUE(tester->multiTesting());
    EXPECT_EQ(Shown(), "Annuler");
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Shown(), "D'accord");
    Engine::Runtime::RunFrame();
    EXPECT_FALSE(tester->multiTesting());

    Click("Back");  // Shop: Buy.Cancel, Buy.Ok, Title
    // The batch takes in keys from deeper levels too, here three, with Buy.Cancel first. Stop Test
    // arrives in the frame that shows the second, so Title is not reached and a further frame
    // changes nothing.
    Click("Test All");
    EXPECT_EQ(Shown(), "Annuler");
    Click("Stop Test");  // this frame shows the second text, then the run ends
    EXPECT_EQ(Shown(), "D'accord");
    EXPECT_FALSE(tester->multiTesting());
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Shown(), "D'accord");
    Click("Test All");  // a disabled "Stop Test" cannot be pressed meanwhile
    EXPECT_TRUE(tester->multiTesting());

    // Closing with a run still going hides the tester and takes its screen off the layer.
    Click("Close Menu");
    EXPECT_FALSE(tester->visible());
    EXPECT_EQ(Framework::UI::UIManager::Instance()->GetTopScreen(LocalizationFontTester::ScreenLayer), nullptr);
}

TEST_F(LocalizationFontTesterTest, TheFontsTurnRoundAndSwitchTheLabel) {
    tester->fonts = {"Fonts/A", "Fonts/B", "Fonts/C"};
    // Showing the tester again picks up the new list and starts at its first font. From A,
    // Previous wraps to C; Next then wraps to A and goes on to B.
    LocalizationFontTester::Show();
    EXPECT_EQ(tester->currentFont(), "Fonts/A");
    Click("Previous Font");
    EXPECT_EQ(tester->currentFont(), "Fonts/C");
    Click("Next Font");
    Click("Next Font");
    EXPECT_EQ(tester->currentFont(), "Fonts/B");
    EXPECT_EQ(TestLabel()->FontPath, "Fonts/B");
    Engine::Runtime::RunFrame();  // the label of the pass that pressed the button came before it
    EXPECT_EQ(ScriptedGUI::Labels(), std::vector<std::string>{"Fonts/B"});
    // With no fonts left to step through, Next Font keeps the current path.
    tester->fonts.clear();
    Click("Next Font");
    EXPECT_EQ(tester->currentFont(), "Fonts/B");
}

}  // namespace
