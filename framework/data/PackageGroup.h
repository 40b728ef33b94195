#pragma once
// A named group of packages.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/GameData.h"
#include "framework/data/PackageData.h"

namespace Framework::Data {

class PackageGroup : public GameData {
public:
    std::optional<std::string> Name;
    std::optional<std::vector<std::shared_ptr<PackageData>>> Packages;

    static void Reflect(TypeBuilder<PackageGroup>& t) {
        t.Name("Framework.Data", "PackageGroup").Base<GameData>().Constructor<>().Field("Name", &PackageGroup::Name);
    }
};

}  // namespace Framework::Data
