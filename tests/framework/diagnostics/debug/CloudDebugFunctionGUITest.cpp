// The cloud debug function window over the game: what Show takes and Close gives back, and
// the fetch Show starts when no function is loaded.

#include "framework/diagnostics/debug/CloudDebugFunctionGUI.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/app/SystemCore.h"
#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/online/OnlinePrototypeHelper.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/backend/PrototypeStoreRoutes.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogViewer.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace CloudDebugFunctionGUITest {

using Framework::Diagnostics::CloudDebugFunction;
using Framework::Diagnostics::CloudDebugFunctionGUI;
using Framework::Diagnostics::DeveloperSettings;
using Framework::QuorWin::QRWWindowManager;
using Framework::UI::Finger;
using Framework::UI::UIManager;
using Manager = Framework::Diagnostics::CloudDebugFunctionManager;
using Helper = Framework::Online::OnlinePrototypeHelper;
using Mode = CloudDebugFunctionGUI::DisplayMode;

constexpr const char* TokenText = "cloud-debug-window-token";

class CloudDebugFunctionGUITest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override { Backend::AddPrototypeStoreRoutes(backend, TokenText); }
    void SetUp() override {
        StandInServiceTest::SetUp();
        Framework::Diagnostics::RegisterDiagnosticsModule();
        QuorScript::RegisterProgramModule();
        Framework::QuorWin::DefaultElementTemplates::Register();
        Framework::QuorWin::PrefabCacheManager::Initialize("");
        QRWWindowManager::Instantiate();
        QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
        auto model = std::make_shared<Framework::QuorWin::QRWContainerModel>();
        model->Id = "Debug-EmptyBlackScreen", model->Width = 1000, model->Height = 600;
        QRWWindowManager::Instance()->RegisterWindow({model}, "Debug.protoqrw");
        Engine::Application::SetIdentifier("com.test.game");
        Framework::SystemCore::Updater = Engine::Handle<Framework::SystemUpdaterComponent>(updater);
        Helper::FunctionUrl = backend.HttpsUrl("/dev-prototype-storage");
        Helper::AccessToken = TokenText;
        DeveloperSettings::SetCloudDebugFunctions(true);
        Manager::Reset();
        finger = Engine::GameObject::Create("Finger")->AddComponent<Finger>();
        reporter = Engine::GameObject::Create("Reporter")->AddComponent<Engine::LogViewer>();
        // Two top-level surfaces and one below a parent.
        Engine::GameObject* child = Engine::GameObject::Create("Child");
        child->SetParent(Engine::GameObject::Create("Parent"));
        child->AddComponent<Engine::LayoutSurface>();
        first = Engine::GameObject::Create("First");
        first->AddComponent<Engine::LayoutSurface>();
        second = Engine::GameObject::Create("Second");
        second->AddComponent<Engine::LayoutSurface>();
    }
    void TearDown() override {
        Manager::Reset();
        DeveloperSettings::Reset();
        Helper::AccessToken.clear();
        QRWWindowManager::Release();
        Framework::SystemCore::Updater = {};
        StandInServiceTest::TearDown();
    }
    Finger* finger = nullptr;
    Engine::LogViewer* reporter = nullptr;
    Engine::GameObject* first = nullptr;
    Engine::GameObject* second = nullptr;
};

TEST_F(CloudDebugFunctionGUITest, CloseGivesBackWhatShowTookAlsoAfterASecondShow) {
    CloudDebugFunctionGUI::Show();  // before Initialize: nothing
    EXPECT_EQ(finger->LockCount(), 0);
    CloudDebugFunctionGUI* window = CloudDebugFunctionGUI::Initialize();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameObject(), updater->gameObject());
    EXPECT_EQ(CloudDebugFunctionGUI::Initialize(), window);

    auto loaded = std::make_shared<CloudDebugFunction>();
    loaded->path = "Tools/Value";
    loaded->codeText = "object GetCurrentValue() { return 4; }";
    loaded->PostLoading();
    loaded->lastValue = Framework::Any(std::string("stale"));
    Manager::functions().push_back(loaded);

    for (int shows : {1, 2}) {
        SCOPED_TRACE(shows);
        for (int i = 0; i < shows; ++i) CloudDebugFunctionGUI::Show();
        EXPECT_EQ(window->displayMode, Mode::FunctionsList);
        ASSERT_NE(window->currentScreen, nullptr);
        EXPECT_EQ(UIManager::Instance()->GetTopScreen(1000), window->currentScreen);
        EXPECT_EQ(finger->LockCount(), 1);
        EXPECT_FALSE(reporter->enabled());
        EXPECT_FALSE(first->activeSelf());
        EXPECT_TRUE(second->activeSelf());
        ASSERT_EQ(window->allFunctions.size(), 1u);
        EXPECT_EQ(loaded->GetLastValue().As<int>(), 4);  // refreshed, no fetch
        EXPECT_TRUE(backend.Requests().empty());

        const auto backdrop = window->currentScreen;
        CloudDebugFunctionGUI::Close();
        EXPECT_EQ(window->displayMode, Mode::Hidden);
        EXPECT_EQ(window->currentScreen, nullptr);
        EXPECT_NE(UIManager::Instance()->GetTopScreen(1000), backdrop);
        EXPECT_EQ(finger->LockCount(), 0);
        EXPECT_TRUE(reporter->enabled());
        EXPECT_TRUE(first->activeSelf());
        EXPECT_TRUE(second->activeSelf());
    }
}

TEST_F(CloudDebugFunctionGUITest, WithNoFunctionsShowStartsAFetchThatRunsOverTheFollowingFrames) {
    backend.store().Put(Backend::PrototypeKey("com.test.game.cloud_debug_functions"),
                        R"([{"profileId":"a","path":"Tools/Value","codeText":"object GetCurrentValue() { return 9; }"}])");
    CloudDebugFunctionGUI* window = CloudDebugFunctionGUI::Initialize();
    CloudDebugFunctionGUI::Show();
    EXPECT_TRUE(window->allFunctions.empty());
    EXPECT_TRUE(Manager::functions().empty());  // Show did not wait for the store
    RunUntil([] { return Manager::fetchSuccess; });
    ASSERT_EQ(Manager::functions().size(), 1u);
    EXPECT_EQ(Manager::functions()[0]->GetLastValue().As<int>(), 9);
    EXPECT_EQ(backend.Requests().size(), 1u);
    CloudDebugFunctionGUI::Close();
    EXPECT_EQ(finger->LockCount(), 0);
}

}  // namespace CloudDebugFunctionGUITest
