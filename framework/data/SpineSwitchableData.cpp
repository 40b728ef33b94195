/*
 * Describes a switchable attachment to the type model. Unlike the record types built on GameData,
 * it registers no base.
 */
#include "framework/data/SpineSwitchableData.h"

namespace Framework::Data {

void SpineSwitchableData::Reflect(TypeBuilder<SpineSwitchableData>& t) {
    // The field names keep the lower-case first letter of the members; a lookup that matches case
    // exactly must use the same spelling.
    t.Name("Framework.Data", "SpineSwitchableData")
        .Constructor<>()
        .Field("switchableSlot", &SpineSwitchableData::switchableSlot)
        .Field("switchableRegion", &SpineSwitchableData::switchableRegion)
        .Field("switchableAnimation", &SpineSwitchableData::switchableAnimation)
        .Field("plamod", &SpineSwitchableData::plamod)
        .Field("targetBone", &SpineSwitchableData::targetBone)
        .Field("rescaleBy", &SpineSwitchableData::rescaleBy);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::SpineSwitchableData)
