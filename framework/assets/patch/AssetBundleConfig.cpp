/*
 * Loads the bundle configuration on first use, keeps it behind one shared handle and answers
 * lookups by bundle name. Instance hands out the kept asset, or a static empty object when loading
 * fails, and Exists tells the two apart by address. Lookups scan bundleDescriptions from the
 * front; the recursive one goes depth first, with a path of open bundles to expose cycles. The
 * pointers given out lead into the configuration object, so they hold only while it and its
 * vectors stay unchanged.
 */
#include "framework/assets/patch/AssetBundleConfig.h"

#include <algorithm>

#include "core/Log.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/patch/internal/BundleAssets.h"
#include "platform/engine/Handle.h"

namespace Framework::Patch {

namespace {
Engine::Handle<AssetBundleConfig>& Kept() {
    static Engine::Handle<AssetBundleConfig> kept;
    return kept;
}
// What Instance gives while no configuration can be loaded.
const AssetBundleConfig& Empty() {
    static const AssetBundleConfig empty;
    return empty;
}
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

// A failed load leaves Kept() as it was, so later calls try the load again until one succeeds.
const AssetBundleConfig* AssetBundleConfig::Instance() {
    if (const AssetBundleConfig* kept = Kept().Get()) return kept;
    if (auto* loaded = AssetManagement::AssetData::As<AssetBundleConfig>(Internal::LoadBundleAsset(resourcePath))) {
        Kept() = Engine::Handle<AssetBundleConfig>(loaded);
        return loaded;
    }
    return &Empty();
}

bool AssetBundleConfig::Exists() { return Instance() != &Empty(); }

void AssetBundleConfig::Reset() { Kept() = nullptr; }

const AssetBundleDescription* AssetBundleConfig::GetBundleDescription(const std::string& name) const {
    for (const AssetBundleDescription& description : bundleDescriptions)
        if (description.name == name) return &description;
    return nullptr;
}

const std::vector<std::string>* AssetBundleConfig::GetDependencies(const std::string& name) const {
    const AssetBundleDescription* description = GetBundleDescription(name);
    return description ? &description->dependencies : nullptr;
}

std::optional<std::vector<std::string>> AssetBundleConfig::GetRecursiveDependencies(const std::string& name) const {
    std::vector<std::string> out;
    // An unknown bundle gives an empty list; none is left for a walk that failed on the way.
    if (GetBundleDescription(name) == nullptr) return out;
    std::vector<std::string> path;
    if (!CollectDependencies(name, out, path)) return std::nullopt;
    return out;
}

bool AssetBundleConfig::CollectDependencies(const std::string& name, std::vector<std::string>& out,
                                            std::vector<std::string>& path) const {
    const AssetBundleDescription* description = GetBundleDescription(name);
    if (description == nullptr) {
        Log::ErrorCategory("Patch", "The bundle '{0}' has no description", name);
        return false;
    }
    if (Holds(path, name)) {
        Log::ErrorCategory("Patch", "The dependencies of the bundle '{0}' form a cycle", name);
        return false;
    }
    path.push_back(name);
    for (const std::string& dependency : description->dependencies) {
        // Each dependency fills its own list, which is merged without duplicates. When forest
        // needs trees and rocks, and trees needs rocks, trees gives {rocks}, rocks gives nothing,
        // and the last loop adds trees: {rocks, trees}.
        std::vector<std::string> scratch;
        if (!GetBundleDescription(dependency)) {
            Log::ErrorCategory("Patch", "The bundle '{0}' has no description", dependency);
            return false;
        }
        if (!CollectDependencies(dependency, scratch, path)) return false;
        for (std::string& each : scratch)
            if (!Holds(out, each)) out.push_back(std::move(each));
    }
    // Popping lets another branch reach the same bundle without counting as a cycle. The failing
    // returns leave the path as it is, because the whole walk ends with them.
    path.pop_back();
    for (const std::string& dependency : description->dependencies)
        if (!Holds(out, dependency)) out.push_back(dependency);
    return true;
}

std::optional<std::string> AssetBundleConfig::GetBundlePath(const std::string& name) const {
    const AssetBundleDescription* description = GetBundleDescription(name);
    return description ? description->GetBundlePath() : std::nullopt;
}

}  // namespace Framework::Patch
