/*
 * Describes the sound manager to the type model, with its data path held in an attribute on the
 * type itself.
 */
#include "framework/data/SoundDataManager.h"

namespace Framework::Data {

void SoundDataManager::Reflect(TypeBuilder<SoundDataManager>& t) {
    t.Name("Framework.Data", "SoundDataManager")
        .Base<GameDataManager<SoundData>>()
        .TypeAttribute(Any(std::make_shared<GameDataManagerAttribute>("Data/Sounds.qrd")))
        .Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::SoundDataManager)
