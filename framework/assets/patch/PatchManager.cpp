#include "framework/assets/patch/PatchManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/NetworkHelper.h"
#include "framework/app/AppVersion.h"
#include "framework/app/NativeFileManager.h"
#include "framework/app/TrackingManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/patch/AssetsIndexFile.h"
#include "framework/assets/patch/IncludedPackages.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/assets/patch/PatchPaths.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Waits.h"

namespace Framework::Patch {

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Deletes a folder with everything in it; the reason of a failure (also a missing folder).
std::optional<std::string> DeleteFolder(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return "Could not find a part of the path '" + path + "'";
    std::filesystem::remove_all(path, error);
    if (error) return error.message();
    return std::nullopt;
}

std::optional<std::string> DeleteFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return "Could not find file '" + path + "'";
    if (!Base::File::Delete(path)) return "Cannot delete file '" + path + "'";
    return std::nullopt;
}

// Package names become folder and file names: the same rule as manifest paths.
bool IsUsableName(const std::string& name) { return PatchPaths::IsContained(name); }

}  // namespace

PatchManager::PatchManager() {
    std::weak_ptr<bool> alive = _alive;
    TrackingManager::PatchVersionSource = [this, alive]() -> std::optional<int> {
        if (alive.expired()) return std::nullopt;
        return Version();
    };
}

PatchManager::~PatchManager() {
    if (!_updateRoutine.IsNone() && Loom::Current() != nullptr) Loom::Current()->StopCoroutine(_updateRoutine);
    if (_networkHandler) Net::NetworkHelper::Current()->NetworkReachable().Remove(_networkHandler);
    TrackingManager::PatchVersionSource = nullptr;
}

std::string PatchManager::ContentPath() { return PatchPaths::PatchFolder(); }
std::string PatchManager::IndexTablePath() { return AssetsIndexFile::IndexPath(); }

void PatchManager::Init(const std::string& appVersion, IndexLoaded onIndexLoaded, const std::set<std::string>& extensions) {
    _includedPackagesVersions = IncludedPackages::Load();
    const std::string content = ContentPath();
    if (!Base::Directory::Exists(content)) Base::Directory::Create(content);
    NativeFileManager::ExcludeFromCloudBackup(content);

    _hashSetPool = std::make_unique<Pool<TextSet>>([] { return std::make_shared<TextSet>(); }, DefaultPoolCapacity);
    _hashSetPool->onItemDispose = [](const std::shared_ptr<TextSet>& set) { set->clear(); };
    _requestListPool = std::make_unique<Pool<RequestList>>(
        [] {
            auto list = std::make_shared<RequestList>();
            list->reserve(DefaultListCapacity);
            return list;
        },
        DefaultPoolCapacity);
    _requestListPool->onItemDispose = [](const std::shared_ptr<RequestList>& list) { list->clear(); };

    _configuration = PatchConfiguration::Load();
    _addresses = PatchAddresses(*_configuration, AppVersion::RuntimePlatform());
    _assetsIndexTable = AssetsIndexFile::OpenIndex(_addresses.AmazonPlatformUri(), appVersion);

    if (_configuration->IsEnabled) {
        _assetsIndexTable->UpdateAppVersion(appVersion, extensions);
        const std::string folder = _configuration->Folder.value_or(std::string());
        if (!_assetsIndexTable->ContainsPackage(folder))
            AddPackage(folder, Data::PackageType::Hotfix, PatchConstants::GENERATION_NONE, false);
        SaveIndex();
    }
    if (onIndexLoaded) onIndexLoaded(*_assetsIndexTable);

    _updater = std::make_unique<PatchManagerUpdater>(this);

    if (_configuration->IsEnabled && !_networkHandler) {
        std::weak_ptr<bool> alive = _alive;
        _networkHandler = Net::NetworkHelper::Current()->NetworkReachable().Add(
            [this, alive](Net::NetworkHelper*, const EventArgs&) {
                if (!alive.expired()) StartDetection();
            });
    }
}

