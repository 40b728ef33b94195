#include "framework/assets/patch/PackageFilterValidator.h"

#include <algorithm>
#include <utility>

namespace Framework::Patch {

PackageFilterValidator::PackageFilterValidator(std::string id, std::vector<std::string> packageNames, std::int32_t version)
    : _packageNames(std::move(packageNames)), _states(_packageNames.size(), false), _version(version), _id(std::move(id)) {}

void PackageFilterValidator::Reset() { std::fill(_states.begin(), _states.end(), false); }

bool PackageFilterValidator::Validate(std::span<const std::any> parameters) {
    if (parameters.size() < 2) return false;
    const auto* name = std::any_cast<std::string>(&parameters[0]);
    const auto* version = std::any_cast<std::int32_t>(&parameters[1]);
    if (name == nullptr || version == nullptr) return false;
    if (*version != -1 && *version != _version) return false;
    for (std::size_t i = 0; i < _packageNames.size(); ++i)
        if (_packageNames[i] == *name) _states[i] = true;
    return std::all_of(_states.begin(), _states.end(), [](bool done) { return done; });
}

}  // namespace Framework::Patch
