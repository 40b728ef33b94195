// The immediate-mode debug windows: message boxes, the single-instance window base and the
// context-properties window, through the scripted GUI.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/Log.h"
#include "framework/diagnostics/debug/DebugLabel.h"
#include "framework/diagnostics/debug/DebugUIMessageBox.h"
#include "framework/diagnostics/debug/LogGUIHelper.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptedGUI.h"
#include "tests/core/LogFixture.h"

namespace DebugKitWindowsTest {

using Engine::ScriptedGUI;
using Framework::DebugHelpers::DebugUIMessageBox;
using Framework::DebugHelpers::LogGUIHelper;
using Framework::QuorWin::QRWContainerModel;
using Framework::QuorWin::QRWWindowManager;
using Framework::UI::UIManager;
using ControlType = ScriptedGUI::ControlType;

class DebugKitWindowsTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
        Framework::QuorWin::DefaultElementTemplates::Register();
        Framework::QuorWin::PrefabCacheManager::Initialize("");
        QRWWindowManager::Instantiate();
        QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
        Engine::Screen::SetSize(1920, 1080);
    }
    void TearDown() override {
        QRWWindowManager::Release();
        LogTest::TearDown();
    }
    static void RegisterWindow(const std::string& id) {
        auto model = std::make_shared<QRWContainerModel>();
        model->Id = id, model->Width = 1000, model->Height = 600;
        QRWWindowManager::Instance()->RegisterWindow({model}, "Test.protoqrw");
    }
    static void Frame() { Engine::Runtime::RunFrame(); }
    static bool Exists(const std::string& name) { return Engine::GameObject::Find(name) != nullptr; }
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

