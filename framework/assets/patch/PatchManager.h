#pragma once
// Keeps the downloadable content of the device up to date while the game runs. With
// detection on, a loop on the main-thread dispatcher (Loom) looks up the current version of
// every indexed package every Tick seconds; for each package whose published version is
// newer than the installed one (and than the one packed with the application) it fetches
// that version's manifest, downloads the files not yet on the device into the persistent
// data folder's "patch" folder through its own download queue, records them in the asset
// index and announces the installation (patchInstalled, then the install filter).
//
//   PatchManager* patch = PatchManager::Instantiate();
//   patch->Init(AppVersion::VersionName(), mapIntoAssetManager, {".qrd", ".qrw"});
//   patch->SetEnabled(true);
//
// Every operation ends with one downloadFinished and, unless no update was needed, one
// analytics event ("PatchingStarted" when its manifest is fetched; "PatchingFinished",
// "PatchingFailed" or "PatchingCancel" at its end). Manifests come from a public bucket and
// are not trusted: an entry whose id or path would leave the patch folder fails the
// operation before anything is downloaded. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/HandlerList.h"
#include "core/StrictSingleton.h"
#include "core/util/Pool.h"
#include "framework/assets/download/DownloadManager.h"
#include "framework/assets/patch/AssetsIndexTable.h"
#include "framework/assets/patch/PackageInstall.h"
#include "framework/assets/patch/PatchAddresses.h"
#include "framework/assets/patch/PatchConfiguration.h"
#include "framework/assets/patch/PatchInstallFilter.h"
#include "framework/assets/patch/PatchInstallInfo.h"
#include "framework/assets/patch/PatchManagerUpdater.h"
#include "framework/assets/patch/PatchOperation.h"
#include "framework/assets/patch/PatchVersionProvider.h"
#include "platform/engine/Routine.h"

namespace Framework::AssetManagement {
class AssetManager;
}
namespace Framework::Net {
class NetworkHelper;
}

namespace Framework::Patch {

class PatchManager : public StrictSingleton<PatchManager> {
public:
    static constexpr const char* LogId = "Patch";
    static constexpr int DefaultPoolCapacity = 2;
    static constexpr int DefaultListCapacity = 32;
    // The wait between two polls while an update begun before a restart is still ending.
    static constexpr float RestartWait = 2.0f;

    using IndexLoaded = std::function<void(AssetsIndexTable&)>;

    PatchManager();
    ~PatchManager();
    PatchManager(const PatchManager&) = delete;
    PatchManager& operator=(const PatchManager&) = delete;

    // The persistent data folder's "patch" folder and the index file in it.
    static std::string ContentPath();
    static std::string IndexTablePath();

    // Start-up: the included packages, the patch folder, the configuration and addresses,
    // the index (migrated to appVersion and saved when patching is on), onIndexLoaded, the
    // updater, and the network hook. Does not start detection.
    void Init(const std::string& appVersion, IndexLoaded onIndexLoaded, const std::set<std::string>& extensions);

    bool Enabled() const { return _enabled; }
    // true: detection follows the configuration's IsEnabled; false: detection stops.
    void SetEnabled(bool value);
    void SetRefreshDelay(float seconds);
    void RestartDetection();
    void UpdateVersionProviderConfiguration();

    // Adds a downloadable package and looks it up at once (restarting detection, which
    // cancels a running download). Logs an error while patching is off.
    void DownloadPackage(const std::string& name, std::int32_t generation);
    void DownloadPackage(const std::string& name);
    // False when the package is indexed already or its name is not usable as a folder name.
    bool AddPackage(const std::string& name, Data::PackageType type, std::int32_t generation, bool isBaseContent);

    bool IsPackageDownloaded(const std::string& name) const;
    bool IsPackagePending(const std::string& name) const;
    std::string CurrentlyDownloaded() const;
    float GetPackageProgress(const std::string& name) const;
    std::int32_t GetPackageVersion(const std::string& name) const;
    std::int32_t GetPackageGeneration(const std::string& name) const;

    bool ErasePackage(const std::string& name) { return ErasePackageImpl(name, true); }
    void ErasePackages(const std::vector<std::string>& names);
    bool EraseAllPackages();
    void EraseCurrentPatch();
    std::string CurrentPatchName() const;

