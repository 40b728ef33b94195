/*
 * Follows a bundle's dependencies by name through the current AssetBundleConfig to request,
 * measure, check and load them. Requests and progress use a loop with a pending stack and a visit
 * list, so a shared or circular dependency is handled once. IsDownloaded and LoadDependencies
 * recurse instead and carry the path of open bundles, which tells a cycle from a bundle that is
 * merely needed twice. Loading goes from the deepest dependencies upwards, and LoadBundle adds the
 * bundle itself at the end.
 */
#include "framework/assets/patch/AssetBundleDescription.h"

#include <algorithm>

#include "core/Log.h"
#include "core/PlatformHelper.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/patch/AssetBundleConfig.h"
#include "framework/assets/patch/PackageManager.h"
#include "framework/assets/patch/internal/BundleAssets.h"

namespace Framework::Patch {

namespace {

const AssetBundleDescription* Describe(const std::string& name) {
    return AssetBundleConfig::Instance()->GetBundleDescription(name);
}

// Whether `description` is being followed already; logs the cycle when it is.
bool OnPath(const std::vector<const AssetBundleDescription*>& path, const AssetBundleDescription* description) {
    // Compares addresses, not names, which works because Describe gives pointers to the entries
    // held by the configuration.
    if (std::find(path.begin(), path.end(), description) == path.end()) return false;
    Log::ErrorCategory("Patch", "The dependencies of the bundle '{0}' form a cycle", description->name);
    return true;
}

}  // namespace

const char* AssetBundleUsageName(AssetBundleUsage usage) {
    switch (usage) {
        case AssetBundleUsage::IgnoreResource: return "IgnoreResource";
        case AssetBundleUsage::KeepAsResource: return "KeepAsResource";
        case AssetBundleUsage::IncludeInBuild: return "IncludeInBuild";
        case AssetBundleUsage::Downloadable: return "Downloadable";
    }
    // Reached only by a value outside the enumeration, such as a number cast to it.
    return "IgnoreResource";
}

std::optional<std::string> AssetBundleDescription::GetBundlePath() const {
    if (usage == AssetBundleUsage::Downloadable) return name + ".bdlpack";
    if (usage == AssetBundleUsage::IncludeInBuild)
        return "AssetBundles/" + PlatformHelper::GetCurrentPlaform() + "/" + name + ".bdlpack";
    return std::nullopt;
}

std::string AssetBundleDescription::ToString() const { return name + " (" + AssetBundleUsageName(usage) + ")"; }

void AssetBundleDescription::RequireDownload(bool includeDependencies) const {
    std::vector<const AssetBundleDescription*> visited;
    std::vector<const AssetBundleDescription*> pending{this};
    while (!pending.empty()) {
        const AssetBundleDescription* description = pending.back();
        pending.pop_back();
        // The check is made on popping, since a bundle can be pushed several times before its
        // first visit.
        if (std::find(visited.begin(), visited.end(), description) != visited.end()) continue;
        visited.push_back(description);
        if (description->usage == AssetBundleUsage::Downloadable)
            if (PackageManager* packages = PackageManager::Instance()) packages->Require(description->name, -1, nullptr);
        if (!includeDependencies) continue;
        // Pushed in reverse so that the first dependency is popped first: for {a, b} the stack
        // gets b, then a, and a is visited next. The dependencies of a bundle that is not
        // downloadable are followed too.
        for (auto it = description->dependencies.rbegin(); it != description->dependencies.rend(); ++it)
            if (const AssetBundleDescription* dependency = Describe(*it)) pending.push_back(dependency);
    }
}

float AssetBundleDescription::GetDownloadProgress(bool includeDependencies) const {
    // The visit list keeps its storage from call to call.
    static std::vector<const AssetBundleDescription*> cache;
    // The static list still holds the pointers of the last call, so it must be emptied before
    // anything is looked up in it.
    cache.clear();
    float total = 0;
    std::vector<const AssetBundleDescription*> pending{this};
    while (!pending.empty()) {
        const AssetBundleDescription* description = pending.back();
        pending.pop_back();
        // A bundle that is not downloadable is neither counted nor followed, so the walk ends
        // there.
        if (description->usage != AssetBundleUsage::Downloadable) continue;
        if (std::find(cache.begin(), cache.end(), description) != cache.end()) continue;
        cache.push_back(description);
        total += PackageManager::GetProgress(description->name);
        if (!includeDependencies) continue;
        for (auto it = description->dependencies.rbegin(); it != description->dependencies.rend(); ++it)
            if (const AssetBundleDescription* dependency = Describe(*it)) pending.push_back(dependency);
    }
    // With forest at 0.5 and its one downloadable dependency at 1.0, the result is 1.5 / 2 = 0.75.
    // The empty case also avoids a division by zero.
    return cache.empty() ? 1.0f : total / static_cast<float>(cache.size());
}

bool AssetBundleDescription::IsDownloaded() const {
    std::vector<const AssetBundleDescription*> path;
    return IsDownloaded(path);
}

bool AssetBundleDescription::IsDownloaded(std::vector<const AssetBundleDescription*>& path) const {
    // Decided before the path is looked at, so a bundle that ships with the application ends the
    // recursion and its own dependencies are not checked.
    if (usage != AssetBundleUsage::Downloadable) return true;
    if (OnPath(path, this)) return false;
    if (PackageManager::GetStatus(name) != PackageStatus::Downloaded) return false;
    path.push_back(this);
    bool downloaded = true;
    for (const std::string& dependency : dependencies) {
        const AssetBundleDescription* description = Describe(dependency);
        if (description == nullptr || !description->IsDownloaded(path)) {
            downloaded = false;
            break;
        }
    }
    // The path holds only the bundles still open. If a needs b and c, and both need d, d is
    // checked twice but is never on the path the second time.
    path.pop_back();
    return downloaded;
}

bool AssetBundleDescription::LoadBundle() const {
    if (!LoadDependencies(nullptr)) return false;
    // Such a bundle is not loaded as a bundle, so there is nothing to fetch; LoadDependencies has
    // also returned at once for it.
    if (usage == AssetBundleUsage::KeepAsResource) return true;
    return AssetManagement::AssetData::IsAlive(Internal::LoadBundleAsset(name));
}

bool AssetBundleDescription::LoadDependencies(std::vector<std::string>* errors) const {
    std::vector<const AssetBundleDescription*> path;
    return LoadDependencies(errors, path);
}

bool AssetBundleDescription::LoadDependencies(std::vector<std::string>* errors,
                                              std::vector<const AssetBundleDescription*>& path) const {
    if (usage == AssetBundleUsage::KeepAsResource) return true;
    const auto fail = [&](const std::string& dependency, const char* reason) {
        if (errors != nullptr) errors->push_back(dependency + reason);
    };
    // Catches cycles through bundles that IsDownloaded passes without following them, such as
    // those included in the build.
    if (OnPath(path, this)) {
        fail(name, " - Dependency cycle");
        return false;
    }
    // The first pass loads nothing and does not stop at the first problem, so `errors` names every
    // direct dependency that is missing or not downloaded.
    bool failed = false;
    for (const std::string& dependency : dependencies) {
        const AssetBundleDescription* description = Describe(dependency);
        if (description == nullptr) {
            fail(dependency, " - No description found");
            failed = true;
        } else if (!description->IsDownloaded()) {
            fail(dependency, " - Not downloaded yet");
            failed = true;
        }
    }
    if (failed) return false;
    path.push_back(this);
    bool result = true;
    // Describe is used without a null check because the pass above has already returned if a
    // description was missing. A failing dependency does not end the loop, so the errors of the
    // others are gathered as well.
    for (const std::string& dependency : dependencies)
        if (!Describe(dependency)->LoadDependencies(errors, path)) result = false;
    path.pop_back();
    if (!result) return false;
    // The direct dependencies come last, when the calls above have loaded what they need: for
    // forest, trees and shaders in a chain, shaders is loaded before trees.
    for (const std::string& dependency : dependencies) {
        if (!AssetManagement::AssetData::IsAlive(Internal::LoadBundleAsset(dependency))) {
            fail(dependency, " - Could not be loaded");
            result = false;
        }
    }
    return result;
}

}  // namespace Framework::Patch
