/*
 * Registers the preset with the type model by name and default constructor, so it can be created
 * there.
 */
#include "framework/data/SpineSwitchablePresetData.h"

namespace Framework::Data {

void SpineSwitchablePresetData::Reflect(TypeBuilder<SpineSwitchablePresetData>& t) {
    t.Name("Framework.Data", "SpineSwitchablePresetData").Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::SpineSwitchablePresetData)
