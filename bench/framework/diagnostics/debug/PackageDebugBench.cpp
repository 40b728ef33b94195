// One refresh of the package window "PackageDebug" (the checked-in debug layout file) over
// 300 packages in 30 groups: 100 downloaded, 100 pending and 100 unknown to the patch
// manager, whose index lives in a temporary persistent folder. The list does not change, so
// every row is bound again in place. Microseconds per refresh and heap allocations per
// refresh after a warm-up.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/SystemCoreBase.h"
#include "core/SystemUpdater.h"
#include "core/Loom.h"
#include "framework/app/AppVersion.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/patch/PackageManager.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/data/GameDataBroker.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"
#include "testing/CountingAllocator.h"
#include "testing/SourceDir.h"

namespace {

using namespace Framework;

// Reads the whole layout file into memory. Binary mode keeps the bytes exactly as stored, with no
// newline translation. A file that cannot be opened gives an empty vector here and no exception.
std::vector<std::uint8_t> PackageBenchLayout() {
    std::ifstream file(std::string(CELLBLOCK_SOURCE_DIR) + "/data/ui/DebugCalder.protoqrw", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void BM_PackageDebugRefresh(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, so
    // every call builds its world from nothing, starting with the process-wide engine and Loom
    // state.
    Engine::Runtime::Reset();
    Engine::Runtime::SetClock(std::make_shared<Engine::ManualClock>());
    Loom::Reset();
    SystemUpdater::Initialize(nullptr);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cellblock-package-bench";
    // Clears what an interrupted run may have left, so that the package index cannot start with
    // old entries. create_directories then makes the parents as well.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "persistent");
    std::filesystem::create_directories(folder / "streaming/Config");
    Engine::Application::SetPersistentDataPath((folder / "persistent").string());
    Engine::Application::SetStreamingAssetsPath((folder / "streaming").string());
    Base::File::WriteAllText((folder / "streaming/Config/patch.config").string(), R"({"IsEnabled":true,"Bucket":"bucket"})");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    SystemCoreBase::Instance()->ReadPlatform();
    AppVersion::SetVersionName("1.0.0");
    AssetManagement::AssetManager::Instantiate({std::make_shared<AssetManagement::DefaultProcessor>()});

    Patch::PatchManager* patch = Patch::PatchManager::Instantiate();
    patch->Init("1.0.0", nullptr, {".qrd", ".qrw", ".protoqrd", ".protoqrw"});
    auto groups = std::make_shared<Patch::PackageManager::List>();
    for (int g = 0; g < 30; ++g) {
        auto group = std::make_shared<Data::PackageGroup>();
        group->ID = "group-" + std::to_string(g);
        // Packages is optional. It has to hold an empty list before the push_back below can reach
        // through it.
        group->Packages.emplace();
        for (int p = 0; p < 10; ++p) {
            // Numbers the packages across all groups, from 0 to 299, so that no ID repeats:
            // package 3 of group 7 is "package-73".
            const int n = g * 10 + p;
            auto package = std::make_shared<Data::PackageData>();
            package->ID = "package-" + std::to_string(n);
            group->Packages->push_back(package);
            // Skips the patch manager only. The package already sits in its group, so its row is
            // still in the list. This leaves out 2, 5, 8 and so on up to 299, which is 100
            // packages.
            if (n % 3 == 2) continue;  // unknown to the patch manager
            patch->AddPackage(*package->ID, Data::PackageType::Content, -1, true);
            // AddPackage must come first, because at() throws for an ID that the index does not
            // hold. The version separates the two known states: package-3 gets 4 and counts as
            // downloaded, package-4 gets 0 and counts as pending.
            patch->GetAssetsIndexTable()->Packages.at(*package->ID)->Version = n % 3 == 0 ? 4 : 0;
        }
        groups->push_back(group);
    }
    auto packages = std::make_shared<Patch::PackageManager>();
    packages->UpdateData(Any(groups));
    Data::GameDataBroker::Instance()->RegisterManager(packages, "");

    QuorScript::RegisterProgramModule();
    UI::RegisterUIModule();
    Diagnostics::RegisterDiagnosticsModule();
    Engine::Screen::SetSize(1334, 750);
    QuorWin::DefaultElementTemplates::Register();
    QuorWin::PrefabCacheManager::Initialize("");
    Engine::GameObject::Create("hub")->AddComponent<UI::Finger>();
    QuorWin::QRWWindowManager* windows = QuorWin::QRWWindowManager::Instantiate();
    Engine::GameObject* root = Engine::GameObject::Create("UI Root");
    root->AddComponent<Widgets::UIRoot>();
    windows->SetWindowRoot(root);
    windows->SetProjectLayoutSize({1334, 750});
    const std::vector<std::uint8_t> layout = PackageBenchLayout();
    windows->RegisterWindow(layout, "UI/DebugCalder");
    auto window = UI::UIManager::Instance()->SwitchScreen("PackageDebug", 1000);
    // SkipWithError only marks the run as failed and does not leave the function. The return keeps
    // the null window from being used below.
    if (!window) {
        state.SkipWithError("no PackageDebug window in data/ui/DebugCalder.protoqrw");
        return;
    }
    // A plain pointer that owns nothing. It stays usable because the window is held until the end
    // of the function and its children are left alone in between.
    QuorWin::QRWElement* windowRoot = window->Children()[0].get();
    // These refreshes run before the allocation counter is read, so that creating the rows and
    // growing the buffers for the first time stays out of the result.
    for (int i = 0; i < 20; ++i) windowRoot->CallFunction("Refresh", {});

    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    std::int64_t refreshes = 0;
    for (auto _ : state) {
        windowRoot->CallFunction("Refresh", {});
        ++refreshes;
    }
    // Only the difference since the warm-up counts: 500 allocations over 250 refreshes are
    // reported as 2. Both sides are converted to double so that a fraction such as 0.5 is not cut
    // to 0.
    state.counters["allocs/refresh"] =
        static_cast<double>(Testing::CountingAllocator::Allocations() - before) / static_cast<double>(refreshes);

    // Taken down before the next call builds everything again: the screens close while their
    // window manager still exists, and the folder goes last, after its users are released.
    UI::UIManager::Instance()->CloseAll();
    QuorWin::QRWWindowManager::Release();
    Data::GameDataBroker::Instance()->OnQuit();
    Patch::PatchManager::Release();
    AppVersion::SetVersionName("");
    Engine::Runtime::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PackageDebugRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