void PatchManager::SetEnabled(bool value) {
    if (value) {
        const bool configured = _configuration && _configuration->IsEnabled;
        if (_enabled == configured) return;
        _enabled = configured;
        if (_enabled)
            StartDetection();
        else
            StopDetection();
    } else if (_enabled) {
        _enabled = false;
        StopDetection();
    }
}

void PatchManager::SetRefreshDelay(float seconds) {
    if (_configuration) _configuration->Tick = seconds;
}

void PatchManager::RestartDetection() {
    if (!_enabled) return;
    _enabled = false;
    StopDetection();
    SetEnabled(true);
}

void PatchManager::UpdateVersionProviderConfiguration() {
    if (_configuration && _configuration->IsEnabled) RestartDetection();
}

void PatchManager::StartDetection() {
    Loom* loom = Loom::Current();
    if (loom == nullptr) return;
    if (!_updateRoutine.IsNone()) loom->StopCoroutine(_updateRoutine);
    _updateRoutine = loom->StartCoroutine(DetectPatch());
}

void PatchManager::StopDetection() {
    if (!_updateRoutine.IsNone() && Loom::Current() != nullptr) Loom::Current()->StopCoroutine(_updateRoutine);
    _downloadManager.Cancel();
    _pendingPackageDownload.clear();
    _updateRoutine = {};
    _restartRequired = true;
}

Engine::Routine PatchManager::DetectPatch() {
    co_await Engine::EndOfFrame{};
    for (;;) {
        if (!_updating) BeginUpdate();
        const float wait = _restartRequired ? RestartWait : (_configuration ? _configuration->Tick : PatchConfiguration::DefaultTick);
        co_await Engine::WaitForSeconds(wait);
    }
}

void PatchManager::BeginUpdate() {
    _updating = true;
    _restartRequired = false;
    if (_configuration && !_configuration->IsEnabled) return;
    _searching.Raise();
    std::vector<PackageInfo> packages;
    if (_assetsIndexTable)
        for (const auto& [name, package] : _assetsIndexTable->Packages)
            if (package) packages.push_back(*package);
    std::weak_ptr<bool> alive = _alive;
    PatchVersionProvider::GetVersionNumber(std::move(packages), [this, alive](const PatchVersionProvider::VersionMap& versions) {
        if (!alive.expired()) OnVersionFetched(versions);
    });
}

void PatchManager::OnVersionFetched(const PatchVersionProvider::VersionMap& versions) {
    for (const auto& [name, version] : versions) {
        const auto it = _assetsIndexTable->Packages.find(name);
        if (it == _assetsIndexTable->Packages.end() || !it->second) {
            Log::ErrorCategory(LogId, "Package {0} has not been indexed", name);
        } else if (version == PatchConstants::VERSION_REMOVE_LOCAL) {
            ErasePackageImpl(name, true);
        } else {
            auto operation = std::make_shared<PatchOperation>(it->second);
            operation->NewVersion = version;
            _pendingPackageDownload.push_back(std::move(operation));
        }
    }
    ProcessPendingPackage();
}

void PatchManager::ProcessPendingPackage() {
    if (_pendingPackageDownload.empty()) {
        EndUpdate(false);
        return;
    }
    _currentOperation = _pendingPackageDownload.front();
    _pendingPackageDownload.pop_front();
    PatchOperation& operation = *_currentOperation;
    const auto included = _includedPackagesVersions.find(operation.Id());
    const std::int32_t includedVersion = included == _includedPackagesVersions.end() ? -1 : included->second;
    if (operation.NewVersion > 0 && includedVersion < operation.NewVersion && operation.CurrentVersion < operation.NewVersion) {
        SendToTracker("PatchingStarted", operation);
        DownloadLatestManifest();
    } else {
        operation.SetStatusDetail(PatchOperationDetail::NoUpdateRequired);
        EndUpdate(false);
    }
}

