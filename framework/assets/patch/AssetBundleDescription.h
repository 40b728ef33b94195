#pragma once
// One asset bundle of the game: its name (for a downloadable bundle also its package name),
// how it ships, and the bundles it needs.
//
// Dependencies are followed with a visit set: a bundle that needs itself through others is
// an error naming it, never an endless walk.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Patch {

enum class AssetBundleUsage {
    IgnoreResource = 0,
    KeepAsResource = 1,
    IncludeInBuild = 2,
    Downloadable = 3,
};

// "IgnoreResource", "KeepAsResource", "IncludeInBuild", "Downloadable".
const char* AssetBundleUsageName(AssetBundleUsage usage);

class AssetBundleDescription {
public:
    std::string name;
    AssetBundleUsage usage = AssetBundleUsage::IgnoreResource;
    std::vector<std::string> dependencies;
    std::int32_t generation = -1;

    bool IsPackage() const { return usage != AssetBundleUsage::KeepAsResource; }
    bool IsIncludedInBuild() const { return usage == AssetBundleUsage::IncludeInBuild; }
    // Downloadable: name + ".bdlpack"; packed: "AssetBundles/<platform>/<name>.bdlpack";
    // otherwise none.
    std::optional<std::string> GetBundlePath() const;
    // "<name> (<usage>)".
    std::string ToString() const;

    // Asks for the package of a downloadable bundle (and, with dependencies, of every
    // described dependency).
    void RequireDownload(bool includeDependencies) const;
    // The mean download progress of the downloadable bundles reached (each once); 1 when
    // none is downloadable.
    float GetDownloadProgress(bool includeDependencies) const;
    // True unless downloadable; then its package and every dependency must be downloaded.
    // False (logged) for a dependency cycle.
    bool IsDownloaded() const;
    // The dependencies, then this bundle, loaded through the asset manager.
    bool LoadBundle() const;
    // Every dependency described, downloaded and loaded (recursively); each failure adds
    // "<dependency> - No description found", " - Not downloaded yet", " - Could not be
    // loaded" or " - Dependency cycle" to `errors` (when given).
    bool LoadDependencies(std::vector<std::string>* errors) const;

private:
    bool IsDownloaded(std::vector<const AssetBundleDescription*>& path) const;
    bool LoadDependencies(std::vector<std::string>* errors, std::vector<const AssetBundleDescription*>& path) const;
};

}  // namespace Framework::Patch
