#pragma once
// A named group of packages.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/GameData.h"
#include "framework/data/PackageData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class PackageGroup : public GameData {
public:
    std::optional<std::string> Name;
    std::optional<std::vector<std::shared_ptr<PackageData>>> Packages;

    static void Reflect(TypeBuilder<PackageGroup>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::PackageGroup)