void PatchManager::DownloadLatestManifest() {
    OperationPtr operation = _currentOperation;
    const std::string url = operation->Package->ManifestUrl
                                ? PatchAddresses::VersionManifestUrl(*operation->Package->ManifestUrl, operation->NewVersion)
                                : std::string();
    std::weak_ptr<bool> alive = _alive;
    Download::DownloadParameters parameters;
    parameters.onFinished = [this, alive, operation](Download::DownloadResult& result) {
        if (alive.expired() || operation != _currentOperation) return;  // ended meanwhile (quit)
        OnManifestDownloaded(result);
    };
    Download::DownloadResult& result = _downloadManager.Download(RequestList{Download::FileRequest(url)}, std::move(parameters));
    if (operation == _currentOperation && operation->Result == nullptr) operation->Result = &result;
}

void PatchManager::Fail(PatchOperationDetail detail, const std::string& message) {
    _currentOperation->SetStatus(PatchOperationStatus::Failed);
    _currentOperation->SetStatusDetail(detail);
    if (!message.empty() && !_currentOperation->ErrorMessage) _currentOperation->ErrorMessage = message;
}

void PatchManager::OnManifestDownloaded(Download::DownloadResult& result) {
    if (!_currentOperation) {
        EndUpdate(false);
        return;
    }
    PatchOperation& operation = *_currentOperation;
    operation.Result = &result;
    std::string text;
    for (const auto& file : result.FileResults()) {
        if (file->Content && !file->Content->empty()) {
            text = Text(*file->Content);
            break;
        }
    }
    if (!text.empty()) {
        std::string error;
        operation.Manifest = PatchManifest::Parse(text, &error);
        if (!operation.Manifest) {
            Log::ErrorCategory(LogId, "Could not convert text from JSON to Manifest:\n{0}\n{1}", text, error);
            // Nothing was installed: the operation fails.
            Fail(PatchOperationDetail::DownloadError, error);
        } else if (operation.Manifest->Version == operation.NewVersion) {
            DownloadPatchAssets();
            return;
        } else {
            Fail(PatchOperationDetail::ManifestVersionMismatch,
                 "Manifest version " + std::to_string(operation.Manifest->Version) + ", expected " +
                     std::to_string(operation.NewVersion));
        }
    } else if (!result.Canceled) {
        std::string lines;
        for (const auto& file : result.FileResults()) {
            if (!lines.empty()) lines += "\n";
            lines += file->Url() + ": " + (file->HasError ? file->Error : (file->Content ? Text(*file->Content) : std::string()));
        }
        Log::ErrorCategory(LogId, "Error while retrieving manifest for package {0}:\n{1}", operation.Id(), lines);
        // An empty answer installs nothing either.
        Fail(PatchOperationDetail::DownloadError, lines);
    }
    EndUpdate(false);
}

