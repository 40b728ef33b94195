#pragma once
// A request to delete the files of some extensions of a package.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Framework::Patch {

struct PackageDeleteRequest {
    PackageDeleteRequest(std::string packageName, const std::vector<std::string>& extensions)
        : PackageName(std::move(packageName)), Extensions(extensions.begin(), extensions.end()) {}

    std::string PackageName;
    std::set<std::string> Extensions;
};

}  // namespace Framework::Patch
