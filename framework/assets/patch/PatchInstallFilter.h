#pragma once
// Install callbacks of the patch manager: by extension of the installed files, and by
// completion of a set of packages. Groups are called in registration order; a callback that
// throws ends the dispatch (the exception reaches the installing code).
//
//   filter.AddFilesInstallFilter({".qrd", ".protoqrd"}, [](const auto& pairs, const std::string& package) {...});
//   const std::string id = filter.AddPackageInstallFilter("hotfix", [] {...}, 7);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/assets/patch/ExtensionFilterValidator.h"
#include "framework/assets/patch/PackageFilterValidator.h"
#include "framework/assets/patch/PatchFilterGroup.h"
#include "framework/assets/patch/PatchInstallInfo.h"

namespace Framework::Patch {

class PatchInstallFilter {
public:
    using FilesCallback = std::function<void(const PatchInstallInfo::PairList&, const std::string&)>;
    using PackageCallback = std::function<void()>;
    using ExtensionGroup = PatchFilterGroup<ExtensionFilterValidator, FilesCallback>;
    using PackageGroup = PatchFilterGroup<PackageFilterValidator, PackageCallback>;

    // One group per extension, in the given order, all with the callback.
    void AddFilesInstallFilter(const std::vector<std::string>& extensions, FilesCallback callback);
    // A group called once every named package is installed at the version (see
    // PackageFilterValidator); returns its id, a new random one when none is given.
    std::string AddPackageInstallFilter(const std::string& packageName, PackageCallback callback, std::int32_t version,
                                        std::optional<std::string> id = std::nullopt);
    std::string AddPackageInstallFilter(const std::vector<std::string>& packageNames, PackageCallback callback,
                                        std::int32_t version, std::optional<std::string> id = std::nullopt);
    // Removes the first package group of the id; whether there was one.
    bool RemovePackageFilter(const std::string& id);
    void ResetExtensionsFilter() { _extensionFilter.clear(); }
    void ResetPackagesFilter() { _packageFilter.clear(); }

    // The extension groups with pairs of their extension, then the package groups whose
    // condition now holds.
    void OnPatchInstalled(const PatchInstallInfo& info);

private:
    std::vector<ExtensionGroup> _extensionFilter;
    std::vector<PackageGroup> _packageFilter;
};

}  // namespace Framework::Patch
