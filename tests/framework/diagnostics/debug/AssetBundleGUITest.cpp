// The asset-bundle window through the scripted GUI: its rows and cells, its header, its row
// actions and its opening and closing.

#include "framework/diagnostics/debug/AssetBundleGUI.h"
#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/assets/patch/AssetBundleConfig.h"
#include "framework/assets/patch/PackageManager.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/data/GameDataBroker.h"
#include "framework/diagnostics/debug/kit/DebugUI.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleWriter.h"
#include "platform/engine/GUISkin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogViewer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptedGUI.h"
#include "platform/engine/TextAsset.h"
#include "tests/framework/assets/AssetsFixture.h"

namespace AssetBundleGUITest {

using Engine::ScriptedGUI;
using Framework::DebugHelpers::AssetBundleGUI;
using Framework::DebugHelpers::DebugUI;
using Framework::Patch::AssetBundleConfig;
using Framework::Patch::AssetBundleDescription;
using Framework::Patch::PackageManager;
using Framework::Patch::PackageStatus;
using Framework::Patch::PatchManager;
using Framework::UI::UIManager;
using Usage = Framework::Patch::AssetBundleUsage;
using Control = ScriptedGUI::Control;
using ControlType = ScriptedGUI::ControlType;

constexpr float W = 1080;
constexpr float H = 1920;
constexpr Engine::Color Green{0, 1, 0, 1};
constexpr Engine::Color Red{1, 0, 0, 1};

// One drawn row: its background and its cells.
struct Row {
    const Engine::Texture2D* background = nullptr;
    std::vector<Control> cells;
};

class AssetBundleGUITest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        UsePlatform(Engine::RuntimePlatform::Android);
        Framework::AppVersion::SetVersionName("1.0.0");
        Write(streaming, "Config/patch.config", std::string(R"({"IsEnabled":true,"Bucket":"bucket"})"));
        patch = PatchManager::Instantiate();
        patch->Init("1.0.0", nullptr, {".qrd"});
        Framework::Data::GameDataBroker::Instance()->RegisterManager(std::make_shared<PackageManager>(), "");

        Framework::QuorWin::DefaultElementTemplates::Register();
        Framework::QuorWin::PrefabCacheManager::Initialize("");
        Framework::QuorWin::QRWWindowManager::Instantiate();
        Framework::QuorWin::QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
        auto backdrop = std::make_shared<Framework::QuorWin::QRWContainerModel>();
        backdrop->Id = "Debug-EmptyBlackScreen", backdrop->Width = 1000, backdrop->Height = 600;
        Framework::QuorWin::QRWWindowManager::Instance()->RegisterWindow({backdrop}, "Test.protoqrw");
        Engine::Screen::SetSize(static_cast<int>(W), static_cast<int>(H));
        hub = Engine::GameObject::Create("hub")->AddComponent<Framework::UI::Finger>();
        viewer = Engine::GameObject::Create("Reporter")->AddComponent<Engine::LogViewer>();

        AssetBundleConfig::Reset();
        Configure({Bundle("inc.txt", Usage::IncludeInBuild), Bundle("none", Usage::Downloadable),
                   Bundle("pend", Usage::Downloadable), Bundle("done", Usage::Downloadable, {"pend"}),
                   Bundle("res", Usage::KeepAsResource)});
        Indexed("pend", 0);
        Indexed("done", 3);
        Load("res");
        Load("extra");
    }
    void TearDown() override {
        AssetBundleGUI::Close();
        Framework::QuorWin::QRWWindowManager::Release();
        Framework::Data::GameDataBroker::Instance()->OnQuit();
        PatchManager::Release();
        AssetBundleConfig::Reset();
        Framework::AppVersion::SetVersionName("");
        AssetsTest::TearDown();
    }

    void Configure(std::vector<AssetBundleDescription> descriptions) {
        config = Engine::AssetObject::Create<AssetBundleConfig>();
        config->bundleDescriptions = std::move(descriptions);
        Engine::Resources::Register("AssetBundleConfig", config);
    }
    static AssetBundleDescription Bundle(std::string name, Usage usage, std::vector<std::string> dependencies = {}) {
        AssetBundleDescription d;
        d.name = std::move(name);
        d.usage = usage;
        d.dependencies = std::move(dependencies);
        return d;
    }
    // An indexed package at this version (0: pending).
    void Indexed(const std::string& name, int version) {
        ASSERT_TRUE(patch->AddPackage(name, Framework::Data::PackageType::Content, -1, true));
        patch->GetAssetsIndexTable()->Packages.at(name)->Version = version;
    }
    static Engine::AssetBundle* Load(const std::string& name) {
        Engine::AssetBundle* bundle = Engine::AssetBundle::LoadFromMemory(Engine::AssetBundleWriter().AddText("note.txt", name).ToBytes());
        bundle->SetName(name);
        return bundle;
    }

    // The rows of the last pass, in drawing order.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        bool inRow = false;
        for (const Control& c : ScriptedGUI::LastPass()) {
            if (c.type == ControlType::BeginHorizontal && c.style == "box") {
                rows.push_back({c.background, {}});
                inRow = true;
            } else if (c.type == ControlType::EndHorizontal) {
                inRow = false;
            } else if (inRow) {
                rows.back().cells.push_back(c);
            }
        }
        return rows;
    }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const Row& row : Rows()) names.push_back(row.cells.at(0).text);
        return names;
    }
    static const Row* FindRow(const std::vector<Row>& rows, const std::string& name) {
        for (const Row& row : rows)
            if (row.cells.at(0).text == name) return &row;
        return nullptr;
    }
    // The cell texts of a row: name, usage, status, package cell, loading button.
    static std::vector<std::string> Texts(const Row& row) {
        std::vector<std::string> texts;
        for (const Control& c : row.cells) texts.push_back(c.text);
        return texts;
    }

    AssetBundleConfig* config = nullptr;
    PatchManager* patch = nullptr;
    Framework::UI::Finger* hub = nullptr;
    Engine::LogViewer* viewer = nullptr;
};

