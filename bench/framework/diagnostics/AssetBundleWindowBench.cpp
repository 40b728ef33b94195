// The asset-bundle debug window's GUI pass: 500 configured bundles (every fifth downloadable,
// without a patch manager, so their packages show "None" and a "Download" button), 200 of
// them loaded, three GUI passes per frame on a 1080 × 1920 screen. One iteration is one
// frame; "pass" is the time per GUI pass (the frame's update steps are nearly empty).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/patch/AssetBundleConfig.h"
#include "framework/diagnostics/debug/AssetBundleGUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleWriter.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"

namespace {

using Framework::DebugHelpers::AssetBundleGUI;
using Framework::Patch::AssetBundleConfig;
using Framework::Patch::AssetBundleDescription;
using Framework::Patch::AssetBundleUsage;

constexpr int kConfigured = 500;
constexpr int kLoaded = 200;
constexpr int kPassesPerFrame = 3;

void AssetBundleWindowPass(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Runtime::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::SetGuiPasses(kPassesPerFrame);
    Engine::Screen::SetSize(1080, 1920);
    const auto folder = std::filesystem::temp_directory_path() / "cellblock-asset-window-bench";
    std::filesystem::create_directories(folder);
    Engine::Application::SetStreamingAssetsPath(folder.string());
    Engine::Application::SetPersistentDataPath(folder.string());
    Framework::AssetManagement::AssetManager::Instantiate({std::make_shared<Framework::AssetManagement::DefaultProcessor>()});
    AssetBundleConfig::Reset();
    auto* config = Engine::AssetObject::Create<AssetBundleConfig>();
    for (int i = 0; i < kConfigured; ++i) {
        AssetBundleDescription description;
        description.name = "bundle_" + std::to_string(i);
        description.usage = i % 5 == 0 ? AssetBundleUsage::Downloadable : AssetBundleUsage::IncludeInBuild;
        config->bundleDescriptions.push_back(std::move(description));
    }
    Engine::Resources::Register("AssetBundleConfig", config);
    const auto bytes = Engine::AssetBundleWriter().AddText("note.txt", "x").ToBytes();
    for (int i = 0; i < kLoaded; ++i)  // every other one of the first 400
        Engine::AssetBundle::LoadFromMemory(bytes)->SetName("bundle_" + std::to_string(2 * i));

    AssetBundleGUI::Show();
    for (int i = 0; i < 10; ++i) Engine::Runtime::RunFrame();  // warm the window and the recorder
    for (auto _ : state) Engine::Runtime::RunFrame();
    state.counters["pass"] = benchmark::Counter(static_cast<double>(kPassesPerFrame),
                                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["rows"] = static_cast<double>(AssetBundleGUI::Instance()->bundles().size());
    AssetBundleGUI::Close();
    Engine::Runtime::Reset();
}
BENCHMARK(AssetBundleWindowPass)->Unit(benchmark::kMillisecond);

}  // namespace
