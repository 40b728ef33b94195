/*
 * Prepares the bundle description and two package lists in the constructor, then drives each Fetch
 * through UpdateFetchImpl. That step runs once directly, so the end callback may come before Fetch
 * returns, and after that from the Refresh coroutine until it reports that it is done. The step
 * either reports download progress or tries to load, and the collected error texts decide between
 * success, a new download and a reported failure. The callbacks, the asset and the retry count
 * live in the fetcher and are shared by all its fetches.
 */
#pragma once
// Obtains one asset that may live in a downloadable bundle: without a bundle it is loaded
// from the asset manager at once; with one, the bundle (and its dependencies) is downloaded
// when asked, polled until it is on the device, then loaded with its dependencies and the
// asset taken from the asset manager.
//
//   auto fetcher = std::make_unique<AssetFetcher<Engine::Texture2D>>("Forest/bg.png", "forest", true);
//   fetcher->Fetch([](auto& f, const std::optional<std::string>& error) { ... });
//
// A failed load of a downloadable bundle removes and downloads the bundle again (at most
// twice over the fetcher's life) and ends the fetch without calling back; call Fetch again
// to go on. The fetcher must outlive its polling, which it stops when destroyed. Main thread
// only.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SystemUpdaterComponent.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/patch/AssetBundleConfig.h"
#include "framework/assets/patch/PackageManager.h"
#include "framework/assets/patch/internal/BundleAssets.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Framework::Patch {

template <class T>
class AssetFetcher {
public:
    using EndCallback = std::function<void(AssetFetcher& fetcher, const std::optional<std::string>& error)>;
    using ProgressCallback = std::function<void(AssetFetcher& fetcher, float progress)>;

    // Leaves bundleName empty, which makes Fetch load the asset at once and never touch
    // bundleDesc.
    explicit AssetFetcher(std::string assetName) : assetName(std::move(assetName)) {}
    // The body reads the member bundleName because `bundle` has already been moved from. For
    // forest needing trees, which needs shaders, allSortedPackages becomes {shaders, trees,
    // forest}; with shaders excluded, progressCheckPackages becomes {trees, forest}.
    AssetFetcher(std::string assetName, std::string bundle, bool forceDownload,
                 const std::vector<std::string>* excludedDependenciesProgress = nullptr)
        : assetName(std::move(assetName)), bundleName(std::move(bundle)), forceDownload(forceDownload) {
        bundleDesc = AssetBundleConfig::Instance()->GetBundleDescription(*bundleName);
        // Both package lists stay empty here. A missing description is not reported until Fetch,
        // which ends with an error for it.
        if (bundleDesc == nullptr || bundleDesc->usage == AssetBundleUsage::KeepAsResource) return;
        const auto dependencies = AssetBundleConfig::Instance()->GetRecursiveDependencies(*bundleName);
        // None means that the dependencies could not be resolved; the lists then hold the bundle
        // alone.
        if (dependencies) {
            allSortedPackages = *dependencies;
            for (const std::string& d : *dependencies) {
                const bool excluded = excludedDependenciesProgress != nullptr &&
                                      std::find(excludedDependenciesProgress->begin(), excludedDependenciesProgress->end(), d) !=
                                          excludedDependenciesProgress->end();
                if (!excluded) progressCheckPackages.push_back(d);
            }
        }
        // Added last to keep the order of dependencies before the bundle that needs them. The
        // bundle itself counts towards the progress even if the exclusion list names it.
        allSortedPackages.push_back(*bundleName);
        progressCheckPackages.push_back(*bundleName);
    }
    AssetFetcher(const AssetFetcher&) = delete;
    AssetFetcher& operator=(const AssetFetcher&) = delete;
    ~AssetFetcher() { StopPolling(); }

    const std::string& AssetName() const { return assetName; }
    const std::optional<std::string>& BunldeName() const { return bundleName; }
    T* Asset() const { return asset; }
    float Progress() const { return progress; }
    PackageStatus Status() const { return bundleName ? PackageManager::GetStatus(*bundleName) : PackageStatus::None; }
    int RetryCount() const { return retryCount; }
    const std::vector<std::string>& AllSortedPackages() const { return allSortedPackages; }
    const std::vector<std::string>& ProgressCheckPackages() const { return progressCheckPackages; }

