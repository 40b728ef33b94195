#include "framework/data/PackageData.h"

namespace Framework::Data {

void PackageData::Reflect(TypeBuilder<PackageData>& t) {
    t.Name("Framework.Data", "PackageData")
        .Base<GameData>()
        .Constructor<>()
        .Field("Name", &PackageData::Name)
        .Field("VersionMin", &PackageData::VersionMin)
        .Field("VersionMax", &PackageData::VersionMax);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::PackageData)