TEST_F(DebugKitWindowsTest, AMessageBoxIsCentredNumberedAndClosesOnAnyPress) {
    struct Case {
        const char* name;
        std::vector<DebugUIMessageBox::Action> actions;  // for the buttons "Yes" and "No"
        const char* press;
        std::vector<std::string> ran;
        std::size_t exceptions;
    };
    std::vector<std::string> ran;
    const auto note = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    const auto fails = [] { throw std::runtime_error("broken action"); };
    const std::vector<Case> cases = {
        {"a plain action", {note("yes"), note("no")}, "No", {"no"}, 0},
        {"a throwing action is logged", {fails, note("no")}, "Yes", {}, 1},
        {"an empty action only closes", {nullptr, note("no")}, "Yes", {}, 0},
        {"a missing action only closes", {note("yes")}, "No", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        logger->entries.clear();
        const int number = DebugUIMessageBox::openedWindowCounter();
        DebugUIMessageBox::PopupGeneric("Title", "Sure?", {"Yes", "No"}, c.actions);
        const std::string object = "DebugMessageBox_" + std::to_string(number);
        ASSERT_TRUE(Exists(object));
        Frame();
        const auto& drawn = ScriptedGUI::LastPass();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(std::tuple(drawn[0].type, drawn[0].text, drawn[0].windowId),
                  std::tuple(ControlType::Window, std::string("Title"), number));
        EXPECT_EQ(std::tuple(drawn[0].x, drawn[0].y, drawn[0].width, drawn[0].height),
                  std::tuple(768.0f, 432.0f, 384.0f, 216.0f));
        EXPECT_EQ(ScriptedGUI::Labels(), std::vector<std::string>{"Sure?"});
        EXPECT_EQ(ScriptedGUI::Buttons(), (std::vector<std::string>{"Yes", "No"}));
        ScriptedGUI::Press(c.press);
        Frame();
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(static_cast<std::size_t>(logger->Count("broken action")), c.exceptions);
        Frame();
        EXPECT_FALSE(Exists(object));
        EXPECT_EQ(DebugUIMessageBox::openedWindowCounter(), number + 1);  // never reset
    }
}

TEST_F(DebugKitWindowsTest, PopupsWithoutAMessageDrawOnlyTheirButtons) {
    DebugUIMessageBox::PopupOk("One", "", nullptr);
    Frame();
    EXPECT_TRUE(ScriptedGUI::Labels().empty());
    EXPECT_EQ(ScriptedGUI::Buttons(), std::vector<std::string>{"OK"});
    ScriptedGUI::Press("OK");
    Frame();
    DebugUIMessageBox::PopupOkCancel("Two", "", nullptr, nullptr);
    Frame();
    EXPECT_EQ(ScriptedGUI::Buttons(), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(DebugKitWindowsTest, TheWindowBaseMakesOneInstanceOpensOneBackdropAndClosesBeforeItsContent) {
    RegisterWindow("Debug-EmptyBlackScreen");
    LogGUIHelper::lastDic.reset();
    LogGUIHelper* window = LogGUIHelper::GetInstance();
    EXPECT_EQ(LogGUIHelper::GetInstance(), window);
    EXPECT_EQ(window->gameObject()->name(), "LogGUIHelper");
    EXPECT_EQ(Engine::FindObjectsOfType<LogGUIHelper>().size(), 1u);
    EXPECT_FALSE(window->visible);
    Frame();
    EXPECT_TRUE(ScriptedGUI::LastPass().empty());

    LogGUIHelper::Show();
    LogGUIHelper::Show();  // already visible: no second backdrop
    UIManager* ui = UIManager::Instance();
    EXPECT_EQ(ui->stackWindows().size(), 1u);
    ASSERT_NE(window->currentScreen, nullptr);
    EXPECT_EQ(ui->GetTopScreen(1000), window->currentScreen);

    // No property table at all: only the bar, the whole width and 7% of the height.
    Frame();
    ASSERT_EQ(ScriptedGUI::LastPass().size(), 1u);
    const auto& bar = ScriptedGUI::LastPass()[0];
    EXPECT_EQ(std::tuple(bar.text, bar.width, bar.height), std::tuple(std::string("Close"), 1920.0f, 0.07f * 1080));

    // A table: one row of two cells per property, an empty value reading "null".
    Framework::Log::AddContextProp("user", Base::FormatArg(std::string("u1")));
    Framework::Log::AddContextProp("room", Base::FormatArg(nullptr));
    Frame();
    std::vector<std::tuple<std::string, float>> cells;
    for (const auto& c : ScriptedGUI::LastPass())
        if (c.type == ControlType::TextArea) cells.emplace_back(c.text, c.width);
    EXPECT_EQ(cells, (std::vector<std::tuple<std::string, float>>{
                         {"user", 0.3f * 1920}, {"u1", 0.7f * 1920}, {"room", 0.3f * 1920}, {"null", 0.7f * 1920}}));

    // The bar hides the window in the pass it is pressed, before the content.
    ScriptedGUI::Press("Close");
    Frame();
    EXPECT_EQ(ScriptedGUI::LastPass().size(), 1u);
    EXPECT_FALSE(window->visible);
    EXPECT_EQ(window->currentScreen, nullptr);
    EXPECT_EQ(ui->GetTopScreen(1000), nullptr);
    EXPECT_TRUE(Exists("LogGUIHelper"));
    Frame();
    EXPECT_TRUE(ScriptedGUI::LastPass().empty());

    // A destroyed instance is made again.
    Engine::Object::Destroy(window->gameObject());
    Frame();
    EXPECT_NE(LogGUIHelper::GetInstance(), nullptr);
    EXPECT_TRUE(Exists("LogGUIHelper"));
}

TEST_F(DebugKitWindowsTest, WithoutABackdropTheWindowStillShowsAndCloses) {
    LogGUIHelper::Show();
    LogGUIHelper* window = LogGUIHelper::GetInstance();
    EXPECT_TRUE(window->visible);
    EXPECT_EQ(window->currentScreen, nullptr);
    ScriptedGUI::Press("Close");
    Frame();
    EXPECT_FALSE(window->visible);
    Framework::DebugHelpers::DebugLabel::Debug("x", {0, 0, 0}, 1, 1);
    Framework::DebugHelpers::DebugLabel::DrawLabel({0, 0, 0}, 1, "x", {0, 0, 0}, Engine::Color::white(), false);
}

}  // namespace DebugKitWindowsTest
