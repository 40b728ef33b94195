// The debug layout file and the scripts of its windows, run in the toolkit.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/util/TypeRegistry.h"
#include "framework/app/AppVersion.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/DebugCalderWindows.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/Main.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"
#include "tests/core/UpdateLoopFixture.h"

namespace DebugCalderWindowsTest {

using namespace Framework::QuorWin;
using Framework::Diagnostics::DebugWindows;
using Framework::UI::UIManager;

TEST(DebugCalderLayoutTest, ScriptClassesAreNamedByWindowAndPathAndEveryScriptedElementHasOne) {
    EXPECT_EQ(DebugWindows::ScriptClassName("AdsDebug", "Root1/AdType1/AdShowButton"),
              "CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton");
    EXPECT_EQ(DebugWindows::ScriptClassName("Debug-EmptyBlackScreen", "BG1"),
              "CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1");

    Framework::Diagnostics::RegisterDiagnosticsModule();
    int scripted = 0;
    std::vector<std::shared_ptr<QRWElementModel>> pending;
    for (const auto& window : Game::DebugCalderWindows()) pending.push_back(window);
    while (!pending.empty()) {
        const std::shared_ptr<QRWElementModel> model = pending.back();
        pending.pop_back();
        if (auto container = std::dynamic_pointer_cast<QRWContainerModel>(model))
            for (const auto& child : container->Children) pending.push_back(child);
        if (!model->Script) continue;
        ++scripted;
        ASSERT_EQ(model->Script->substr(0, 1), "@") << *model->Id;
        EXPECT_NE(Framework::TypeRegistry::Instance().GetType("Framework.Diagnostics." + model->Script->substr(1)),
                  nullptr)
            << *model->Script;
    }
    EXPECT_EQ(scripted, 28);
}

class DebugWindowsTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        Framework::Diagnostics::RegisterDiagnosticsModule();
        Engine::Screen::SetSize(1334, 750);
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        Engine::GameObject::Create("hub")->AddComponent<Framework::UI::Finger>();
        windows = QRWWindowManager::Instantiate();
        Engine::GameObject* root = Engine::GameObject::Create("UI Root");
        root->AddComponent<Widgets::UIRoot>();
        windows->SetWindowRoot(root);
        windows->SetProjectLayoutSize({1334, 750});
        for (const Game::GameWindowFiles::File& file : Game::GameWindowFiles::Files()) {
            if (file.path != Game::Main::DebugFile) continue;
            const auto bytes = Game::GameWindowFiles::Layout(file);
            ASSERT_TRUE(bytes.has_value());
            windows->RegisterWindow(*bytes, file.path);
        }
    }
    void TearDown() override {
        UIManager::Instance()->CloseAll();
        QRWWindowManager::Release();
        Engine::Screen::ResetSafeArea();
        Engine::Screen::SetSize(1920, 1080);
        UpdateLoopTest::TearDown();
    }
    // Windows of the family that other work adds to the file, as empty stand-ins.
    void RegisterStandIns(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<QRWContainerModel>> models;
        for (const std::string& name : names) {
            auto m = std::make_shared<QRWContainerModel>();
            m->Id = name;
            models.push_back(m);
        }
        windows->RegisterWindow(models, "UI/StandIns.protoqrw");
    }
    static std::shared_ptr<QRWElement> Find(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        return window->FindChild(id, true);
    }
    QRWWindowManager* windows = nullptr;
};

TEST_F(DebugWindowsTest, ThePanelsButtonsOpenTheirWindowsOnTheDebugLayerAndCloseClosesIt) {
    RegisterStandIns({"AdsDebug", "DeprecatedVersionsDebug", "PackageDebug", "TrustedClockDebug"});
    UIManager* ui = UIManager::Instance();
    const std::tuple<const char*, const char*> cases[] = {
        {"Advertising", "AdsDebug"},   {"InvalidatedVersions", "DeprecatedVersionsDebug"},
        {"Packages", "PackageDebug"},  {"Plugins", "Debug-Plugins"},
        {"Social", "Debug-Social"},    {"TrustedClock", "TrustedClockDebug"},
    };
    auto panel = ui->SwitchScreen("AppDebug", 0);
    ASSERT_NE(panel, nullptr);
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(button);
        Find(panel, button)->OnClick();
        EXPECT_EQ(ui->GetTopScreenName(DebugWindows::DebugLayer), std::optional<std::string>(window));
        EXPECT_EQ(ui->GetTopScreen(0), panel);
    }
    const std::size_t open = ui->stackWindows().size();
    DebugWindows::Open("NoSuchWindow");  // a window the toolkit lacks opens nothing
    EXPECT_EQ(ui->stackWindows().size(), open);
    EXPECT_EQ(ui->GetTopScreenName(DebugWindows::DebugLayer), std::optional<std::string>("TrustedClockDebug"));

    Find(panel, "BG")->OnClick();
    EXPECT_EQ(ui->GetTopScreen(0), panel);
    Find(panel, "Close")->OnClick();
    EXPECT_EQ(ui->GetTopScreen(0), nullptr);
}

