#include "framework/assets/patch/PatchInstallFilter.h"

#include <any>
#include <array>
#include <memory>
#include <utility>

#include "core/util/Guid.h"

namespace Framework::Patch {

void PatchInstallFilter::AddFilesInstallFilter(const std::vector<std::string>& extensions, FilesCallback callback) {
    for (const std::string& extension : extensions)
        _extensionFilter.push_back({std::make_shared<ExtensionFilterValidator>(extension), callback});
}

std::string PatchInstallFilter::AddPackageInstallFilter(const std::string& packageName, PackageCallback callback,
                                                        std::int32_t version, std::optional<std::string> id) {
    return AddPackageInstallFilter(std::vector<std::string>{packageName}, std::move(callback), version, std::move(id));
}

std::string PatchInstallFilter::AddPackageInstallFilter(const std::vector<std::string>& packageNames,
                                                        PackageCallback callback, std::int32_t version,
                                                        std::optional<std::string> id) {
    std::string key = id ? std::move(*id) : Guid::NewGuid().ToString();
    _packageFilter.push_back({std::make_shared<PackageFilterValidator>(key, packageNames, version), std::move(callback)});
    return key;
}

bool PatchInstallFilter::RemovePackageFilter(const std::string& id) {
    for (auto it = _packageFilter.begin(); it != _packageFilter.end(); ++it) {
        if (it->Validator->Id() == id) {
            _packageFilter.erase(it);
            return true;
        }
    }
    return false;
}

void PatchInstallFilter::OnPatchInstalled(const PatchInstallInfo& info) {
    // Copies: a callback may add or remove filters.
    const std::vector<ExtensionGroup> extensionGroups = _extensionFilter;
    for (const ExtensionGroup& group : extensionGroups) {
        const PatchInstallInfo::PairList* pairs = info.GetAssetsByExtension(group.Validator->Extension);
        if (pairs != nullptr && !pairs->empty() && group.Callback) group.Callback(*pairs, info.Name());
    }
    const std::array<std::any, 2> parameters{std::any(info.Name()), std::any(info.Version())};
    const std::vector<PackageGroup> packageGroups = _packageFilter;
    for (const PackageGroup& group : packageGroups)
        if (group.Validator->Validate(parameters) && group.Callback) group.Callback();
}

}  // namespace Framework::Patch
