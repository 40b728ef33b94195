#pragma once
// The asset-bundle debug window: one row per bundle the bundle configuration describes (in
// configured order), then one per bundle the engine held loaded at opening without a
// description (in engine order). A row shows the bundle's name (green while loaded), its
// usage ("~" without a description), the state of its downloadable package (status name,
// download progress "45.5%" or installed version "v3") and buttons to download or remove the
// package and to load or unload the bundle. The header refreshes the loaded flags, removes
// every downloadable package, unloads every bundle (keeping the objects taken from them) and
// closes the window ("X").
//
//   AssetBundleGUI::Show();   // a debug menu or a script opens it
//
// At most one window exists, on a scene object of its own named LogId. While it is open the
// touch input is locked under LogId, the scene's on-screen log viewer is switched off and the
// black backdrop "Debug-EmptyBlackScreen" is shown on the debug layer; Close gives each back.
// Every GUI pass refreshes the loaded flags (through a set of the loaded names) and draws
// the whole list, sized as fractions of the current screen. The list itself is built once
// per opening. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "framework/assets/patch/AssetBundleDescription.h"
#include "framework/assets/patch/PackageStatus.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GUILayoutOption.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector2.h"

namespace Framework::QuorWin {
class QRWContainer;
}

namespace Framework::DebugHelpers {

class AssetBundleGUI : public Engine::Behaviour {
public:
    static constexpr const char* LogId = "AssetBundleGUI";
    static constexpr const char* COL_NAME = "Name";
    static constexpr const char* COL_USAGE = "Usage";
    static constexpr const char* COL_STATUS = "Status";
    static constexpr const char* COL_PACKAGE_ACTION = "PackageAction";
    static constexpr const char* COL_LOADING_ACTION = "LoadingAction";
    static constexpr const char* COL_SCROLLBAR = "Scroll";
    static constexpr float bigButtonHeightRatio = 0.07f;

    // One row.
    struct BundleDesc {
        std::string name;
        // The configuration's description of that name; none for a loaded bundle it does not
        // describe.
        std::optional<Patch::AssetBundleDescription> desc;
        bool isLoaded = false;
        std::vector<std::string> dependencies;
        std::vector<std::string> assets;  // never filled
    };

    // The column widths as fractions of the screen width.
    AssetBundleGUI();

    // The open window, or nullptr.
    static AssetBundleGUI* Instance();
    // Opens the window unless one is open.
    static void Show();
    // Closes the open window, if any.
    static void Close();

    // Builds the rows and opens the backdrop.
    void Init();
    // Reads the loaded bundles again and sets every row's loaded flag; nothing without a
    // bundle configuration.
    void Refresh();
    // Draws one row of `bundles()` (a row of another list is drawn unshaded).
    void DrawBundle(const BundleDesc& desc);
    // A fixed width of the column's fraction of the screen width.
    Engine::GUILayoutOption GetColumnSizeX(const std::string& column) const;

    // The status cell of a downloadable bundle's package: "45.5%" while downloading (progress
    // 0 to 1), "v" and the version once downloaded, otherwise the status name.
    static std::string StatusText(Patch::PackageStatus status, float progress, std::int32_t version);

    const std::vector<BundleDesc>& bundles() const { return _bundles; }
    const Dictionary<std::string, float>& columnSizes() const { return _columnSizes; }
    const std::shared_ptr<QuorWin::QRWContainer>& currentScreen() const { return _currentScreen; }
    const Engine::Vector2& scrollPosition() const { return _scrollPosition; }

protected:
    void OnGUI() override;

private:
    // Whether the last reading of the loaded bundles holds one of that name.
    bool IsLoadedName(const std::string& name) const;
    // Draws the header; false when "X" closed the window.
    bool DrawHeader();
    void DrawStatusCell(const BundleDesc& row);
    void DrawPackageCell(const BundleDesc& row);
    void DrawLoadingCell(const BundleDesc& row);

    std::shared_ptr<QuorWin::QRWContainer> _currentScreen;
    // The last reading of the engine's loaded bundles (kept for its storage) and their names,
    // sorted: the set the rows look their name up in.
    std::vector<Engine::AssetBundle*> _loadedBundles;
    std::vector<std::string> _loadedNames;
    std::size_t _loadedCount = 0;
    Dictionary<std::string, float> _columnSizes;
    std::vector<BundleDesc> _bundles;
    Engine::Vector2 _scrollPosition{0, 0};
    Engine::Handle<Engine::Texture2D> _whiteBg;
};

}  // namespace Framework::DebugHelpers