TEST_F(AssetBundleGUITest, ConfiguredRowsThenLoadedOnlyRowsEachWithItsCellsAndColours) {
    AssetBundleGUI::Show();
    Load("late");  // loaded after opening, not described: listed only when opened again
    const Engine::Color labelColor = DebugUI::defaultScaledLabelStyle().normal.textColor;
    const Engine::Color buttonColor = DebugUI::defaultScaledButtonStyle().normal.textColor;
    Frame();

    struct Case {
        std::vector<std::string> texts;  // name, usage, status, package cell, loading button
        bool packageButton;
        bool loaded;
    };
    const std::vector<Case> cases = {
        {{"inc.txt", "IncludeInBuild", "", "", "Load"}, false, false},
        {{"none", "Downloadable", "None", "Download", "Load"}, true, false},
        {{"pend", "Downloadable", "Pending", "Remove", "Load"}, true, false},
        {{"done", "Downloadable", "v3", "Remove", "Load"}, true, false},
        {{"res", "KeepAsResource", "", "", "Unload"}, false, true},
        {{"extra", "~", "", "", "Unload"}, false, true},
    };
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), cases.size());
    const Engine::Texture2D* shade = DebugUI::GetWhiteTexture();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Row& row = rows[i];
        SCOPED_TRACE(c.texts[0]);
        EXPECT_EQ(Texts(row), c.texts);
        EXPECT_EQ(row.background, i % 2 == 1 ? shade : nullptr);
        ASSERT_EQ(row.cells.size(), 5u);
        const Control& name = row.cells[0];
        EXPECT_EQ(name.textColor, c.loaded ? Green : labelColor);
        for (std::size_t cell = 0; cell < 3; ++cell) {
            EXPECT_EQ(row.cells[cell].type, ControlType::Label);
            EXPECT_TRUE(row.cells[cell].expandWidth);
        }
        EXPECT_EQ(row.cells[1].textColor, labelColor);  // set back after the name
        EXPECT_EQ(row.cells[3].type, c.packageButton ? ControlType::Button : ControlType::Label);
        const Control& loading = row.cells[4];
        EXPECT_EQ(loading.type, ControlType::Button);
        EXPECT_EQ(loading.textColor, c.loaded ? Red : Green);
        EXPECT_NEAR(name.width, 300, 0.01);
        for (std::size_t cell = 1; cell < 5; ++cell) EXPECT_NEAR(row.cells[cell].width, 180, 0.01) << cell;
    }
    // The shared styles are as they were; the list's vertical bar is 60 pixels wide.
    EXPECT_EQ(DebugUI::defaultScaledLabelStyle().normal.textColor, labelColor);
    EXPECT_EQ(DebugUI::defaultScaledButtonStyle().normal.textColor, buttonColor);
    for (const Control& c : ScriptedGUI::LastPass()) {
        if (c.type == ControlType::BeginScrollView) {
            EXPECT_NEAR(c.scrollbarWidth, 60, 0.01);
        }
    }

    AssetBundleGUI::Close();
    Frame();
    AssetBundleGUI::Show();
    Frame();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"inc.txt", "none", "pend", "done", "res", "extra", "late"}));
}

