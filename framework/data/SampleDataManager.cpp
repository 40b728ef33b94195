/*
 * Describes the sample manager to the type model and attaches the attribute carrying its data
 * path, which is thus tied to the type.
 */
#include "framework/data/SampleDataManager.h"

namespace Framework::Data {

void SampleDataManager::Reflect(TypeBuilder<SampleDataManager>& t) {
    t.Name("Framework.Data", "SampleDataManager")
        .Base<GameDataManager<SampleData>>()
        .TypeAttribute(Any(std::make_shared<GameDataManagerAttribute>("Data/Game.qrd")))
        .Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::SampleDataManager)
