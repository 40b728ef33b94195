#include "framework/assets/patch/PatchAddresses.h"

#include "core/Log.h"
#include "framework/assets/patch/PatchConfiguration.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/assets/patch/PatchPaths.h"
#include "framework/assets/patch/internal/UrlResolver.h"
#include "platform/base/Format.h"

namespace Framework::Patch {

std::string PatchAddresses::ObjectStorageEndpoint = "https://s3.amazonaws.com";

PatchAddresses::PatchAddresses(const PatchConfiguration& configuration, const std::string& platformName) {
    if (!configuration.Bucket) return;
    std::string root = Base::FormatV(AmazonRootUrl(), *configuration.Bucket);
    std::string platform = Base::FormatV(AmazonPlatformUrl(), *configuration.Bucket, platformName);
    if (!Internal::IsAbsoluteUrl(root)) {
        Log::ErrorCategory(PatchConstants::LogCategory, "The bucket address {0} is not an absolute address", root);
        return;
    }
    _root = std::move(root);
    _platform = std::move(platform);
}

std::optional<std::string> PatchAddresses::GetAmazonUriFromRoot(std::string_view relative) const {
    if (!_root) return std::nullopt;
    return *_root + std::string(relative);
}

std::optional<std::string> PatchAddresses::GetAmazonUriFromPlatform(std::string_view relative) const {
    if (!_platform) return std::nullopt;
    return *_platform + std::string(relative);
}

std::optional<std::string> PatchAddresses::GenerateUrl(std::string_view relative) const {
    if (!_platform) return std::nullopt;
    return Internal::ResolveUrl(*_platform, relative);
}

std::optional<std::string> PatchAddresses::FileUrl(std::string_view packageName, std::string_view manifestPath) const {
    return GenerateUrl(std::string(packageName) + "/" + PatchPaths::WithoutBundleEntry(manifestPath));
}

std::string PatchAddresses::VersionManifestUrl(std::string_view manifestUrl, std::int32_t version) {
    const std::size_t dot = manifestUrl.rfind('.');
    const std::string suffix = "_" + std::to_string(version);
    if (dot == std::string_view::npos) return std::string(manifestUrl) + suffix;
    return std::string(manifestUrl.substr(0, dot)) + suffix + std::string(manifestUrl.substr(dot));
}

}  // namespace Framework::Patch