void PatchManager::DownloadPatchAssets() {
    OperationPtr operation = _currentOperation;
    const PatchManifest& manifest = *operation->Manifest;
    const std::string name = operation->Id();

    // Manifests are downloaded from a public bucket: every entry must stay inside the patch
    // folder before anything of the version is fetched.
    std::string refused;
    if (!IsUsableName(name)) refused = "the package name '" + name + "'";
    for (const auto& [id, path] : manifest.Assets) {
        if (!refused.empty()) break;
        if (!PatchPaths::IsContained(id) || !PatchPaths::IsContained(path))
            refused = "the manifest entry '" + id + "' => '" + path + "'";
    }
    if (!refused.empty()) {
        Log::ErrorCategory(LogId, "Refused {0} of package {1} version {2}: it leaves the patch folder", refused, name,
                           manifest.Version);
        Fail(PatchOperationDetail::DownloadError, "Refused " + refused);
        EndUpdate(false);
        return;
    }

    auto requests = _requestListPool->Get();
    auto queued = _hashSetPool->Get();
    auto info = std::make_shared<PatchInstallInfo>(manifest, name);
    const std::string content = ContentPath();
    for (const auto& [id, path] : manifest.Assets) {
        info->AddAssets(id, std::string(PatchConstants::PatchFolder) + "/" + path);
        const std::string filePath = PatchPaths::WithoutBundleEntry(path);
        const std::string local = content + "/" + filePath;
        if (queued->count(local) > 0 || !IsDownloadRequired(local)) continue;
        requests->emplace_back(_addresses.GenerateUrl(name + "/" + filePath).value_or(std::string()), local);
        queued->insert(local);
    }

    if (requests->empty()) {
        _requestListPool->Dispose(requests);
        _hashSetPool->Dispose(queued);
        UpdateIndex(manifest, *operation->Package);
        EndUpdate(false);
        return;
    }

    std::weak_ptr<bool> alive = _alive;
    Download::DownloadParameters parameters;
    parameters.onFinished = [this, alive, operation, info](Download::DownloadResult& result) {
        if (alive.expired() || operation != _currentOperation) return;  // ended meanwhile (quit)
        operation->Result = &result;
        const auto& files = result.FileResults();
        if (files.size() != 1)
            Log::ErrorCategory(LogId, "Unhandled results count: {0} received, 1 expected", static_cast<int>(files.size()));
        if (!files.empty()) {
            std::string installPath = Slashed(files.front()->Output());
            const std::string root = Slashed(Engine::Application::persistentDataPath()) + "/";
            if (installPath.rfind(root, 0) == 0) installPath.erase(0, root.size());
            info->SetInstallPath(std::move(installPath));
        }
        OnAssetsDownloaded(operation, result, *info);
    };
    Download::DownloadResult& result = _downloadManager.Download(*requests, std::move(parameters));
    _requestListPool->Dispose(requests);
    _hashSetPool->Dispose(queued);
    if (operation != _currentOperation) return;  // the download ended at once
    operation->Result = &result;
    Download::DownloadResult* running = &result;
    result.AddFileDownloadFinished([this, alive, running](Download::DownloadFileResult& file) {
        if (alive.expired() || !_currentOperation) return;
        _assetDownloaded.Raise(file.Url(), running->FileDownloaded(), static_cast<int>(running->Requests().size()));
    });
    _downloadStarted.Raise(PackageInstall{operation->Id(), false, 0, operation->Result});
}

void PatchManager::OnAssetsDownloaded(const OperationPtr& operation, Download::DownloadResult& result, PatchInstallInfo& info) {
    if (result.Success()) {
        _assetsIndexTable->UpdateIndex(info.Name(), info.InstallPath(), std::nullopt);
        UpdateIndex(*operation->Manifest, *operation->Package);
        // The files are installed and indexed: a failing hook is logged and the update
        // goes on, so that the queue and the patch manager are not left stuck.
        try {
            _patchInstalled.Raise(info);
            _installFilter.OnPatchInstalled(info);
        } catch (const std::exception& e) {
            Log::ExceptionCategory(LogId, e, "An install hook of package {0} failed", info.Name());
        }
    }
    EndUpdate(false);
}

void PatchManager::UpdateIndex(const PatchManifest& manifest, PackageInfo& package) {
    const std::string name = package.Name.value_or(std::string());
    for (const auto& [id, path] : manifest.Assets) {
        if (package.IsBaseContent && _assetsIndexTable->Assets.count(id) > 0) continue;
        _assetsIndexTable->UpdateIndex(id, std::string(PatchConstants::PatchFolder) + "/" + path, name);
    }
    package.Version = manifest.Version;
    SaveIndex();
}

void PatchManager::EndUpdate(bool cancel) {
    if (_currentOperation) {
        PatchOperation& operation = *_currentOperation;
        operation.UpdateStatus();
        if (operation.StatusDetail() != PatchOperationDetail::NoUpdateRequired) {
            switch (operation.Status()) {
                case PatchOperationStatus::Failed: SendToTracker("PatchingFailed", operation); break;
                case PatchOperationStatus::Cancel: SendToTracker("PatchingCancel", operation); break;
                case PatchOperationStatus::Success: SendToTracker("PatchingFinished", operation); break;
            }
        }
        const PackageInstall install{operation.Id(), operation.Status() == PatchOperationStatus::Success,
                                     operation.NewVersion, operation.Result};
        // The download's result is valid only inside its callback.
        operation.Result = nullptr;
        _downloadFinished.Raise(install);
    }
    if (!_pendingPackageDownload.empty() && !cancel) {
        ProcessPendingPackage();
        return;
    }
    _pendingPackageDownload.clear();
    _updating = false;
    _currentOperation.reset();
}