TEST_F(DebugWindowsTest, ThePanelShowsTheDeviceFactsAndThePluginsWindowTheIds) {
    auto panel = UIManager::Instance()->SwitchScreen("AppDebug", 0);
    ASSERT_NE(panel, nullptr);
    const Framework::AppVersion::DeviceInfo info = Framework::AppVersion::GetDeviceInfo();
    EXPECT_FALSE(info.labels.empty());
    EXPECT_EQ(Framework::UI::UIUtils::GetText(Find(panel, "Labels").get()), info.labels + "\n" + info.values);

    auto plugins = UIManager::Instance()->SwitchScreen("Debug-Plugins", DebugWindows::DebugLayer);
    ASSERT_NE(plugins, nullptr);
    EXPECT_EQ(Framework::UI::UIUtils::GetText(Find(plugins, "Ids").get()),
              "\nHockeyApp: 'Not available' 'Not available'\nEveryPlay: Unknown\nAmplitude: 'Not available'"
              "\nAdjust: 'Not available'");
    Find(plugins, "ValidateIntegration")->OnClick();
    Find(plugins, "BG")->OnClick();
    EXPECT_EQ(UIManager::Instance()->GetTopScreen(DebugWindows::DebugLayer), plugins);
}

TEST_F(DebugWindowsTest, TheInvalidatedVersionsButtonIsHiddenOnPhonesOnly) {
    const std::tuple<Engine::RuntimePlatform, bool> cases[] = {
        {Engine::RuntimePlatform::Android, false},      {Engine::RuntimePlatform::IPhonePlayer, false},
        {Engine::RuntimePlatform::LinuxPlayer, true},   {Engine::RuntimePlatform::WindowsPlayer, true},
    };
    for (const auto& [platform, visible] : cases) {
        SCOPED_TRACE(static_cast<int>(platform));
        Engine::Application::SetPlatform(platform);
        auto panel = UIManager::Instance()->SwitchScreen("AppDebug", 0);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Find(panel, "InvalidatedVersions")->Visible(), visible);
        UIManager::Instance()->CloseScreen(panel.get());
    }
}

TEST_F(DebugWindowsTest, MarginViewsSizeEachInsetsElementAndStopOnceClosed) {
    struct Case {
        const char* name;
        Engine::Rect safeArea;  // pixels from the bottom left, on 1334 x 750
        float top, bottom, left, right;
    };
    const Case cases[] = {
        {"the whole screen", {0, 0, 1334, 750}, 0, 0, 0, 0},
        {"inset on the left widens Right", {100, 0, 1234, 750}, 0, 0, 0, 100},
        {"inset on the right widens Left", {0, 0, 1300, 750}, 0, 0, 34, 0},
        {"inset at the top", {0, 0, 1334, 700}, 50, 0, 0, 0},
        {"inset at the bottom", {0, 20, 1334, 730}, 0, 20, 0, 0},
    };
    for (const auto& [window, extra] : {std::tuple("IPhoneInterfaceDebug", 0.0f), std::tuple("IPhoneSafeAreaDebug", 5.0f)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(window) + ": " + c.name);
            Engine::Screen::SetSafeArea({0, 0, 1334, 750});
            auto view = UIManager::Instance()->SwitchScreen(window, DebugWindows::DebugLayer);
            ASSERT_NE(view, nullptr);
            Engine::Screen::SetSafeArea(c.safeArea);
            Frames(1);  // the 0.1 s refresh reads the new area
            const auto size = [&](const char* id, bool height) {
                auto e = Find(view, id);
                return height ? e->Height : e->Width;
            };
            EXPECT_FLOAT_EQ(size("Top", true), c.top + extra);
            EXPECT_FLOAT_EQ(size("Bottom", true), c.bottom + extra);
            EXPECT_FLOAT_EQ(size("Left", false), c.left + extra);
            EXPECT_FLOAT_EQ(size("Right", false), c.right + extra);
            EXPECT_EQ(QuorScript::Host::ScriptUtils::DelayedCalls().size(), 1u);
            UIManager::Instance()->CloseScreen(view.get());
            Frames(2);
            EXPECT_TRUE(QuorScript::Host::ScriptUtils::DelayedCalls().empty());
        }
    }
}

}  // namespace DebugCalderWindowsTest
