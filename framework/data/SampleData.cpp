/*
 * Describes the sample record to the type model as a GameData, so that code can create one and
 * reach its fields by name.
 */
#include "framework/data/SampleData.h"

namespace Framework::Data {

void SampleData::Reflect(TypeBuilder<SampleData>& t) {
    t.Name("Framework.Data", "SampleData")
        .Base<GameData>()
        .Constructor<>()
        .Field("Name", &SampleData::Name)
        .Field("Path", &SampleData::Path)
        .Field("ExpirationDate", &SampleData::ExpirationDate);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::SampleData)
