#pragma once
// Where a downloadable package stands on the device.

#include <string_view>

namespace Framework::Patch {

enum class PackageStatus {
    None = 0,         // not known to the device
    Pending = 1,      // indexed, not downloaded yet
    Downloading = 2,  // the patch manager's current operation
    Downloaded = 3,
};

// "None", "Pending", "Downloading", "Downloaded".
std::string_view PackageStatusName(PackageStatus status);

}  // namespace Framework::Patch
