/*
 * Describes the sound record to the type model as a GameData, under names that must match those
 * used by whoever looks the fields up.
 */
#include "framework/data/SoundData.h"

namespace Framework::Data {

void SoundData::Reflect(TypeBuilder<SoundData>& t) {
    t.Name("Framework.Data", "SoundData")
        .Base<GameData>()
        .Constructor<>()
        .Field("WwiseName", &SoundData::WwiseName)
        .Field("SwitchGroup", &SoundData::SwitchGroup)
        .Field("Switch", &SoundData::Switch)
        .Field("SoundPath", &SoundData::SoundPath);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::SoundData)
