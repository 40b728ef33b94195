/*
 * Tracks which file serves each asset id and which packages brought it, and deletes files that no
 * entry names any more. Assets holds the path in use, OwnersByAsset the packages of an id in the
 * order of their latest update, and PackagesByAsset one package name per id. With these, removing
 * a package can bring back the path of the owner before it. Deletions edit the maps first, then
 * let NamedFiles collect what the rest still uses, and DeleteUnused removes only other files. All
 * changes to the table stay in memory here.
 */
#include "framework/assets/patch/AssetsIndexTable.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/assets/patch/PatchPaths.h"
#include "platform/base/File.h"

namespace Framework::Patch {

namespace {

constexpr const char* TableCategory = PatchConstants::LogCategory;

// The result includes the dot, so sets compared with it must too: "forest/bg.png" gives ".png" and
// "a.tar.gz" gives ".gz". A dot in a folder name does not count, so "v1.2/readme" gives an empty
// string.
std::string LastExtension(const std::string& id) {
    const std::size_t dot = id.rfind('.');
    const std::size_t slash = id.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return id.substr(dot);
}

const char* TypeName(Data::PackageType type) { return type == Data::PackageType::Hotfix ? "Hotfix" : "Content"; }

}  // namespace

void AssetsIndexTable::UpdateAppVersion(const std::optional<std::string>& appVersion, const std::set<std::string>& extensions) {
    // Stores the new version and gives back the old one in one step. An absent version and an
    // empty one count as different, although both are logged as empty text.
    const std::optional<std::string> old = std::exchange(AppVersion, appVersion);
    if (old == appVersion) return;
    const std::string oldText = old.value_or(std::string()), newText = appVersion.value_or(std::string());
    Log::TraceCategory(TableCategory, "Update from version {0} to {1}", oldText, newText);
    Log::TraceCategory(TableCategory, "Total assets before update : {0}", Assets.size());
    Log::TraceCategory(TableCategory, "Removing all unsupported assets");
    std::string failure;
    const bool deleted = DeleteAssets(extensions, &failure);
    if (!deleted) {
        Log::TraceCategory(TableCategory, "Failed to migrate previous patch & bundle from {0} to {1} : {2}", oldText, newText, failure);
        // Reset leaves an empty AppVersion, so the next call with a real version sees a change and
        // goes through the update again.
        Reset();
        return;
    }
    Log::TraceCategory(TableCategory, "Total assets after update : {0}", Assets.size());
    Log::TraceCategory(TableCategory, "Total packages after update : {0}", Packages.size());
}

bool AssetsIndexTable::DeleteAssets(const std::set<std::string>& extensions, std::string* error) {
    std::vector<std::pair<std::string, std::vector<std::string>>> gone;
    // The ids are collected first because Forget erases from Assets, which must not happen while
    // it is being iterated.
    std::vector<std::string> ids;
    for (const auto& [id, path] : Assets)
        if (extensions.count(LastExtension(id))) ids.push_back(id);
    for (const std::string& id : ids) gone.emplace_back(id, Forget(id));
    // Taken after every matching id is forgotten. A file shared by two removed ids can then be
    // deleted, while one that a remaining id names is kept.
    const std::set<std::string> named = NamedFiles();
    bool all = true;
    for (const auto& [id, paths] : gone) {
        std::string failure;
        if (DeleteUnused(id, paths, named, &failure)) continue;
        // Only the first failure is passed on, but the loop still tries the files of the other
        // ids.
        if (all && error) *error = failure;
        all = false;
    }
    return all;
}

bool AssetsIndexTable::DeleteAssets(const std::string& id, std::string* error) {
    // Forget must run before NamedFiles; otherwise the id's own entries would name its files and
    // nothing would be deleted.
    const std::vector<std::string> paths = Forget(id);
    return DeleteUnused(id, paths, NamedFiles(), error);
}

// Removes the id from all three asset maps and returns each distinct path they held, the path in
// use first. No file is touched, so the caller decides what happens to the paths.
std::vector<std::string> AssetsIndexTable::Forget(const std::string& id) {
    std::vector<std::string> paths;
    const auto add = [&](const std::optional<std::string>& path) {
        if (path && std::find(paths.begin(), paths.end(), *path) == paths.end()) paths.push_back(*path);
    };
    if (auto it = Assets.find(id); it != Assets.end()) {
        add(it->second);
        Assets.erase(it);
    }
    PackagesByAsset.erase(id);
    if (auto it = OwnersByAsset.find(id); it != OwnersByAsset.end()) {
        for (const AssetOwner& owner : it->second) add(owner.Path);
        OwnersByAsset.erase(it);
    }
    return paths;
}

// Paths are reduced to the file itself, because several assets can lie in one bundle file, and
// that file is in use as long as one of them remains.
std::set<std::string> AssetsIndexTable::NamedFiles() const {
    std::set<std::string> files;
    for (const auto& [id, path] : Assets)
        if (path) files.insert(PatchPaths::WithoutBundleEntry(*path));
    for (const auto& [id, owners] : OwnersByAsset)
        for (const AssetOwner& owner : owners)
            if (owner.Path) files.insert(PatchPaths::WithoutBundleEntry(*owner.Path));
    return files;
}

bool AssetsIndexTable::DeleteUnused(const std::string& label, const std::vector<std::string>& paths,
                                    const std::set<std::string>& named, std::string* error) {
    // Having nothing to delete counts as success, and so does a file that is already gone; only a
    // deletion that fails gives false.
    if (paths.empty()) {
        Log::TraceCategory(TableCategory, "No file {0} exists", label);
        return true;
    }
    bool all = true;
    for (const std::string& path : paths) {
        const std::string bare = PatchPaths::WithoutBundleEntry(path);
        if (named.count(bare)) {
            Log::TraceCategory(TableCategory, "{0} Kept: {1} still serves another entry", label, bare);
            continue;
        }
        // A path that does not resolve to the persistent folder gives none here and is skipped, so
        // files elsewhere are left alone.
        const std::optional<std::string> file = PatchPaths::InPersistentFolder(bare);
        if (!file || !Base::File::Exists(*file)) {
            Log::TraceCategory(TableCategory, "No file {0} exists", label);
            continue;
        }
        if (!Base::File::Delete(*file)) {
            const std::string message = "Cannot delete file '" + *file + "'";
            Log::ErrorCategory(TableCategory, "{0}", message);
            if (all && error) *error = message;
            all = false;
            continue;
        }
        Log::TraceCategory(TableCategory, "{0} Deleted", label);
    }
    return all;
}

void AssetsIndexTable::Reset() {
    AppVersion = std::string();
    Packages.clear();
    PackagesByAsset.clear();
    OwnersByAsset.clear();
}

// Makes the path the one in use and the package the last owner. After A with a1, B with b1 and A
// again with a2, the owners are {B: b1, A: a2}, Assets holds a2 and PackagesByAsset still says A.
void AssetsIndexTable::UpdateIndex(const std::string& id, const std::optional<std::string>& path,
                                   const std::optional<std::string>& packageName) {
    Assets[id] = path;
    // try_emplace does not overwrite, so the first recorded package stays, even if that record was
    // made without a name.
    PackagesByAsset.try_emplace(id, packageName);
    if (!packageName) return;
    std::vector<AssetOwner>& owners = OwnersByAsset[id];
    // A package appears at most once in the list; its older entry makes way for the new one at the
    // end.
    std::erase_if(owners, [&](const AssetOwner& owner) { return owner.Package == *packageName; });
    owners.push_back(AssetOwner{*packageName, path});
}

void AssetsIndexTable::UpdateIndex(const std::map<std::string, std::string>* assets, const std::optional<std::string>& packageName) {
    if (!assets) return;
    for (const auto& [id, path] : *assets) UpdateIndex(id, path, packageName);
}

// A package without a name is stored under the empty string, and one with a name already in the
// table replaces the earlier entry.
void AssetsIndexTable::AddPackage(std::shared_ptr<PackageInfo> package) {
    if (!package) return;
    Packages[package->Name.value_or(std::string())] = std::move(package);
}

// Takes the package out of every owner list, deletes the files that nothing else names and finally
// drops the package itself. With owners {base: a, fix: b}, removing fix makes a the path in use
// and offers b for deletion; removing base leaves b in use and offers a.
void AssetsIndexTable::RemovePackage(const PackageInfo& package) {
    const std::string name = package.Name.value_or(std::string());
    Log::TraceCategory(TableCategory, "Removing package {0}", name);
    const auto isMine = [&](const AssetOwner& owner) { return owner.Package == name; };
    std::vector<std::string> ids;
    for (const auto& [id, owners] : OwnersByAsset)
        if (std::any_of(owners.begin(), owners.end(), isMine)) ids.push_back(id);
    // Covers ids that have a recorded package but no owner list. The count check keeps an id that
    // was already collected from being added twice.
    for (const auto& [id, owner] : PackagesByAsset)
        if (owner == name && !OwnersByAsset.count(id)) ids.push_back(id);

    // The maps first, so that a file still named by what stays is known before anything is
    // deleted.
    std::vector<std::pair<std::string, std::vector<std::string>>> gone;
    for (const std::string& id : ids) {
        auto entry = OwnersByAsset.find(id);
        if (entry == OwnersByAsset.end()) {
            gone.emplace_back(id, Forget(id));
            continue;
        }
        std::vector<AssetOwner>& owners = entry->second;
        // Always found, since the ids with an owner list were chosen by this same test.
        const auto mine = std::find_if(owners.begin(), owners.end(), isMine);
        const std::optional<std::string> ownPath = mine->Path;
        // The last owner is the one whose path is in use. This and the path must be read before
        // the erase, which invalidates the iterator.
        const bool serving = mine + 1 == owners.end();
        owners.erase(mine);
        if (owners.empty()) {
            std::vector<std::string> paths = Forget(id);
            // The owner has already left the list, so Forget may not report its path; it is added
            // unless Assets held the same one.
            if (ownPath && std::find(paths.begin(), paths.end(), *ownPath) == paths.end()) paths.push_back(*ownPath);
            gone.emplace_back(id, std::move(paths));
            continue;
        }
        // The new last owner takes over only if the removed one was serving; otherwise the path in
        // use is not affected.
        if (serving) Assets[id] = owners.back().Path;
        if (auto first = PackagesByAsset.find(id); first != PackagesByAsset.end() && first->second == name)
            first->second = owners.front().Package;
        if (ownPath) gone.emplace_back(id, std::vector<std::string>{*ownPath});
    }
    // The package's own file is the caller's to delete: it still counts as named here.
    const std::set<std::string> named = NamedFiles();
    // The result is not used: a file that cannot be deleted is logged, and the package is removed
    // from the table all the same.
    for (const auto& [id, paths] : gone) DeleteUnused(id, paths, named, nullptr);
    Packages.erase(name);
    // The package can also be listed as an asset under its own name, so those entries go with it.
    Assets.erase(name);
    PackagesByAsset.erase(name);
    OwnersByAsset.erase(name);
}

// Fills in owner lists from the other two maps, so that an id with a known package and an asset
// entry has at least one owner. Running it again changes nothing.
void AssetsIndexTable::CompleteOwners() {
    // Empty lists must go first: the loop below skips ids that have a list, so an empty one would
    // keep its id from being filled in.
    std::erase_if(OwnersByAsset, [&](const auto& entry) { return entry.second.empty() || !Assets.count(entry.first); });
    for (const auto& [id, owner] : PackagesByAsset) {
        if (!owner || OwnersByAsset.count(id)) continue;
        const auto asset = Assets.find(id);
        if (asset != Assets.end()) OwnersByAsset[id].push_back(AssetOwner{*owner, asset->second});
    }
}

// Tells whether CompleteOwners would rebuild the same list from the other maps. A single owner
// matching both the recorded package and the path in use gives true, as does having no list; two
// owners give false.
bool AssetsIndexTable::HasOnlyDerivedOwners(const std::string& id) const {
    const auto entry = OwnersByAsset.find(id);
    if (entry == OwnersByAsset.end()) return true;
    const auto first = PackagesByAsset.find(id);
    const auto asset = Assets.find(id);
    if (entry->second.size() != 1 || first == PackagesByAsset.end() || !first->second || asset == Assets.end())
        return false;
    return entry->second.front() == AssetOwner{*first->second, asset->second};
}

void AssetsIndexTable::RemovePackage(const std::string& name) {
    auto it = Packages.find(name);
    if (it == Packages.end()) return;
    // The copy keeps the package alive while RemovePackage erases the map entry that held it.
    const std::shared_ptr<PackageInfo> package = it->second;
    if (package) {
        RemovePackage(*package);
    } else {
        Packages.erase(it);
    }
}

void AssetsIndexTable::RemovePackage(Data::PackageType type) {
    // Collected before any removal, because RemovePackage erases from Packages. The shared
    // pointers also keep each package valid until its turn.
    std::vector<std::shared_ptr<PackageInfo>> removed;
    for (const auto& [name, package] : Packages)
        if (package && package->Type == type) removed.push_back(package);
    Log::TraceCategory(TableCategory, "{0} packages of type {1} will be removed", removed.size(), TypeName(type));
    RemovePackages(removed);
}

void AssetsIndexTable::RemoveAllPackagesExcept(const std::vector<std::string>& namesToKeep) {
    std::vector<std::shared_ptr<PackageInfo>> removed;
    // Entries without package data are skipped here, so they stay in the table even if their name
    // is not on the list.
    for (const auto& [name, package] : Packages)
        if (package && std::find(namesToKeep.begin(), namesToKeep.end(), name) == namesToKeep.end()) removed.push_back(package);
    RemovePackages(removed);
}

void AssetsIndexTable::RemoveAllPackages() { RemoveAllPackagesExcept({}); }

void AssetsIndexTable::RemovePackages(const std::vector<std::shared_ptr<PackageInfo>>& packages) {
    for (const auto& package : packages) RemovePackage(*package);
}

void AssetsIndexTable::Print(const std::string& text) const { Log::TraceCategory(TableCategory, "{0}", text); }

void AssetsIndexTable::Reflect(TypeBuilder<AssetsIndexTable>& t) {
    // Only these two fields are registered; the package, asset and owner maps are not part of the
    // type description.
    t.Name("Framework.Patch", "AssetsIndexTable")
        .Sealed()
        .Constructor<>()
        .Field("Version", &AssetsIndexTable::Version)
        .Field("AppVersion", &AssetsIndexTable::AppVersion);
}

}  // namespace Framework::Patch

// Placed outside the namespace, hence the full name with the leading colons.
CELLBLOCK_INSTANTIATE_TYPE(::Framework::Patch::AssetsIndexTable)
