#pragma once
// A downloadable package and the range of versions it applies to.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/GameData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class PackageData : public GameData {
public:
    std::optional<std::string> Name;
    std::int32_t VersionMin = 0;
    std::int32_t VersionMax = 0;

    static void Reflect(TypeBuilder<PackageData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::PackageData)
