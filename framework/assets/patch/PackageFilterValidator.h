#pragma once
// Holds once every listed package has been installed at the filter's version (any version
// when the install reports -1). Validate takes (package name: text, version: int32); marks
// stay set until Reset, so every later install of a listed package holds again.

#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/assets/patch/IPatchFilterValidator.h"

namespace Framework::Patch {

class PackageFilterValidator final : public IPatchFilterValidator {
public:
    PackageFilterValidator(std::string id, std::vector<std::string> packageNames, std::int32_t version);

    const std::optional<std::string>& Id() const override { return _id; }
    void Reset() override;
    bool Validate(std::span<const std::any> parameters) override;

private:
    std::vector<std::string> _packageNames;
    std::vector<bool> _states;
    std::int32_t _version;
    std::optional<std::string> _id;
};

}  // namespace Framework::Patch
