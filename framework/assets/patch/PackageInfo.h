#pragma once
// One package known to the device: its name, the installed version (0 while nothing of it
// is installed), its type and the generation under which its version is looked up. Name,
// Version, Type and generation are kept in the asset index; IsBaseContent and the two
// addresses live in memory only (the addresses are derived again by Initialize).

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/PackageType.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Patch {

class PackageInfo final {
public:
    using PackageType = Data::PackageType;

    // An empty entry: all numbers 0, no texts.
    PackageInfo() = default;
    // The named package with its addresses under the platform address.
    PackageInfo(const std::string& baseUrl, std::string name);

    std::optional<std::string> Name;
    std::int32_t Version = 0;
    PackageType Type = PackageType::Hotfix;
    std::int32_t generation = 0;
    // In memory only: an install of this package does not replace assets already indexed.
    bool IsBaseContent = false;
    std::optional<std::string> BucketUrl;
    std::optional<std::string> ManifestUrl;

    // BucketUrl := the package's folder under the platform address (name + "/"), and
    // ManifestUrl := its "manifest.patch".
    void Initialize(const std::string& baseUrl);

    static void Reflect(TypeBuilder<PackageInfo>& t);
};

}  // namespace Framework::Patch

CELLBLOCK_EXTERN_TYPE(::Framework::Patch::PackageInfo)