void PatchManager::SendToTracker(const std::string& name, const PatchOperation& operation) {
    try {
        operation.FillMap(_logParameters);
        _logParameters["AppVersion"] = AppVersion::VersionName();
        _logParameters["BuildVersion"] = AppVersion::VersionBuild();
        TrackingManager::Instance()->LogEvent(name, _logParameters);
    } catch (...) {
    }
    _logParameters.clear();
}

void PatchManager::OnApplicationQuit() {
    if (_currentOperation) {
        _currentOperation->SetStatus(PatchOperationStatus::Cancel);
        _currentOperation->SetStatusDetail(PatchOperationDetail::ApplicationQuit);
    }
    if (_updating) EndUpdate(true);
}

bool PatchManager::AddPackage(const std::string& name, Data::PackageType type, std::int32_t generation, bool isBaseContent) {
    if (!_assetsIndexTable || _assetsIndexTable->ContainsPackage(name)) return false;
    if (!IsUsableName(name)) {
        Log::ErrorCategory(LogId, "Refused the package name '{0}': it leaves the patch folder", name);
        return false;
    }
    auto package = std::make_shared<PackageInfo>(_addresses.AmazonPlatformUri().value_or(std::string()), name);
    package->IsBaseContent = isBaseContent;
    package->Type = type;
    package->generation = generation;
    _assetsIndexTable->AddPackage(std::move(package));
    SaveIndex();
    return true;
}

void PatchManager::DownloadPackage(const std::string& name, std::int32_t generation) {
    if (!_configuration || !_configuration->IsEnabled) {
        Log::Error("configuration not enabled, can't download");
        return;
    }
    if (AddPackage(name, Data::PackageType::Content, generation, true)) RestartDetection();
}

void PatchManager::DownloadPackage(const std::string& name) {
    if (!_configuration || !_configuration->IsEnabled) return;
    DownloadPackage(name, PatchConstants::GENERATION_NONE);
}

bool PatchManager::IsPackageDownloaded(const std::string& name) const {
    if (!_configuration || !_configuration->IsEnabled) return false;
    if (_includedPackagesVersions.count(name) > 0) return true;
    if (!_assetsIndexTable) return false;
    const auto it = _assetsIndexTable->Packages.find(name);
    return it != _assetsIndexTable->Packages.end() && it->second && it->second->Version > 0;
}

bool PatchManager::IsPackagePending(const std::string& name) const {
    return _assetsIndexTable && _assetsIndexTable->ContainsPackage(name);
}

std::string PatchManager::CurrentlyDownloaded() const { return _currentOperation ? _currentOperation->Id() : std::string(); }

float PatchManager::GetPackageProgress(const std::string& name) const {
    if (!IsPackagePending(name)) return 0;
    const auto& package = _assetsIndexTable->Packages.at(name);
    if (package && package->BucketUrl)
        if (const Download::DownloadFileResult* file = _downloadManager.GetStatus(*package->BucketUrl)) return file->Progress();
    return IsPackageDownloaded(name) ? 1.0f : 0.0f;
}

std::int32_t PatchManager::GetPackageVersion(const std::string& name) const {
    if (_assetsIndexTable) {
        const auto it = _assetsIndexTable->Packages.find(name);
        if (it != _assetsIndexTable->Packages.end() && it->second && it->second->Version != 0) return it->second->Version;
    }
    const auto included = _includedPackagesVersions.find(name);
    return included == _includedPackagesVersions.end() ? 0 : included->second;
}

