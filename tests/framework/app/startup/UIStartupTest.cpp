// The UI start-up steps: the UI root and the window manager, the window toolkit's settings
// from the configuration record, and the configuration values they read.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/app/SystemCore.h"
#include "framework/app/startup/ConfigurationFile.h"
#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"

namespace UIStartupTest {

using Framework::MainBase;
using Framework::SystemCore;
using Framework::SystemCoreStartup;
using Framework::QuorWin::PrefabCacheManager;
using Framework::QuorWin::QRWLabel;
using Framework::QuorWin::QRWWindowManager;

// The toolkit's settings, the configuration record and the engine's runtime are shared by the
// whole process. The fixture therefore puts them back both before and after each test, and a value
// added to one side usually belongs on the other too.
class UIStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::QuorWin::RegisterToolkitModule();
        Engine::Runtime::Reset();
        // The height of 750 differs from the 760 of the layout size used below, so a height of 760
        // cannot have come from the screen.
        Engine::Screen::SetSize(1334, 750);
        Framework::QuorWin::DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        QRWLabel::DefaultFontPath.reset();
        SystemCore::config() = Framework::SystemConfiguration();
        // Created after the runtime was reset, so the object belongs to the fresh runtime the test
        // works with.
        Engine::GameObject::Create("hub")->AddComponent<Framework::UI::Finger>();
    }
    void TearDown() override {
        // Released first, while the game objects it may refer to are still there, and before the
        // runtime is reset.
        QRWWindowManager::Release();
        QRWLabel::DefaultFontPath.reset();
        PrefabCacheManager::Initialize("");
        SystemCore::config() = Framework::SystemConfiguration();
        Engine::Runtime::Reset();
        Engine::Screen::SetSize(1920, 1080);
    }
};

// With no object called "UI Root" present, InitUI makes one with its camera as the first child,
// marks it to survive scene changes and creates the window manager. InitializeUI relies on that
// result in a later test.
TEST_F(UIStartupTest, WithoutAUIRootTheTemplateIsCopiedKeptAndTheWindowManagerMade) {
    MainBase::InitUI();
    Engine::GameObject* root = Engine::GameObject::Find("UI Root");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->survivesSceneChanges());
    EXPECT_NE(root->GetComponent<Widgets::UIRoot>(), nullptr);
    ASSERT_NE(root->GetChild(0), nullptr);
    EXPECT_EQ(root->GetChild(0)->name(), "Camera");
    EXPECT_NE(root->GetChild(0)->GetComponent<Engine::Camera>(), nullptr);
    EXPECT_NE(QRWWindowManager::Instance(), nullptr);
}

// The existing root is a bare object without a camera. InitUI only marks it to survive scene
// changes and leaves the window manager unmade, so Instance stays null.
TEST_F(UIStartupTest, AnExistingUIRootIsKeptAndNothingElseHappens) {
    Engine::GameObject* existing = Engine::GameObject::Create("UI Root");
    MainBase::InitUI();
    EXPECT_TRUE(existing->survivesSceneChanges());
    EXPECT_EQ(QRWWindowManager::Instance(), nullptr);
    int roots = 0;
    // Counts by name over all objects, because Find returns a single object and would not reveal a
    // second root.
    for (Engine::GameObject* o : Engine::Runtime::GameObjects()) roots += o->name() == "UI Root" ? 1 : 0;
    EXPECT_EQ(roots, 1);
}

TEST_F(UIStartupTest, InitializeUISetsTheToolkitInOrderFromTheConfiguration) {
    MainBase::InitUI();
    Engine::GameObject* root = Engine::GameObject::Find("UI Root");
    Engine::GameObject* main = Engine::GameObject::Create("Main");
    Engine::Camera* camera3D = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    // The UI camera is the first child of the root that InitUI made; the 3D camera is a separate
    // object, so a mix-up of the two arguments would show in the checks below.
    Engine::Camera* camera = root->GetChild(0)->GetComponent<Engine::Camera>();
    Framework::SystemConfiguration& config = SystemCore::config();
    config.UIPrefabDirectory = "UI/Templates";
    config.UIDefaultFont = "Fonts/Main.ttf";

    // No main object: the error comes before anything is set.
    EXPECT_THROW(
        {
            try {
                SystemCoreStartup::InitializeUI({1024, 760}, root, Engine::MakeHandle(camera), Engine::MakeHandle(camera3D));
            } catch (const Base::InvalidOperationException& e) {
                // EXPECT_THROW compares only the type of the exception, so the message is checked
                // here.
                EXPECT_STREQ(e.what(), "Failed to find Main game object");
                // Without this the inner handler would swallow the exception and EXPECT_THROW
                // would report that nothing was thrown.
                throw;
            }
        },
        Base::InvalidOperationException);
    // The path is still the empty one from SetUp and no root is set: the main object is looked up
    // before the first setting is changed, so a failed call leaves the toolkit as it was.
    EXPECT_EQ(PrefabCacheManager::PrefabPath(), "");
    EXPECT_EQ(QRWWindowManager::Instance()->WindowRoot(), nullptr);

    config.MainSceneObject = Engine::Handle<Engine::GameObject>(main);
    SystemCoreStartup::InitializeUI({1024, 760}, root, Engine::MakeHandle(camera), Engine::MakeHandle(camera3D));
    QRWWindowManager* manager = QRWWindowManager::Instance();
    EXPECT_EQ(PrefabCacheManager::PrefabPath(), "UI/Templates");
    EXPECT_EQ(manager->MainObject(), main);
    EXPECT_EQ(manager->WindowRoot(), root);
    EXPECT_EQ(manager->Camera.Get(), camera);
    EXPECT_EQ(manager->Camera3D.Get(), camera3D);
    // Of the size {1024, 760} the y value is the height, and the same 760 must arrive at the root
    // as its manual height. Were the layout size set first, there would be no root yet to take it.
    EXPECT_EQ(manager->ProjectLayoutSize().y, 760);
    // The root was set before the layout size: the size fixed the root's height.
    EXPECT_EQ(root->GetComponent<Widgets::UIRoot>()->manualHeight(), 760);
    EXPECT_EQ(QRWLabel::DefaultFontPath, std::optional<std::string>("Fonts/Main.ttf"));

    // An empty string is a present value, unlike a missing one, so this covers the case that a
    // plain has_value test would let through. The call also passes empty handles for both cameras.
    config.UIDefaultFont = "";  // an empty font keeps the one set
    SystemCoreStartup::InitializeUI({1024, 760}, root, {}, {});
    EXPECT_EQ(QRWLabel::DefaultFontPath, std::optional<std::string>("Fonts/Main.ttf"));
}

// Absent keys must stay nullopt and not turn into empty strings, so that a reader can tell "not
// configured" from "configured as empty". The values are kept as written, whatever the file
// extension of the font.
TEST_F(UIStartupTest, TheConfigurationFileCarriesTheTemplateDirectoryAndTheDefaultFont) {
    auto config = Framework::ConfigurationFile::Parse(R"({"UIPrefabDirectory": "UI/Templates", "UIDefaultFont": "Fonts/A.prefab"})");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->UIPrefabDirectory, std::optional<std::string>("UI/Templates"));
    EXPECT_EQ(config->UIDefaultFont, std::optional<std::string>("Fonts/A.prefab"));
    auto empty = Framework::ConfigurationFile::Parse("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->UIPrefabDirectory, std::nullopt);
    EXPECT_EQ(empty->UIDefaultFont, std::nullopt);
}

}  // namespace UIStartupTest
