#include "framework/data/PackageGroup.h"

namespace Framework::Data {

void PackageGroup::Reflect(TypeBuilder<PackageGroup>& t) {
    t.Name("Framework.Data", "PackageGroup").Base<GameData>().Constructor<>().Field("Name", &PackageGroup::Name);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::PackageGroup)
