/*
 * Describes the manager to the type registry: its base is the manager template over ABTestingData,
 * and an attribute carries the data file's path.
 */
#include "framework/data/ABTestingDataManager.h"

namespace Framework::Data {

void ABTestingDataManager::Reflect(TypeBuilder<ABTestingDataManager>& t) {
    t.Name("Framework.Data", "ABTestingDataManager")
        .Base<GameDataManager<ABTestingData>>()
        .TypeAttribute(Any(std::make_shared<GameDataManagerAttribute>("Data/ABTestingData.qrd")))
        .Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ABTestingDataManager)