TEST_F(AssetBundleGUITest, TheHeaderRefreshesRemovesEveryPackageUnloadsEverythingAndCloses) {
    AssetBundleGUI::Show();
    Frame();
    const std::vector<Control>& pass = ScriptedGUI::LastPass();
    ASSERT_GE(pass.size(), 6u);
    EXPECT_EQ(std::tuple(pass[0].type, pass[0].width, pass[0].height), std::tuple(ControlType::BeginHorizontal, W, 0.07f * H));
    const std::vector<std::tuple<std::string, float, float>> header = {
        {"REFRESH", 0, 0.07f * H}, {"REMOVE ALL", 0, 0.07f * H}, {"UNLOAD ALL", 0, 0.07f * H}, {"X", 0.05f * W, 0.07f * H}};
    for (std::size_t i = 0; i < header.size(); ++i)
        EXPECT_EQ(std::tuple(pass[i + 1].text, pass[i + 1].width, pass[i + 1].height), header[i]);
    EXPECT_EQ(ScriptedGUI::Buttons().size(), 4u + 6u + 3u);  // header, loading buttons, package buttons

    // A bundle unloaded behind the window's back shows as not loaded in the next pass.
    Engine::AssetBundle::Find("extra")->Unload(false);
    ScriptedGUI::Press("REFRESH");
    Frame();
    EXPECT_EQ(Texts(*FindRow(Rows(), "extra")).back(), "Load");

    ScriptedGUI::Press("REMOVE ALL");
    Frame();
    for (const char* name : {"none", "pend", "done"}) EXPECT_EQ(PackageManager::GetStatus(name), PackageStatus::None) << name;

    // Unloading all keeps the objects taken from the bundles; the rows still show them loaded
    // in that pass, so an "Unload" pressed there finds no bundle and says so.
    auto* res = Engine::AssetBundle::Find("res");
    const auto taken = Engine::MakeHandle<Engine::Object>(res->LoadAsset("note.txt", Engine::ObjectKind::TextAsset));
    ScriptedGUI::Press("UNLOAD ALL");
    ScriptedGUI::Press("Unload");
    Frame();
    EXPECT_TRUE(Engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_TRUE(taken.IsAlive());
    EXPECT_EQ(logger->Count("Bundle 'res' is set as LOADED although it hasn't been"), 1);
    EXPECT_EQ(FindRow(Rows(), "res")->cells[0].textColor, DebugUI::defaultScaledLabelStyle().normal.textColor);
    Frame();
    EXPECT_EQ(Texts(*FindRow(Rows(), "res")).back(), "Load");

    ScriptedGUI::Press("X");
    Frame();
    EXPECT_EQ(AssetBundleGUI::Instance(), nullptr);
    EXPECT_EQ(ScriptedGUI::LastPass().back().type, ControlType::EndHorizontal);  // nothing after the header
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(hub->IsLockedById(AssetBundleGUI::LogId));
    EXPECT_TRUE(viewer->enabled());
    EXPECT_TRUE(UIManager::Instance()->stackWindows().empty());
}

TEST_F(AssetBundleGUITest, RowButtonsDownloadRemoveLoadAndUnload) {
    Engine::Resources::RegisterText("inc", "inside");
    auto* res = Engine::AssetBundle::Find("res");
    const auto taken = Engine::MakeHandle<Engine::Object>(res->LoadAsset("note.txt", Engine::ObjectKind::TextAsset));
    AssetBundleGUI::Show();
    Frame();
    const std::uint64_t resourceLoads = Engine::Resources::loadCount();
    ScriptedGUI::Press("Download");  // "none"
    ScriptedGUI::Press("Remove");    // "pend", the first with a package
    ScriptedGUI::Press("Load");      // "inc.txt": the asset of that name is asked of the asset manager
    ScriptedGUI::Press("Unload");    // "res"
    Frame();
    EXPECT_EQ(PackageManager::GetStatus("none"), PackageStatus::Pending);
    EXPECT_EQ(PackageManager::GetStatus("pend"), PackageStatus::None);
    EXPECT_EQ(PackageManager::GetStatus("done"), PackageStatus::Downloaded);
    EXPECT_GT(Engine::Resources::loadCount(), resourceLoads);
    EXPECT_TRUE(manager->IsLoaded("inc.txt"));
    EXPECT_EQ(Engine::AssetBundle::Find("res"), nullptr);
    EXPECT_TRUE(taken.IsAlive());
    EXPECT_EQ(logger->Count("is set as LOADED"), 0);
    Frame();
    const std::vector<Row> rows = Rows();
    EXPECT_EQ(Texts(*FindRow(rows, "none")), (std::vector<std::string>{"none", "Downloadable", "Pending", "Remove", "Load"}));
    EXPECT_EQ(Texts(*FindRow(rows, "pend")), (std::vector<std::string>{"pend", "Downloadable", "None", "Download", "Load"}));
    EXPECT_EQ(Texts(*FindRow(rows, "res")).back(), "Load");
    EXPECT_EQ(FindRow(rows, "extra")->cells[0].textColor, Green);
}

TEST_F(AssetBundleGUITest, OneWindowAtATimeHoldsTheLockAndTheViewerUntilItCloses) {
    UIManager* ui = UIManager::Instance();
    const std::size_t logged = logger->entries.size();
    AssetBundleGUI::Close();  // none open: nothing happens
    EXPECT_EQ(logger->entries.size(), logged);

    AssetBundleGUI::Show();
    AssetBundleGUI* window = AssetBundleGUI::Instance();
    ASSERT_NE(window, nullptr);
    AssetBundleGUI::Show();  // open already: nothing changes
    EXPECT_EQ(AssetBundleGUI::Instance(), window);
    EXPECT_EQ(window->gameObject()->name(), AssetBundleGUI::LogId);
    EXPECT_EQ(hub->LockCount(), 1);
    EXPECT_TRUE(hub->IsLockedById(AssetBundleGUI::LogId));
    EXPECT_FALSE(viewer->enabled());
    EXPECT_EQ(ui->stackWindows().size(), 1u);
    EXPECT_EQ(ui->GetTopScreen(1000), window->currentScreen());
    EXPECT_NEAR(window->columnSizes().At(AssetBundleGUI::COL_NAME), 25.0f / 90, 1e-6);

    AssetBundleGUI::Close();
    EXPECT_EQ(AssetBundleGUI::Instance(), nullptr);
    EXPECT_EQ(hub->LockCount(), 0);
    EXPECT_TRUE(viewer->enabled());
    EXPECT_TRUE(ui->stackWindows().empty());
    Frame();
    EXPECT_EQ(Engine::GameObject::Find(AssetBundleGUI::LogId), nullptr);
    AssetBundleGUI::Close();
    EXPECT_EQ(hub->LockCount(), 0);
    EXPECT_EQ(logger->Count("nlock"), 0);
}

TEST_F(AssetBundleGUITest, WithoutAConfigurationTheListIsEmptyAndTheHeaderStillWorks) {
    AssetBundleConfig::Reset();
    Engine::AssetObject::DestroyImmediate(config);
    ASSERT_FALSE(AssetBundleConfig::Exists());
    AssetBundleGUI::Show();
    Frame();
    EXPECT_TRUE(AssetBundleGUI::Instance()->bundles().empty());
    EXPECT_TRUE(Rows().empty());
    ScriptedGUI::Press("UNLOAD ALL");
    Frame();
    EXPECT_TRUE(Engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleGUITest, WhileTheCloudFunctionsUpdateTheListIsFollowedByUpdating) {
    AssetBundleGUI::Show();
    for (const bool updating : {true, false}) {
        SCOPED_TRACE(updating);
        Framework::Diagnostics::CloudDebugFunctionManager::isUpdating = updating;
        Frame();
        const std::vector<Control>& pass = ScriptedGUI::LastPass();
        const auto end = std::find_if(pass.begin(), pass.end(), [](const Control& c) { return c.type == ControlType::EndScrollView; });
        ASSERT_NE(end, pass.end());
        const bool label = std::next(end) != pass.end() && std::next(end)->type == ControlType::Label &&
                           std::next(end)->text == "Updating...";
        EXPECT_EQ(label, updating);
        EXPECT_EQ(std::distance(end, pass.end()), updating ? 2 : 1);
    }
}

TEST_F(AssetBundleGUITest, DownloadWithoutAPackageManagerIsLoggedAndChangesNothing) {
    Framework::Data::GameDataBroker::Instance()->OnQuit();
    AssetBundleGUI::Show();
    Frame();
    ScriptedGUI::Press("Download");
    Frame();
    EXPECT_EQ(logger->Count("No package manager to download 'none' with"), 1);
    EXPECT_EQ(PackageManager::GetStatus("none"), PackageStatus::None);
}

TEST_F(AssetBundleGUITest, TheStatusCellShowsProgressVersionOrStatusName) {
    const std::vector<std::tuple<PackageStatus, float, int, std::string>> cases = {
        {PackageStatus::None, 0, 0, "None"},         {PackageStatus::Pending, 0, 0, "Pending"},
        {PackageStatus::Downloading, 0.455f, 0, "45.5%"}, {PackageStatus::Downloading, 0, 0, "0%"},
        {PackageStatus::Downloading, 1, 0, "100%"},   {PackageStatus::Downloaded, 1, 3, "v3"},
    };
    for (const auto& [status, progress, version, text] : cases)
        EXPECT_EQ(AssetBundleGUI::StatusText(status, progress, version), text) << text;
}

}  // namespace AssetBundleGUITest
