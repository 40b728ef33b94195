#pragma once
// The bundle configuration: the game's asset bundles, which of them ship with the
// application and which are downloaded as packages, and how they depend on each other. An
// engine data asset loaded by the id "AssetBundleConfig.asset" (the resource
// "AssetBundleConfig").
//
//   auto* bundle = AssetBundleConfig::Instance()->GetBundleDescription("forest");
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "framework/assets/patch/AssetBundleDescription.h"
#include "platform/engine/AssetObject.h"

namespace Framework::Patch {

class AssetBundleConfig : public Engine::AssetObject {
public:
    static constexpr const char* resourcePath = "AssetBundleConfig.asset";

    struct AssetPath {
        std::string path;
        std::string assetBundleName;
    };

    AssetBundleConfig() = default;

    std::vector<AssetPath> rootBundlePaths;
    std::vector<AssetBundleDescription> bundleDescriptions;

    // The loaded configuration, loaded on first use; while none can be loaded an empty one
    // (not kept).
    static const AssetBundleConfig* Instance();
    // Whether Instance gives a loaded configuration (not the empty one).
    static bool Exists();
    // Forgets the kept configuration (the next Instance loads it again).
    static void Reset();
    static bool UseAssetBundles() { return true; }

    const AssetBundleDescription* GetBundleDescription(const std::string& name) const;
    const std::vector<std::string>* GetDependencies(const std::string& name) const;
    // Every transitive dependency once, those of a bundle before the bundle itself. None
    // (logged, naming the bundle) when a dependency has no description or the dependencies
    // form a cycle.
    std::optional<std::vector<std::string>> GetRecursiveDependencies(const std::string& name) const;
    std::optional<std::string> GetBundlePath(const std::string& name) const;

private:
    bool CollectDependencies(const std::string& name, std::vector<std::string>& out,
                             std::vector<std::string>& path) const;
};

}  // namespace Framework::Patch
