// The online testing window driven by the scripted GUI, over a temporary persistent folder.
#include "framework/online/testing/OnlineTestingGUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "framework/app/AppVersion.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/patch/PatchAddresses.h"
#include "framework/assets/patch/PatchManager.h"
#include "platform/base/File.h"
#include "framework/user/ProfanityManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptedGUI.h"
#include "tests/core/LogFixture.h"
#include "tests/core/TempFolder.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace {

using Engine::ScriptedGUI;
using Framework::Online::OnlineTestingGUI;
using Control = ScriptedGUI::Control;
using ControlType = ScriptedGUI::ControlType;

}  // namespace

namespace Engine {
// Readable failures: "<kind> '<text>'", a pressed button marked.
inline void PrintTo(const ScriptedGUI::Control& control, std::ostream* out) {
    static const char* const kinds[] = {"field", "button", "label"};
    *out << kinds[static_cast<int>(control.type)] << " '" << control.text << "'" << (control.pressed ? " pressed" : "");
}
}  // namespace Engine

namespace {

class OnlineTestingGUITest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        Loom::Reset();
        logger = InitializeWithRecorder();
        const std::string persistent = folder.In("persistent");
        const std::string streaming = folder.In("streaming");
        std::filesystem::create_directories(persistent);
        std::filesystem::create_directories(streaming);
        Engine::Application::SetPersistentDataPath(persistent);
        Engine::Application::SetStreamingAssetsPath(streaming);
        // Patching is switched on by the configuration; its bucket is a local server that
        // has no versions (every answer is 404).
        std::filesystem::create_directories(streaming + "/Config");
        ASSERT_TRUE(Base::File::WriteAllText(streaming + "/Config/patch.config", R"({"IsEnabled":true,"Bucket":"bucket"})"));
        http.Start();
        savedEndpoint = Framework::Patch::PatchAddresses::ObjectStorageEndpoint;
        Framework::Patch::PatchAddresses::ObjectStorageEndpoint = http.Url("");
        Framework::AppVersion::SetVersionName("1.0.0");
        // The device filter's word list, a ".csv" text of the resource folder.
        Engine::Resources::RegisterText("CalderFramework/ProfanityList/bad-words-EN", "bad\n");
    }
    void TearDown() override {
        Framework::Patch::PatchManager::Release();
        Framework::Patch::PatchAddresses::ObjectStorageEndpoint = savedEndpoint;
        Framework::AppVersion::SetVersionName("");
        Loom::Reset();
        LogTest::TearDown();
    }
    OnlineTestingGUI* Open() { return Engine::GameObject::Create("Testing")->AddComponent<OnlineTestingGUI>(); }
    void Frame() {
        clock->Advance(0.25);
        Engine::Runtime::RunFrame();
    }
    // What one frame's GUI pass drew, after typing `typed` and pressing the button.
    std::vector<Control> TypeAndPress(const std::string& typed) {
        ScriptedGUI::Type(typed);
        ScriptedGUI::Press(OnlineTestingGUI::CheckButton);
        Frame();
        EXPECT_EQ(ScriptedGUI::PendingActions(), 0u);
        return ScriptedGUI::LastPass();
    }
    static std::vector<Control> Window(const std::string& field, bool pressed, const std::string& label) {
        return {{ControlType::TextField, field, false},
                {ControlType::Button, OnlineTestingGUI::CheckButton, pressed},
                {ControlType::Label, label, false}};
    }

    CoreTests::TempFolder folder;
    std::shared_ptr<LogTests::RecordingLogger> logger;
    std::string savedEndpoint;
    EngineTests::LocalHttpServer http;  // last: stopped first
};

TEST_F(OnlineTestingGUITest, CreationSetsUpTheAssetManagerTheUpdateLoopAndThePatchManager) {
    ASSERT_EQ(Framework::Patch::PatchManager::Instance(), nullptr);
    OnlineTestingGUI* window = Open();
    EXPECT_NE(Framework::AssetManagement::AssetManager::Instance(), nullptr);
    ASSERT_NE(Framework::SystemUpdater::Updater(), nullptr);
    EXPECT_NE(Framework::SystemUpdater::Updater()->gameObject(), window->gameObject());
    Framework::Patch::PatchManager* patch = Framework::Patch::PatchManager::Instance();
    ASSERT_NE(patch, nullptr);
    EXPECT_TRUE(patch->Enabled());
    EXPECT_NE(patch->GetAssetsIndexTable(), nullptr);
    // The asset manager it made serves ".csv" as text: the filter's list is read through it.
    Framework::User::ProfanityManager::Instance()->Initialize();
    EXPECT_EQ(Framework::User::ProfanityManager::Instance()->wordList(), std::vector<std::string>{"bad"});
    Frame();
    EXPECT_EQ(ScriptedGUI::LastPass(), Window(OnlineTestingGUI::TestLine, false, OnlineTestingGUI::TestLine));
}

TEST_F(OnlineTestingGUITest, TheLabelShowsTheTestLineUntilThePressThenTheCheckOfTheFieldsText) {
    OnlineTestingGUI* window = Open();
    Frame();
    Frame();
    EXPECT_EQ(ScriptedGUI::Labels(), std::vector<std::string>{OnlineTestingGUI::TestLine});
    EXPECT_EQ(window->profanityString, OnlineTestingGUI::TestLine);

    // The press checks what the field holds in that same pass.
    const std::string emptyCheck = "text: \nreadableText: \nblacklisted: False\nwordsFound: null\nexpressionsFound: null";
    EXPECT_EQ(TypeAndPress(""), Window("", true, emptyCheck));
    EXPECT_EQ(window->profanityServerResponse, emptyCheck);
    // The label keeps the result over the following passes.
    Frame();
    EXPECT_EQ(ScriptedGUI::LastPass(), Window("", false, emptyCheck));

    // A typed banned word is found by the device's filter, whose list the window's asset
    // manager reads.
    Framework::User::ProfanityManager::Instance()->Initialize();
    const std::string found =
        "text: so bad\nreadableText: so bad\nblacklisted: True\nwordsFound: Framework.Online.BannedWord\nexpressionsFound: null";
    EXPECT_EQ(TypeAndPress("so bad"), Window("so bad", true, found));
}

}  // namespace
