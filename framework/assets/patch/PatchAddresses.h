#pragma once
// The addresses of the package scheme. The bucket lives at the object-storage endpoint (a
// setting) followed by "/" and the bucket name; a platform's packages below it, one folder
// each: endpoint/bucket/platform/package/. A package's folder holds "manifest.patch", the
// manifest of each version ("manifest_7.patch" for version 7) and the package's files by
// their manifest paths (a path into a bundle names the bundle's file).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Patch {

struct PatchConfiguration;

class PatchAddresses {
public:
    // The secure address (scheme and host) of the object-storage service: a build setting.
    static std::string ObjectStorageEndpoint;

    // The endpoint followed by "/{0}/" ({0} the bucket) and by "/{0}/{1}/" ({1} the platform
    // name).
    static std::string AmazonRootUrl() { return ObjectStorageEndpoint + "/{0}/"; }
    static std::string AmazonPlatformUrl() { return ObjectStorageEndpoint + "/{0}/{1}/"; }

    // No addresses.
    PatchAddresses() = default;
    // The bucket root and platform addresses of the configuration's bucket; both none when
    // the configuration names no bucket or the endpoint gives no absolute address (logged).
    PatchAddresses(const PatchConfiguration& configuration, const std::string& platformName);

    const std::optional<std::string>& AmazonRootUri() const { return _root; }
    const std::optional<std::string>& AmazonPlatformUri() const { return _platform; }

    // The bucket root address followed directly by the text; none without addresses.
    std::optional<std::string> GetAmazonUriFromRoot(std::string_view relative) const;
    // The platform address followed directly by the text; none without addresses.
    std::optional<std::string> GetAmazonUriFromPlatform(std::string_view relative) const;
    // The relative address resolved against the platform address; none without addresses.
    std::optional<std::string> GenerateUrl(std::string_view relative) const;
    // The address of a manifest path's file in its package: GenerateUrl(package + "/" + the
    // path cut after its bundle file name).
    std::optional<std::string> FileUrl(std::string_view packageName, std::string_view manifestPath) const;

    // A package's manifest address with "_" and the version inserted before its last dot.
    static std::string VersionManifestUrl(std::string_view manifestUrl, std::int32_t version);

private:
    std::optional<std::string> _root;
    std::optional<std::string> _platform;
};

}  // namespace Framework::Patch
