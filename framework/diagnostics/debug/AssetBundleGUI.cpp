#include "framework/diagnostics/debug/AssetBundleGUI.h"

#include <algorithm>

#include "core/Log.h"
#include "framework/assets/patch/AssetBundleConfig.h"
#include "framework/assets/patch/AssetFetcher.h"
#include "framework/assets/patch/PackageManager.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"
#include "framework/diagnostics/debug/DebugHelperGUI.h"
#include "framework/diagnostics/debug/kit/DebugUI.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/util/WeightToRatioConverter.h"
#include "platform/base/Format.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/GUISkin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogViewer.h"
#include "platform/engine/Screen.h"

namespace Framework::DebugHelpers {

namespace {

using Patch::AssetBundleUsage;
using Patch::PackageManager;
using Patch::PackageStatus;

constexpr Engine::Color kLoadedColor{0, 1, 0, 1};
constexpr Engine::Color kUnloadColor{1, 0, 0, 1};
constexpr float kCloseButtonWidthRatio = 0.05f;
constexpr float kLoadRefreshDelay = 0.1f;
constexpr const char* kNoDescription = "~";

Engine::Handle<AssetBundleGUI>& Held() {
    static Engine::Handle<AssetBundleGUI> held;
    return held;
}

float ScreenWidth() { return static_cast<float>(Engine::Screen::width()); }

bool IsDownloadable(const AssetBundleGUI::BundleDesc& row) {
    return row.desc && row.desc->usage == AssetBundleUsage::Downloadable;
}

void SetLogViewerEnabled(bool enabled) {
    if (Engine::LogViewer* viewer = Engine::LogViewer::FindInScene()) viewer->SetEnabled(enabled);
}

}  // namespace

AssetBundleGUI::AssetBundleGUI() {
    Math::WeightToRatioConverter<std::string> weights(1);
    weights.Add(COL_NAME, 25);
    weights.Add(COL_USAGE, 15);
    weights.Add(COL_STATUS, 15);
    weights.Add(COL_PACKAGE_ACTION, 15);
    weights.Add(COL_LOADING_ACTION, 15);
    weights.Add(COL_SCROLLBAR, 5);
    _columnSizes = weights.GetWeightTable();
}

AssetBundleGUI* AssetBundleGUI::Instance() { return Held().Get(); }

void AssetBundleGUI::Show() {
    if (Instance() != nullptr) return;
    Engine::GameObject* holder = Engine::GameObject::Create(LogId);
    AssetBundleGUI* window = QuorScript::ScriptUtils::GetOrAddComponent<AssetBundleGUI>(holder);
    Held() = Engine::Handle<AssetBundleGUI>(window);
    window->Init();
    if (UI::Finger* finger = UI::Finger::Instance()) finger->LockControl(LogId);
    SetLogViewerEnabled(false);
}

void AssetBundleGUI::Close() {
    AssetBundleGUI* window = Instance();
    if (window == nullptr) return;
    if (UI::Finger* finger = UI::Finger::Instance()) finger->UnlockControl(0, LogId);
    if (window->_currentScreen) UI::UIManager::Instance()->CloseScreen(window->_currentScreen.get());
    window->_currentScreen.reset();
    SetLogViewerEnabled(true);
    Engine::Object::Destroy(window->gameObject());
    Held() = nullptr;
}

void AssetBundleGUI::Init() {
    _currentScreen = UI::UIManager::Instance()->SwitchScreen(DebugHelperScreens::kScreenName, DebugHelperScreens::kScreenLayer);
    _whiteBg = Engine::Handle<Engine::Texture2D>(DebugUI::GetWhiteTexture());
    _bundles.clear();
    if (!Patch::AssetBundleConfig::Exists()) return;
    const Patch::AssetBundleConfig* config = Patch::AssetBundleConfig::Instance();

    std::vector<std::string> names;
    for (const Patch::AssetBundleDescription& description : config->bundleDescriptions) names.push_back(description.name);
    const std::vector<Engine::AssetBundle*> loaded = Engine::AssetBundle::GetAllLoadedAssetBundles();
    for (const Engine::AssetBundle* bundle : loaded) {
        if (std::find(names.begin(), names.end(), bundle->name()) == names.end()) names.push_back(bundle->name());
    }
    for (std::string& name : names) {
        BundleDesc row;
        if (const Patch::AssetBundleDescription* description = config->GetBundleDescription(name)) {
            row.desc = *description;
            row.dependencies = description->dependencies;
        }
        row.isLoaded = std::any_of(loaded.begin(), loaded.end(), [&](const Engine::AssetBundle* b) { return b->name() == name; });
        row.name = std::move(name);
        _bundles.push_back(std::move(row));
    }
}

void AssetBundleGUI::Refresh() {
    if (!Patch::AssetBundleConfig::Exists()) return;
    Engine::AssetBundle::GetAllLoadedAssetBundles(_loadedBundles);
    // Assigned into kept strings, so a warm window reads the names without allocating.
    _loadedCount = _loadedBundles.size();
    if (_loadedNames.size() < _loadedCount) _loadedNames.resize(_loadedCount);
    for (std::size_t i = 0; i < _loadedCount; ++i) _loadedNames[i] = _loadedBundles[i]->name();
    std::sort(_loadedNames.begin(), _loadedNames.begin() + static_cast<std::ptrdiff_t>(_loadedCount));
    _loadedBundles.clear();  // only the names are read later in the pass
    for (BundleDesc& row : _bundles) row.isLoaded = IsLoadedName(row.name);
}

bool AssetBundleGUI::IsLoadedName(const std::string& name) const {
    const auto end = _loadedNames.begin() + static_cast<std::ptrdiff_t>(_loadedCount);
    return std::binary_search(_loadedNames.begin(), end, name);
}

Engine::GUILayoutOption AssetBundleGUI::GetColumnSizeX(const std::string& column) const {
    return Engine::GUILayout::Width(_columnSizes.At(column) * ScreenWidth());
}

std::string AssetBundleGUI::StatusText(PackageStatus status, float progress, std::int32_t version) {
    switch (status) {
        case PackageStatus::Downloading: return Base::Format("{0}%", {progress * 100.0f});
        case PackageStatus::Downloaded: return "v" + std::to_string(version);
        default: return std::string(Patch::PackageStatusName(status));
    }
}

void AssetBundleGUI::OnGUI() {
    Refresh();
    if (!DrawHeader()) return;

    Engine::GUISkin& skin = Engine::GUI::skin();
    Engine::GUIStyle verticalBar = skin.verticalScrollbar;
    verticalBar.fixedWidth = _columnSizes.At(COL_SCROLLBAR) * ScreenWidth();
    _scrollPosition = Engine::GUILayout::BeginScrollView(_scrollPosition, skin.horizontalScrollbar, verticalBar);
    Engine::GUILayout::BeginVertical();
    for (const BundleDesc& row : _bundles) DrawBundle(row);
    Engine::GUILayout::EndVertical();
    Engine::GUILayout::EndScrollView();
    if (Diagnostics::CloudDebugFunctionManager::isUpdating) Engine::GUILayout::Label("Updating...", DebugUI::defaultScaledLabelStyle());
}

bool AssetBundleGUI::DrawHeader() {
    const float width = ScreenWidth();
    const auto height = DebugUI::GetScreenLayoutRatioY(bigButtonHeightRatio);
    const Engine::GUILayoutOption group[] = {Engine::GUILayout::Width(width), height[0]};
    Engine::GUIStyle& button = DebugUI::defaultScaledButtonStyle();
    Engine::GUILayout::BeginHorizontal(group);
    if (Engine::GUILayout::Button("REFRESH", button, height)) Refresh();
    if (Engine::GUILayout::Button("REMOVE ALL", button, height)) {
        for (const BundleDesc& row : _bundles)
            if (IsDownloadable(row)) PackageManager::Remove(row.desc->name);
    }
    if (Engine::GUILayout::Button("UNLOAD ALL", button, height)) {
        Engine::AssetBundle::UnloadAllAssetBundles(false);
        // The engine holds none now; the rows' flags follow at the next refresh.
        _loadedCount = 0;
    }
    const auto close = DebugUI::GetScreenLayoutRatio(kCloseButtonWidthRatio, bigButtonHeightRatio);
    if (Engine::GUILayout::Button("X", button, close)) {
        Engine::GUILayout::EndHorizontal();
        Close();
        return false;
    }
    Engine::GUILayout::EndHorizontal();
    return true;
}

void AssetBundleGUI::DrawBundle(const BundleDesc& desc) {
    Engine::GUIStyle rowStyle = Engine::GUI::skin().box;
    const bool inList = !_bundles.empty() && &desc >= _bundles.data() && &desc < _bundles.data() + _bundles.size();
    if (inList && (&desc - _bundles.data()) % 2 == 1) rowStyle.normal.background = _whiteBg;

    Engine::GUIStyle& label = DebugUI::defaultScaledLabelStyle();
    const Engine::Color labelColor = label.normal.textColor;
    if (IsLoadedName(desc.name)) label.normal.textColor = kLoadedColor;

    Engine::GUILayout::BeginHorizontal(rowStyle);
    const Engine::GUILayoutOption nameCell[] = {Engine::GUILayout::ExpandWidth(true), GetColumnSizeX(COL_NAME)};
    Engine::GUILayout::Label(desc.name, label, nameCell);
    label.normal.textColor = labelColor;

    const Engine::GUILayoutOption usageCell[] = {Engine::GUILayout::ExpandWidth(true), GetColumnSizeX(COL_USAGE)};
    Engine::GUILayout::Label(desc.desc ? Patch::AssetBundleUsageName(desc.desc->usage) : kNoDescription, label, usageCell);
    DrawStatusCell(desc);
    DrawPackageCell(desc);
    DrawLoadingCell(desc);
    Engine::GUILayout::EndHorizontal();
}

void AssetBundleGUI::DrawStatusCell(const BundleDesc& row) {
    std::string text;
    if (IsDownloadable(row)) {
        const std::string& name = row.desc->name;
        const PackageStatus status = PackageManager::GetStatus(name);
        const Patch::PatchManager* patch = Patch::PatchManager::Instance();
        text = StatusText(status, PackageManager::GetProgress(name), patch != nullptr ? patch->GetPackageVersion(name) : 0);
    }
    const Engine::GUILayoutOption cell[] = {Engine::GUILayout::ExpandWidth(true), GetColumnSizeX(COL_STATUS)};
    Engine::GUILayout::Label(text, DebugUI::defaultScaledLabelStyle(), cell);
}

void AssetBundleGUI::DrawPackageCell(const BundleDesc& row) {
    const Engine::GUILayoutOption cell[] = {GetColumnSizeX(COL_PACKAGE_ACTION)};
    if (!IsDownloadable(row)) {
        Engine::GUILayout::Label(std::string(), DebugUI::defaultScaledLabelStyle(), cell);
        return;
    }
    const std::string& name = row.desc->name;
    if (PackageManager::GetStatus(name) != PackageStatus::None) {
        if (Engine::GUILayout::Button("Remove", DebugUI::defaultScaledButtonStyle(), cell)) PackageManager::Remove(name);
    } else if (Engine::GUILayout::Button("Download", DebugUI::defaultScaledButtonStyle(), cell)) {
        if (PackageManager* packages = PackageManager::Instance())
            packages->Require(name);
        else
            Log::Warning("No package manager to download '{0}' with", name);
    }
}

void AssetBundleGUI::DrawLoadingCell(const BundleDesc& row) {
    const Engine::GUILayoutOption cell[] = {GetColumnSizeX(COL_LOADING_ACTION)};
    Engine::GUIStyle& button = DebugUI::defaultScaledButtonStyle();
    const Engine::Color buttonColor = button.normal.textColor;
    if (row.isLoaded) {
        button.normal.textColor = kUnloadColor;
        if (Engine::GUILayout::Button("Unload", button, cell)) {
            if (Engine::AssetBundle* bundle = Engine::AssetBundle::Find(row.name))
                bundle->Unload(false);
            else
                Log::Error("Bundle '{0}' is set as LOADED although it hasn't been", row.name);
            Refresh();
        }
    } else {
        button.normal.textColor = kLoadedColor;
        if (Engine::GUILayout::Button("Load", button, cell)) {
            Patch::AssetFetcher<Engine::Object> fetcher(row.name);
            fetcher.Fetch(nullptr, nullptr, kLoadRefreshDelay);
        }
    }
    button.normal.textColor = buttonColor;
}

}  // namespace Framework::DebugHelpers
