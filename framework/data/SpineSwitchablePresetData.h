/*
 * Holds attachments by shared pointer, so several presets can refer to the same one.
 */
#pragma once
// A list of switchable attachments.

#include <memory>
#include <optional>
#include <vector>

#include "framework/data/SpineSwitchableData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class SpineSwitchablePresetData {
public:
    // No list and an empty list are different states, and an entry may be null.
    std::optional<std::vector<std::shared_ptr<SpineSwitchableData>>> switchableList;

    static void Reflect(TypeBuilder<SpineSwitchablePresetData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::SpineSwitchablePresetData)