    void Fetch(EndCallback onEnd, ProgressCallback onProgress = nullptr, float refreshDelay = 0.1f) {
        onFetchEnd = std::move(onEnd);
        onFetchProgress = std::move(onProgress);
        fetchRefreshDelay = refreshDelay;
        // An asset fetched earlier is handed to the new callback without loading it again.
        if (asset != nullptr) {
            End(std::nullopt);
            return;
        }
        if (!bundleName) {
            asset = AssetManagement::AssetData::As<T>(Internal::LoadBundleAsset(assetName));
            End(asset != nullptr ? std::nullopt : std::optional<std::string>(assetName + " - Failed loading from AssetManager"));
            return;
        }
        if (bundleDesc == nullptr) {
            End(*bundleName + " - Trying to use a bundle but could not find any description");
            return;
        }
        if (forceDownload) bundleDesc->RequireDownload(true);
        if (UpdateFetchImpl()) return;
        // A poll left from an earlier Fetch is stopped before the new one takes its handle, since
        // a replaced handle could no longer stop it.
        StopPolling();
        if (SystemUpdaterComponent* host = SystemUpdaterComponent::Instance()) _polling = host->StartCoroutine(Refresh());
    }

private:
    void End(const std::optional<std::string>& error) {
        if (onFetchEnd) onFetchEnd(*this, error);
    }
    // The Refresh coroutine works on this object's members after each wait, so it must not be
    // resumed once the fetcher is gone. Without a host only the handle is cleared.
    void StopPolling() {
        if (_polling.IsRunning())
            if (SystemUpdaterComponent* host = SystemUpdaterComponent::Instance()) host->StopCoroutine(_polling);
        _polling = {};
    }

    Engine::Routine Refresh() {
        // Written as a negated comparison so that NaN is replaced by the default along with zero
        // and negative delays.
        if (!(fetchRefreshDelay > 0)) fetchRefreshDelay = 0.1f;
        Engine::WaitForSeconds wait(fetchRefreshDelay);
        progress = 0;
        while (true) {
            if (UpdateFetchImpl()) {
                progress = 0;
                co_return;
            }
            co_await wait;
        }
    }

    // Whether the fetch is done.
    bool UpdateFetchImpl() {
        // Without forceDownload nothing is waited for: the load is tried at once, and a dependency
        // that is not on the device ends up as an error text.
        if (forceDownload && !bundleDesc->IsDownloaded()) {
            float total = 0;
            for (const std::string& name : progressCheckPackages) total += PackageManager::GetProgress(name);
            // The plain mean of the listed packages: 1.0, 0.5 and 0 give 0.5. Excluded
            // dependencies do not enter it, although the wait above still covers them.
            progress = progressCheckPackages.empty() ? 0 : total / static_cast<float>(progressCheckPackages.size());
            if (onFetchProgress) onFetchProgress(*this, progress);
            return false;
        }
        errors.clear();
        // No else branch is needed: LoadDependencies adds a text in every case where it gives
        // false, so an empty `errors` means that the asset was loaded.
        if (bundleDesc->LoadDependencies(&errors)) {
            asset = AssetManagement::AssetData::As<T>(Internal::LoadBundleAsset(assetName));
            if (asset == nullptr) errors.push_back(assetName + " - Failed loading from AssetManager");
        }
        // retryCount starts at 2, so the first two failures take this branch and leave 1 and then
        // 0, and the third reports its errors. Bundles with another usage report at once, as
        // downloading cannot replace them.
        if (!errors.empty() && bundleDesc->usage == AssetBundleUsage::Downloadable && retryCount > 0) {
            --retryCount;
            for (const std::string& name : allSortedPackages) PackageManager::Remove(name);
            bundleDesc->RequireDownload(true);
            return true;
        }
        std::optional<std::string> error;
        // Joins the texts with line breaks; with no texts `error` stays empty, which the callback
        // reads as success.
        for (const std::string& e : errors) error = error ? *error + "\n" + e : e;
        End(error);
        return true;
    }

    EndCallback onFetchEnd;
    ProgressCallback onFetchProgress;
    float fetchRefreshDelay = 0.1f;
    // Not reset by Fetch, so later fetches share what is left.
    int retryCount = 2;
    std::string assetName;
    std::optional<std::string> bundleName;
    bool forceDownload = false;
    // Points into the loaded configuration and is not owned; null for an unknown bundle or when no
    // bundle was given.
    const AssetBundleDescription* bundleDesc = nullptr;
    std::vector<std::string> allSortedPackages;
    std::vector<std::string> progressCheckPackages;
    T* asset = nullptr;
    float progress = 0;
    std::vector<std::string> errors;
    Engine::RoutineHandle _polling;
};

}  // namespace Framework::Patch