    bool IsPatching() const { return _updating; }
    std::string CurrentStatus() const;
    std::string CurrentDetailedStatus() const;

    PatchInstallFilter& InstallFilter() { return _installFilter; }
    Download::DownloadManager& DownloadManager() { return _downloadManager; }
    PatchManagerUpdater* UpdaterSystem() const { return _updater.get(); }
    const PatchConfiguration* Configuration() const { return _configuration ? &*_configuration : nullptr; }
    const std::optional<std::string>& AmazonRootUri() const { return _addresses.AmazonRootUri(); }
    const std::optional<std::string>& AmazonPlatformUri() const { return _addresses.AmazonPlatformUri(); }
    const PatchAddresses& Addresses() const { return _addresses; }

    // The index (nullptr before Init) and its reads.
    AssetsIndexTable* GetAssetsIndexTable() const { return _assetsIndexTable.get(); }
    bool SaveIndex();
    bool FileExists(const std::string& id) const;
    std::optional<std::string> GetRealPath(const std::string& id) const;
    // The installed version of this application version's hotfix package; 0 without it.
    std::int32_t Version() const;

    static bool IsDownloadRequired(const std::string& path);
    void UpdateAssetManagerPath(AssetManagement::AssetManager* assetManager) const;

    // The updater's quit handling: the current operation and the update end as cancelled.
    void OnApplicationQuit();

    EventAccess<> Searching() { return {_searching, EventAccess<>::Adding::Combine}; }
    EventAccess<const PackageInstall&> DownloadStarted() { return {_downloadStarted, EventAccess<const PackageInstall&>::Adding::Combine}; }
    EventAccess<const PackageInstall&> DownloadFinished() { return {_downloadFinished, EventAccess<const PackageInstall&>::Adding::Combine}; }
    EventAccess<const std::string&, int, int> AssetDownloaded() { return {_assetDownloaded, EventAccess<const std::string&, int, int>::Adding::Combine}; }
    EventAccess<const PatchInstallInfo&> PatchInstalled() { return {_patchInstalled, EventAccess<const PatchInstallInfo&>::Adding::Combine}; }

private:
    using OperationPtr = std::shared_ptr<PatchOperation>;
    using TextSet = std::set<std::string>;
    using RequestList = std::vector<Download::FileRequest>;

    void StartDetection();
    void StopDetection();
    Engine::Routine DetectPatch();
    void BeginUpdate();
    void OnVersionFetched(const PatchVersionProvider::VersionMap& versions);
    void ProcessPendingPackage();
    void DownloadLatestManifest();
    void OnManifestDownloaded(Download::DownloadResult& result);
    void DownloadPatchAssets();
    void OnAssetsDownloaded(const OperationPtr& operation, Download::DownloadResult& result, PatchInstallInfo& info);
    void UpdateIndex(const PatchManifest& manifest, PackageInfo& package);
    void EndUpdate(bool cancel);
    void Fail(PatchOperationDetail detail, const std::string& message);
    void SendToTracker(const std::string& name, const PatchOperation& operation);
    bool ErasePackageImpl(const std::string& name, bool save);

    HandlerList<> _searching;
    HandlerList<const PackageInstall&> _downloadStarted;
    HandlerList<const PackageInstall&> _downloadFinished;
    HandlerList<const std::string&, int, int> _assetDownloaded;
    HandlerList<const PatchInstallInfo&> _patchInstalled;

    PatchAddresses _addresses;
    std::optional<PatchConfiguration> _configuration;
    std::unique_ptr<Pool<TextSet>> _hashSetPool;
    std::unique_ptr<Pool<RequestList>> _requestListPool;
    std::shared_ptr<AssetsIndexTable> _assetsIndexTable;
    Download::DownloadManager _downloadManager;
    std::deque<OperationPtr> _pendingPackageDownload;
    OperationPtr _currentOperation;
    PatchInstallFilter _installFilter;
    std::map<std::string, std::string> _logParameters;
    bool _enabled = false;
    bool _updating = false;
    bool _restartRequired = false;
    Engine::RoutineHandle _updateRoutine;
    std::map<std::string, std::int32_t> _includedPackagesVersions;
    std::unique_ptr<PatchManagerUpdater> _updater;
    Handler<Net::NetworkHelper*, const EventArgs&> _networkHandler;
    // Dropped with the manager: callbacks still in flight then do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Framework::Patch
