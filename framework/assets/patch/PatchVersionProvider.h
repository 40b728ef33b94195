#pragma once
// The current versions of packages, read from their version blobs in the backend's blob
// storage. A package's blob is named by its generation: below 0,
// "patch/versions/" + versionCategory + "/" + platform + "/" + package; 0 or more,
// "patch/versions/g" + generation + "/" + platform + "/" + package. Its content is the
// version as decimal text (blanks around and a sign allowed); -666 orders the package's
// removal from the device.
//
// All the blobs are asked of the backend's best storage in one batch. A package whose blob
// is missing, empty or not a number is absent from the result; a batch that fails or brings
// nothing answers an empty map.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/assets/patch/PackageInfo.h"
#include "platform/engine/Routine.h"

namespace Framework::Patch {

class PatchVersionProvider {
public:
    using VersionMap = std::map<std::string, std::int32_t>;
    using Callback = std::function<void(const VersionMap&)>;

    // The release line under which this build's version blobs are stored: "patch-" and the
    // engine's name and version. A build setting.
    static std::string versionCategory;

    // The name of the package's version blob on the platform.
    static std::string VersionBlobName(const PackageInfo& package, const std::string& platformName);

    // Starts FindVersionNumber on the main-thread dispatcher; the callback runs once, later.
    static void GetVersionNumber(std::vector<PackageInfo> packages, Callback callback);
    // The lookup: waits (1 second at a time) until the blob storage service is available,
    // reads every package's blob in one batch and calls the callback with the versions found.
    static Engine::Routine FindVersionNumber(std::vector<PackageInfo> packages, Callback callback);
};

}  // namespace Framework::Patch
