#pragma once
// The device's record of what the patch system installed: asset id to the file that serves
// it (a path relative to the persistent data folder, "patch/" and the manifest path), the
// known packages, the application version the record was last migrated to, and the package
// that first indexed each id. A package's own name is also an asset id, mapped to the path
// of its downloaded file; its owner entry maps to none.
//
// Several packages may index one id. Each is kept as an owner with the path it gave, in the
// order they last indexed it; the last one serves the id. Removing a package takes it off
// its ids: an id another package still indexes maps to that package's file, and only the
// ids no other package indexes are removed. A file is deleted only when no entry left in the
// index still names it (ids inside one bundle share its file).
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
    // A package that indexes an id, and the path of its file for it.
    struct AssetOwner {
        std::string Package;
        std::optional<std::string> Path;
        bool operator==(const AssetOwner&) const = default;
    };
    using OwnerMap = std::map<std::string, std::vector<AssetOwner>>;

    TextMap Assets;
    // Stored and read back; never changed by the system.
    std::int32_t Version = 0;
    PackageMap Packages;
    // The application version name the index was last migrated to.
    std::optional<std::string> AppVersion;
    TextMap PackagesByAsset;
    // Every package indexing an id, in the order they last indexed it (the last serves it).
    // Ids indexed without a package have none.
    OwnerMap OwnersByAsset;

    // Migrates to the application version: when it differs from the one recorded, every
    // asset whose id ends in one of the extensions is removed with its file. When a file
    // cannot be deleted the migration fails: its assets are still removed from the maps,
    // and the index is Reset so that the next start migrates again.
    void UpdateAppVersion(const std::optional<std::string>& appVersion, const std::set<std::string>& extensions);
    // Removes every asset whose id's last extension (dot included) is one of `extensions`;
    // false when a file could not be deleted (the first reason in `error`); the other assets
    // are removed all the same.
    bool DeleteAssets(const std::set<std::string>& extensions, std::string* error = nullptr);
    // Removes one asset from the maps and deletes its files (a bundle's file for a path into
    // a bundle) that no other entry names; false when a file exists and could not be
    // deleted, with the reason in `error`. A missing file or a refused path is traced and
    // counts as done.
    bool DeleteAssets(const std::string& id, std::string* error = nullptr);
    // Forgets the application version and every package; the assets stay mapped.
    void Reset();
    // Maps the id to the path; the first package to index an id stays its PackagesByAsset
    // entry; a named package becomes the id's last owner, with this path.
    void UpdateIndex(const std::string& id, const std::optional<std::string>& path, const std::optional<std::string>& packageName);
    void UpdateIndex(const std::map<std::string, std::string>* assets, const std::optional<std::string>& packageName);
    bool ContainsPackage(const std::string& name) const { return Packages.count(name) > 0; }
    // Adds or replaces the entry of the package's name.
    void AddPackage(std::shared_ptr<PackageInfo> package);
    // Takes the package off every id it indexes (see above) and forgets it (its own asset
    // entry included; the package's downloaded file is left to the caller).
    void RemovePackage(const PackageInfo& package);
    void RemovePackage(const std::string& name);
    void RemovePackage(Data::PackageType type);
    void RemoveAllPackagesExcept(const std::vector<std::string>& namesToKeep);
    void RemoveAllPackages();
    // Traces the text under "Patch".
    void Print(const std::string& text) const;
    // After a read: an id whose PackagesByAsset entry names a package but that has no owners
    // gets that package as its one owner, at the indexed path (the file then says nothing
    // more); owners of ids no longer indexed are dropped.
    void CompleteOwners();
    // Whether the owners of the id are exactly what CompleteOwners gives it.
    bool HasOnlyDerivedOwners(const std::string& id) const;

    static void Reflect(TypeBuilder<AssetsIndexTable>& t);

private:
    void RemovePackages(const std::vector<std::shared_ptr<PackageInfo>>& packages);
    // Removes the id from every map; the paths its entries named.
    std::vector<std::string> Forget(const std::string& id);
    // The files (bundle files for paths into bundles) that the index's entries name.
    std::set<std::string> NamedFiles() const;
    // Deletes the file of each path that is not among `named`; `label` names them in the
    // traces. False (the first reason in `error`) when one could not be deleted.
    bool DeleteUnused(const std::string& label, const std::vector<std::string>& paths, const std::set<std::string>& named,
                      std::string* error);
};

}  // namespace Framework::Patch

CELLBLOCK_EXTERN_TYPE(::Framework::Patch::AssetsIndexTable)
