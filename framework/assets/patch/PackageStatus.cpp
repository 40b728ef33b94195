#include "framework/assets/patch/PackageStatus.h"

namespace Framework::Patch {

std::string_view PackageStatusName(PackageStatus status) {
    switch (status) {
        case PackageStatus::None: return "None";
        case PackageStatus::Pending: return "Pending";
        case PackageStatus::Downloading: return "Downloading";
        case PackageStatus::Downloaded: return "Downloaded";
    }
    return "None";
}

}  // namespace Framework::Patch
