#pragma once
// A callback waiting for a package (or a package group, by its ID) to be downloaded.

#include <functional>
#include <string>

namespace Framework::Patch {

struct PackageAction {
    using Callback = std::function<void(const std::string& name, bool success)>;

    std::string PackageName;
    Callback OnDownloaded;
    bool Finished = false;
    bool Success = false;
};

}  // namespace Framework::Patch
