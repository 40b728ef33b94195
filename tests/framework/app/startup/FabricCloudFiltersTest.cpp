// The cloud filters' file and their developer screen, pressed by label through the scripted
// user of the immediate-mode GUI.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/startup/FabricCloudFilters.h"
#include "framework/app/startup/FabricCloudFiltersGUI.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScriptedGUI.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;
using Engine::ScriptedGUI;

namespace {

// Puts the filters' file into a temporary folder and sets up the window layer the screen is drawn
// in. The tests queue input through ScriptedGUI, run a frame to have it handled, then look at what
// that pass drew, at the static filter list or at the file.
class FabricCloudFiltersTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Engine::Application::SetPersistentDataPath(folder.Path());
        QuorScript::RegisterProgramModule();
        QuorWin::DefaultElementTemplates::Register();
        QuorWin::PrefabCacheManager::Initialize("");
        QuorWin::QRWWindowManager::Instantiate();
        QuorWin::QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
        auto model = std::make_shared<QuorWin::QRWContainerModel>();
        model->Id = "Debug-EmptyBlackScreen", model->Width = 1000, model->Height = 600;
        QuorWin::QRWWindowManager::Instance()->RegisterWindow({model}, "Test.protoqrw");
        // These members are static and outlive a test. An empty list is not the same as no list:
        // without a value the screen shows its loading text.
        FabricCloudFilters::filters = std::vector<std::string>();
        FabricCloudFilters::fetchSuccess = false;
    }
    void TearDown() override {
        QuorWin::QRWWindowManager::Release();
        UpdateLoopTest::TearDown();
    }
    std::string Path() const { return FabricCloudFilters::GetLocalSavePath(); }
    // Looks at the last pass only, so a frame must run after a change before the change can be
    // seen here. The first control with the text is returned as a copy.
    static std::optional<ScriptedGUI::Control> Drawn(const std::string& text) {
        for (const ScriptedGUI::Control& c : ScriptedGUI::LastPass())
            if (c.text == text) return c;
        return std::nullopt;
    }
    static int Count(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    CoreTests::TempFolder folder;
};

TEST_F(FabricCloudFiltersTest, StoredFiltersAreListedWithARemoveEachAndSaveDisabled) {
    ASSERT_TRUE(Base::File::WriteAllText(Path(), R"(["cheater","lag"])"));
    FabricCloudFiltersGUI::Show();
    FabricCloudFiltersGUI* gui = FabricCloudFiltersGUI::Instance();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->gameObject()->name(), "FabricCloudFiltersGUI");
    ASSERT_NE(gui->currentScreen(), nullptr);
    EXPECT_EQ(UI::UIManager::Instance()->GetTopScreen(1000), gui->currentScreen());
    // Show opens the screen, but labels and buttons exist only once a frame has drawn them.
    Frame();
    EXPECT_EQ(ScriptedGUI::Labels(), (std::vector<std::string>{"cheater", "lag"}));
    EXPECT_EQ(Count(ScriptedGUI::Buttons(), "REMOVE"), 2);
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(Drawn("SAVE"));
    // Nothing has been edited yet, so there is nothing to save.
    EXPECT_FALSE(Drawn("SAVE")->enabled);
    EXPECT_EQ(LoggedWith("cheater\nlag"), 1);

    // The press takes effect during the next frame, which is why the screen is checked after it.
    ScriptedGUI::Press("X");
    Frame();
    EXPECT_EQ(gui->currentScreen(), nullptr);
}

