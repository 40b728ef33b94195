#pragma once
// What the patch manager's download events tell: the package, whether its operation ended
// with success (always false when its download starts), the version looked up (0 when the
// download starts) and the operation's current download (valid only during the event).

#include <cstdint>
#include <string>

#include "framework/assets/download/DownloadResult.h"

namespace Framework::Patch {

struct PackageInstall {
    std::string Name;
    bool Success = false;
    std::int32_t Version = 0;
    const Download::DownloadResult* Result = nullptr;
};

}  // namespace Framework::Patch