std::int32_t PatchManager::GetPackageGeneration(const std::string& name) const {
    if (!_assetsIndexTable) return -1;
    const auto it = _assetsIndexTable->Packages.find(name);
    return it == _assetsIndexTable->Packages.end() || !it->second ? -1 : it->second->generation;
}

bool PatchManager::ErasePackageImpl(const std::string& name, bool save) {
    if (!_assetsIndexTable || !_assetsIndexTable->ContainsPackage(name)) return false;
    _assetsIndexTable->RemovePackage(name);
    if (save) SaveIndex();
    if (!IsUsableName(name)) {
        Log::ErrorCategory(LogId, "Refused the package name '{0}': it leaves the patch folder", name);
        return true;
    }
    const std::string folder = ContentPath() + "/" + name;
    if (const auto failure = DeleteFolder(folder)) Log::WarningCategory(LogId, "Could not delete {0} due to {1}", folder, *failure);
    const std::string bundle = folder + PatchConstants::BundleExtension;
    if (const auto failure = DeleteFile(bundle)) Log::WarningCategory(LogId, "Could not delete {0} due to {1}", bundle, *failure);
    return true;
}

void PatchManager::ErasePackages(const std::vector<std::string>& names) {
    for (const std::string& name : names) ErasePackageImpl(name, false);
    SaveIndex();
}

bool PatchManager::EraseAllPackages() {
    if (!_assetsIndexTable) return false;
    const std::size_t count = _assetsIndexTable->Assets.size();
    std::vector<std::string> keep;
    if (_configuration && _configuration->Folder) keep.push_back(*_configuration->Folder);
    _assetsIndexTable->RemoveAllPackagesExcept(keep);
    SaveIndex();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath(), error)) {
        const std::string path = entry.path().string();
        std::optional<std::string> failure;
        if (entry.is_directory(error))
            failure = DeleteFolder(path);
        else if (entry.path().extension() == PatchConstants::BundleExtension)
            failure = DeleteFile(path);
        if (failure) Log::WarningCategory(LogId, "Could not delete {0} due to {1}", path, *failure);
    }
    return count > 0;
}

void PatchManager::EraseCurrentPatch() {
    if (_configuration) ErasePackageImpl(_configuration->Folder.value_or(std::string()), true);
}

std::string PatchManager::CurrentPatchName() const {
    return _configuration ? _configuration->Folder.value_or(std::string()) : std::string();
}

std::string PatchManager::CurrentStatus() const { return _currentOperation ? ToString(_currentOperation->Status()) : std::string(); }
std::string PatchManager::CurrentDetailedStatus() const {
    return _currentOperation ? ToString(_currentOperation->StatusDetail()) : std::string();
}

bool PatchManager::SaveIndex() { return AssetsIndexFile::SaveIndex(_assetsIndexTable.get(), Configuration()); }

bool PatchManager::FileExists(const std::string& id) const {
    return _assetsIndexTable && _assetsIndexTable->Assets.count(id) > 0;
}

std::optional<std::string> PatchManager::GetRealPath(const std::string& id) const {
    if (!_assetsIndexTable) return std::nullopt;
    const auto it = _assetsIndexTable->Assets.find(id);
    return it == _assetsIndexTable->Assets.end() ? std::nullopt : it->second;
}

std::int32_t PatchManager::Version() const {
    if (!_assetsIndexTable || !_configuration || !_configuration->Folder) return 0;
    const auto it = _assetsIndexTable->Packages.find(*_configuration->Folder);
    return it == _assetsIndexTable->Packages.end() || !it->second ? 0 : it->second->Version;
}

bool PatchManager::IsDownloadRequired(const std::string& path) { return !Base::File::Exists(path); }

void PatchManager::UpdateAssetManagerPath(AssetManagement::AssetManager* assetManager) const {
    if (assetManager == nullptr || !_assetsIndexTable) return;
    assetManager->ResetAssetPath();
    for (const auto& [id, path] : _assetsIndexTable->Assets)
        if (path) assetManager->AddAssetPath(id, *path, AssetManagement::AssetOrigin::PersistentDataPath);
}

}  // namespace Framework::Patch