TEST_F(FabricCloudFiltersTest, AddRemoveAndSaveWriteTheEditedList) {
    ASSERT_TRUE(Base::File::WriteAllText(Path(), R"(["a","b","c"])"));
    FabricCloudFiltersGUI::Show();
    Frame();
    ScriptedGUI::Type("d");
    // Each press is followed by its own frame, so that one edit is applied before the next is
    // entered.
    ScriptedGUI::Press("ADD FILTER");
    Frame();
    ScriptedGUI::Type("");
    ScriptedGUI::Press("ADD FILTER");  // an empty text adds an empty entry
    Frame();
    ScriptedGUI::Press("REMOVE");  // the first one
    Frame();
    // Step by step: a, b, c becomes a, b, c, d, then gains an empty entry, and the first REMOVE
    // takes away a.
    EXPECT_EQ(FabricCloudFilters::filters, (std::vector<std::string>{"b", "c", "d", ""}));
    EXPECT_TRUE(FabricCloudFiltersGUI::Instance()->filterAreDirty());
    // One more frame, so that SAVE is looked up in a pass drawn entirely after the list became
    // dirty.
    Frame();
    EXPECT_TRUE(Drawn("SAVE")->enabled);
    ScriptedGUI::Press("SAVE");
    Frame();
    // The empty entry survives in the file as an empty string, and the order is the one on the
    // screen.
    EXPECT_EQ(Base::File::ReadAllText(Path()), std::optional<std::string>(R"(["b","c","d",""])"));
    EXPECT_FALSE(FabricCloudFiltersGUI::Instance()->filterAreDirty());
    EXPECT_EQ(LoggedWith("FabricFilter saved successfully"), 1);
    EXPECT_EQ(LoggedWith("Saved at " + Path()), 1);
}

TEST_F(FabricCloudFiltersTest, AnUnreadableFileRefusesTheSaveAndAMissingOneReadsAsEmpty) {
    // Fetch and Save are both handed the GUI instance, so it has to be shown first.
    FabricCloudFiltersGUI::Show();
    Frame();
    struct Case {
        const char* content;  // nullptr: no file
        bool fetched;
        std::optional<std::vector<std::string>> filters;
    };
    // Text that is no JSON and a list holding a number both fail and leave the former list alone.
    // A missing file counts as a successful fetch of an empty list, while a stored null succeeds
    // but leaves the list without a value.
    for (const Case& c : {Case{"not json", false, std::vector<std::string>{"kept"}},
                          Case{R"([1])", false, std::vector<std::string>{"kept"}}, Case{nullptr, true, std::vector<std::string>{}},
                          Case{"null", true, std::nullopt}}) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        // Clears what the former case, or its save, has left; otherwise the case without a file
        // would read it.
        Base::File::Delete(Path());
        if (c.content) {
            ASSERT_TRUE(Base::File::WriteAllText(Path(), c.content));
        }
        FabricCloudFilters::filters = std::vector<std::string>{"kept"};
        bool ended = false;
        // The callback runs after a failed fetch too, so it tells that the fetch has ended and not
        // that it worked: fetchSuccess tells that.
        FabricCloudFilters::Fetch(*FabricCloudFiltersGUI::Instance(), [&] { ended = true; });
        EXPECT_TRUE(ended);
        EXPECT_EQ(FabricCloudFilters::fetchSuccess, c.fetched);
        EXPECT_EQ(FabricCloudFilters::filters, c.filters);
        bool saved = false;
        FabricCloudFilters::Save(*FabricCloudFiltersGUI::Instance(), [&] { saved = true; });
        // After a failed fetch Save does not call back at all.
        EXPECT_EQ(saved, c.fetched);
        if (c.content && !c.fetched) {
            // The refused save must leave the unreadable content as it was, or the one entry
            // "kept" would replace whatever the file held.
            EXPECT_EQ(Base::File::ReadAllText(Path()), std::optional<std::string>(c.content));
        }
    }
    // Two of the four cases fail to fetch, and each gives one refusal and one read error.
    EXPECT_EQ(LoggedWith("Cannot post while fetch have not succeeded"), 2);
    EXPECT_EQ(LoggedWith("Could not read from " + Path()), 2);
    Frame();
    // The last case, null, left the list without a value, so the screen still draws its loading
    // text.
    EXPECT_EQ(ScriptedGUI::Labels(), std::vector<std::string>{"Loading filters..."});
}

}  // namespace
