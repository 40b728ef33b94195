#include "framework/assets/patch/AssetsIndexTable.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/assets/patch/PatchPaths.h"
#include "platform/base/File.h"

namespace Framework::Patch {

namespace {

constexpr const char* Category = PatchConstants::LogCategory;

std::string LastExtension(const std::string& id) {
    const std::size_t dot = id.rfind('.');
    const std::size_t slash = id.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return id.substr(dot);
}

const char* TypeName(Data::PackageType type) { return type == Data::PackageType::Hotfix ? "Hotfix" : "Content"; }

}  // namespace

void AssetsIndexTable::UpdateAppVersion(const std::optional<std::string>& appVersion, const std::set<std::string>& extensions) {
    const std::optional<std::string> old = std::exchange(AppVersion, appVersion);
    if (old == appVersion) return;
    const std::string oldText = old.value_or(std::string()), newText = appVersion.value_or(std::string());
    Log::TraceCategory(Category, "Update from version {0} to {1}", oldText, newText);
    Log::TraceCategory(Category, "Total assets before update : {0}", Assets.size());
    Log::TraceCategory(Category, "Removing all unsupported assets");
    std::string failure;
    const bool deleted = DeleteAssets(extensions, &failure);
    if (!deleted) {
        Log::TraceCategory(Category, "Failed to migrate previous patch & bundle from {0} to {1} : {2}", oldText, newText, failure);
        Reset();
        return;
    }
    Log::TraceCategory(Category, "Total assets after update : {0}", Assets.size());
    Log::TraceCategory(Category, "Total packages after update : {0}", Packages.size());
}

bool AssetsIndexTable::DeleteAssets(const std::set<std::string>& extensions, std::string* error) {
    std::vector<std::string> ids;
    for (const auto& [id, path] : Assets)
        if (extensions.count(LastExtension(id))) ids.push_back(id);
    bool all = true;
    for (const std::string& id : ids) {
        std::string failure;
        if (DeleteAssets(id, &failure)) continue;
        if (all && error) *error = failure;
        all = false;
    }
    return all;
}

bool AssetsIndexTable::DeleteAssets(const std::string& id, std::string* error) {
    std::optional<std::string> path;
    if (auto it = Assets.find(id); it != Assets.end()) {
        path = it->second;
        Assets.erase(it);
    }
    PackagesByAsset.erase(id);
    const std::optional<std::string> file =
        path ? PatchPaths::InPersistentFolder(PatchPaths::WithoutBundleEntry(*path)) : std::nullopt;
    if (!file || !Base::File::Exists(*file)) {
        Log::TraceCategory(Category, "No file {0} exists", id);
        return true;
    }
    if (!Base::File::Delete(*file)) {
        const std::string message = "Cannot delete file '" + *file + "'";
        Log::ErrorCategory(Category, "{0}", message);
        if (error) *error = message;
        return false;
    }
    Log::TraceCategory(Category, "{0} Deleted", id);
    return true;
}

void AssetsIndexTable::Reset() {
    AppVersion = std::string();
    Packages.clear();
    PackagesByAsset.clear();
}

void AssetsIndexTable::UpdateIndex(const std::string& id, const std::optional<std::string>& path,
                                   const std::optional<std::string>& packageName) {
    Assets[id] = path;
    PackagesByAsset.try_emplace(id, packageName);
}

void AssetsIndexTable::UpdateIndex(const std::map<std::string, std::string>* assets, const std::optional<std::string>& packageName) {
    if (!assets) return;
    for (const auto& [id, path] : *assets) UpdateIndex(id, path, packageName);
}

void AssetsIndexTable::AddPackage(std::shared_ptr<PackageInfo> package) {
    if (!package) return;
    Packages[package->Name.value_or(std::string())] = std::move(package);
}

void AssetsIndexTable::RemovePackage(const PackageInfo& package) {
    const std::string name = package.Name.value_or(std::string());
    Log::TraceCategory(Category, "Removing package {0}", name);
    std::vector<std::string> owned;
    for (const auto& [id, owner] : PackagesByAsset)
        if (owner == name) owned.push_back(id);
    for (const std::string& id : owned) DeleteAssets(id);
    Packages.erase(name);
    Assets.erase(name);
    PackagesByAsset.erase(name);
}

void AssetsIndexTable::RemovePackage(const std::string& name) {
    auto it = Packages.find(name);
    if (it == Packages.end()) return;
    const std::shared_ptr<PackageInfo> package = it->second;
    if (package) {
        RemovePackage(*package);
    } else {
        Packages.erase(it);
    }
}

void AssetsIndexTable::RemovePackage(Data::PackageType type) {
    std::vector<std::shared_ptr<PackageInfo>> removed;
    for (const auto& [name, package] : Packages)
        if (package && package->Type == type) removed.push_back(package);
    Log::TraceCategory(Category, "{0} packages of type {1} will be removed", removed.size(), TypeName(type));
    RemovePackages(removed);
}

void AssetsIndexTable::RemoveAllPackagesExcept(const std::vector<std::string>& namesToKeep) {
    std::vector<std::shared_ptr<PackageInfo>> removed;
    for (const auto& [name, package] : Packages)
        if (package && std::find(namesToKeep.begin(), namesToKeep.end(), name) == namesToKeep.end()) removed.push_back(package);
    RemovePackages(removed);
}

void AssetsIndexTable::RemoveAllPackages() { RemoveAllPackagesExcept({}); }

void AssetsIndexTable::RemovePackages(const std::vector<std::shared_ptr<PackageInfo>>& packages) {
    for (const auto& package : packages) RemovePackage(*package);
}

void AssetsIndexTable::Print(const std::string& text) const { Log::TraceCategory(Category, "{0}", text); }

void AssetsIndexTable::Reflect(TypeBuilder<AssetsIndexTable>& t) {
    t.Name("Framework.Patch", "AssetsIndexTable")
        .Sealed()
        .Constructor<>()
        .Field("Version", &AssetsIndexTable::Version)
        .Field("AppVersion", &AssetsIndexTable::AppVersion);
}

}  // namespace Framework::Patch

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Patch::AssetsIndexTable)
