// The hooks of automated runs: button presses and window checks on open windows, the run of a
// job with its results, and the bot-testing launch flag.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/diagnostics/debug/AutoTestManager.h"
#include "framework/diagnostics/debug/AutoTestUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/Screen.h"
#include "platform/engine/android/AndroidJava.h"
#include "platform/widgets/UIRoot.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework::QuorWin;
using namespace Framework::Diagnostics;
using Framework::Any;
using Framework::UI::UIManager;

class AutoTestHooksTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        Engine::Screen::SetSize(1334, 750);
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        Engine::GameObject::Create("hub")->AddComponent<Framework::UI::Finger>();
        QRWWindowManager* windows = QRWWindowManager::Instantiate();
        Engine::GameObject* root = Engine::GameObject::Create("UI Root");
        root->AddComponent<Widgets::UIRoot>();
        windows->SetWindowRoot(root);
        windows->SetProjectLayoutSize({1334, 750});
        auto menu = std::make_shared<QRWContainerModel>();
        menu->Id = "Menu";
        auto panel = std::make_shared<QRWContainerModel>();
        panel->Id = "Panel";
        for (const char* id : {"Play", "Hidden"}) {
            auto button = std::make_shared<QRWButtonModel>();
            button->Id = id;
            panel->Children.push_back(button);
        }
        menu->Children.push_back(panel);
        windows->RegisterWindow({menu}, "UI/Hooks.protoqrw");
    }
    void TearDown() override {
        UIManager::Instance()->CloseAll();
        QRWWindowManager::Release();
        Engine::Screen::SetSize(1920, 1080);
        UpdateLoopTest::TearDown();
    }
};

TEST_F(AutoTestHooksTest, AButtonIsPressedOnlyWhenItsWindowIsOpenAndItIsFoundAndVisible) {
    auto menu = UIManager::Instance()->SwitchScreen("Menu", 0);
    ASSERT_NE(menu, nullptr);
    auto play = menu->FindChild("Play", true);
    play->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(
        "int n = 0;\nvoid OnClick(QRWElement e, QRWContainer w) { n = n + 1; }"));
    Framework::UI::UIUtils::SetVisible(menu->FindChild("Hidden", true).get(), false);
    struct Case {
        const char* window;
        const char* button;
        bool pressed;
        const char* logged;  // nullptr: nothing
    };
    const Case cases[] = {
        {"Shop", "Play", false, nullptr},
        {"Menu", "Missing", false, "Button 'Missing' not found on window 'Menu'"},
        {"Menu", "Hidden", false, nullptr},
        {"Menu", "Play", true, "Clicking button 'Play' on window 'Menu'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.button);
        const std::size_t before = logger->entries.size();
        EXPECT_EQ(AutoTestUtils::ClickOnButton(c.window, c.button), c.pressed);
        ASSERT_EQ(logger->entries.size(), before + (c.logged ? 1 : 0));
        if (c.logged) {
            EXPECT_NE(logger->entries.back().message.find(c.logged), std::string::npos);
        }
    }
    const int clicks = play->Script()->GetVariable("n")->GetValue().As<int>();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutoTestHooksTest, AWindowIsInMenuWhileOpenAndVisible) {
    EXPECT_FALSE(AutoTestUtils::IsInMenu("Menu"));
    auto menu = UIManager::Instance()->SwitchScreen("Menu", 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(AutoTestUtils::IsInMenu("Menu"));
    Framework::UI::UIUtils::SetVisible(menu.get(), false);
    EXPECT_FALSE(AutoTestUtils::IsInMenu("Menu"));
    UIManager::Instance()->CloseScreen(menu.get());
    EXPECT_FALSE(AutoTestUtils::IsInMenu("Menu"));
}

// A job that plays for two frames, then has its results.
class ScriptedJob : public AutoTestJob {
public:
    explicit ScriptedJob(std::vector<Result> results) : _results(std::move(results)) {}
    Engine::Routine TestLoop() override {
        for (int i = 0; i < 2; ++i) {
            co_await Engine::NextFrame{};
            ++frames;
        }
    }
    std::vector<Result> GetResults() override { return frames == 2 ? _results : std::vector<Result>{}; }
    int frames = 0;

private:
    std::vector<Result> _results;
};

TEST_F(AutoTestHooksTest, TheRunReportsTheJobsResultsAsOneEscapedObjectOnceItsRoutineHasEnded) {
    struct Case {
        const char* name;
        std::vector<AutoTestJob::Result> results;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"plain", {{"a", Any(1)}, {"b", Any(std::string("x"))}}, "{\"a\": \"1\",\n\"b\": \"x\"}"},
        {"none", {}, "{}"},
        {"quote and line break", {{"say \"hi\"", Any(std::string("one\ntwo"))}}, "{\"say \\\"hi\\\"\": \"one\\ntwo\"}"},
        {"absent value", {{"missing", Any()}}, "{\"missing\": null}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto job = std::make_shared<ScriptedJob>(c.results);
        AutoTestManager<ScriptedJob> manager;
        manager.Initialize(updater, {job});
        EXPECT_EQ(job->frames, 0);  // Initialize starts nothing
        const Engine::RoutineHandle run = manager.Run();
        ASSERT_FALSE(run.IsNone());
        const std::size_t before = logger->entries.size();
        Frames(4);
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(job->frames, 2);
        ASSERT_EQ(logger->entries.size(), before + 1);
        const std::string& logged = logger->entries.back().message;
        EXPECT_EQ(logged.substr(logged.size() - std::min(logged.size(), c.text.size())), c.text);
        EXPECT_NE(logged.find(AutoTestReport::LogId), std::string::npos);
    }

    AutoTestManager<ScriptedJob> empty;  // no job for the scenario: nothing starts
    empty.Initialize(updater, {});
    EXPECT_TRUE(empty.Run().IsNone());
    EXPECT_EQ(logger->Count("No test job for scenario 0"), 1);
}

TEST_F(AutoTestHooksTest, ALaunchIsForBotTestingOnlyWithTheExtra) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    struct Case {
        std::optional<std::map<std::string, std::string>> extras;
        bool expected;
    };
    const Case cases[] = {{std::nullopt, false}, {std::map<std::string, std::string>{{"startqabot", ""}}, true}};
    for (const Case& c : cases) {
        Engine::Android::FakeActivity fake;
        fake.extras = c.extras;
        fake.Register();
        EXPECT_EQ(AutoTestUtils::IsAppLaunchForBotTesting(), c.expected);
    }
    Engine::Android::FakeActivity::Unregister();
#pragma GCC diagnostic pop
}

}  // namespace
