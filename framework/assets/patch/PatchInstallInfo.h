#pragma once
// One installed package version: its asset ids with their paths ("patch/" and the manifest
// path), the same pairs grouped by the extension of the path, and the downloaded file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/assets/patch/PatchManifest.h"

namespace Framework::Patch {

class PatchInstallInfo {
public:
    using Pair = std::pair<std::string, std::string>;
    using PairList = std::vector<Pair>;

    PatchInstallInfo(const PatchManifest& manifest, std::string packageName);

    // Maps the id to the path; a path with an extension (the part from the last "." of its
    // last segment, dot included) also joins that extension's list.
    void AddAssets(const std::string& id, const std::string& path);
    // The path of the id; none when it has none.
    std::optional<std::string> GetAsset(const std::string& id) const;
    const std::map<std::string, std::string>& Assets() const { return _assets; }
    // The pairs whose path has exactly this extension (case included); nullptr when none.
    const PairList* GetAssetsByExtension(const std::string& extension) const;

    const std::string& Name() const { return _name; }
    // The downloaded file, relative to the persistent data folder ("patch/" + file path).
    const std::string& InstallPath() const { return _installPath; }
    void SetInstallPath(std::string value) { _installPath = std::move(value); }
    std::int32_t Version() const { return _version; }

    // The extension of a path as AddAssets takes it; empty when it has none.
    static std::string ExtensionOf(const std::string& path);

private:
    PairList& EnsureExtensionList(const std::string& extension) { return _assetsByExtension[extension]; }

    std::int32_t _version = 0;
    std::map<std::string, std::string> _assets;
    std::map<std::string, PairList> _assetsByExtension;
    std::string _name;
    std::string _installPath;
};

}  // namespace Framework::Patch
