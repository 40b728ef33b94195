#pragma once
// The device's record of what the patch system installed: asset id to the file that serves
// it (a path relative to the persistent data folder, "patch/" and the manifest path), the
// known packages, the application version the record was last migrated to, and the package
// that first indexed each id. A package's own name is also an asset id, mapped to the path
// of its downloaded file; its owner entry maps to none.
//
// Removals copy the entries they remove first, so no map changes while it is walked. Files
// are deleted only inside the persistent data folder (see PatchPaths.h).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/assets/patch/PackageInfo.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Patch {

class AssetsIndexTable final {
public:
    using TextMap = std::map<std::string, std::optional<std::string>>;
    using PackageMap = std::map<std::string, std::shared_ptr<PackageInfo>>;

    TextMap Assets;
    // Stored and read back; never changed by the system.
    std::int32_t Version = 0;
    PackageMap Packages;
    // The application version name the index was last migrated to.
    std::optional<std::string> AppVersion;
    TextMap PackagesByAsset;

    // Migrates to the application version: when it differs from the one recorded, every
    // asset whose id ends in one of the extensions is removed with its file. When a file
    // cannot be deleted the migration fails: its assets are still removed from the maps,
    // and the index is Reset so that the next start migrates again.
    void UpdateAppVersion(const std::optional<std::string>& appVersion, const std::set<std::string>& extensions);
    // Removes every asset whose id's last extension (dot included) is one of `extensions`;
    // false when a file could not be deleted (the first reason in `error`); the other assets
    // are removed all the same.
    bool DeleteAssets(const std::set<std::string>& extensions, std::string* error = nullptr);
    // Removes one asset from the maps and deletes its file (a bundle's file for a path into a
    // bundle); false when the file exists and could not be deleted, with the reason in
    // `error`. A missing file or a refused path is traced and counts as done.
    bool DeleteAssets(const std::string& id, std::string* error = nullptr);
    // Forgets the application version and every package; the assets stay mapped.
    void Reset();
    // Maps the id to the path; the first package to index an id stays its owner.
    void UpdateIndex(const std::string& id, const std::optional<std::string>& path, const std::optional<std::string>& packageName);
    void UpdateIndex(const std::map<std::string, std::string>* assets, const std::optional<std::string>& packageName);
    bool ContainsPackage(const std::string& name) const { return Packages.count(name) > 0; }
    // Adds or replaces the entry of the package's name.
    void AddPackage(std::shared_ptr<PackageInfo> package);
    // Deletes the assets the package owns and forgets the package (its own asset entry
    // included; the package's downloaded file is left to the caller).
    void RemovePackage(const PackageInfo& package);
    void RemovePackage(const std::string& name);
    void RemovePackage(Data::PackageType type);
    void RemoveAllPackagesExcept(const std::vector<std::string>& namesToKeep);
    void RemoveAllPackages();
    // Traces the text under "Patch".
    void Print(const std::string& text) const;

    static void Reflect(TypeBuilder<AssetsIndexTable>& t);

private:
    void RemovePackages(const std::vector<std::shared_ptr<PackageInfo>>& packages);
};

}  // namespace Framework::Patch

CELLBLOCK_EXTERN_TYPE(::Framework::Patch::AssetsIndexTable)
