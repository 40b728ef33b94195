#include "framework/assets/patch/PackageInfo.h"

#include <utility>

#include "framework/assets/patch/PatchConstants.h"
#include "framework/assets/patch/internal/UrlResolver.h"

namespace Framework::Patch {

PackageInfo::PackageInfo(const std::string& baseUrl, std::string name) : Name(std::move(name)) { Initialize(baseUrl); }

void PackageInfo::Initialize(const std::string& baseUrl) {
    BucketUrl = Internal::ResolveUrl(baseUrl, Name.value_or(std::string()) + "/");
    ManifestUrl = Internal::ResolveUrl(*BucketUrl, PatchConstants::ManifestName);
}

void PackageInfo::Reflect(TypeBuilder<PackageInfo>& t) {
    t.Name("Framework.Patch", "PackageInfo")
        .Sealed()
        .Constructor<>()
        .Field("Name", &PackageInfo::Name)
        .Field("Version", &PackageInfo::Version)
        .Field("Type", &PackageInfo::Type)
        .Field("generation", &PackageInfo::generation)
        .Field("IsBaseContent", &PackageInfo::IsBaseContent);
}

}  // namespace Framework::Patch

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Patch::PackageInfo)
