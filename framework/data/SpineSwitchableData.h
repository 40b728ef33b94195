#pragma once
// An attachment that can be switched on a skeleton: the slot, the atlas region or animation
// to show in it, an object to attach instead, the bone to follow and a scale factor.

#include <optional>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class SpineSwitchableData {
public:
    std::optional<std::string> switchableSlot;
    std::optional<std::string> switchableRegion;
    std::optional<std::string> switchableAnimation;
    std::optional<std::string> plamod;
    std::optional<std::string> targetBone;
    float rescaleBy = 0;

    // Slot, region, animation and object joined by " / ".
    std::string ToString() const {
        return switchableSlot.value_or("") + " / " + switchableRegion.value_or("") + " / " +
               switchableAnimation.value_or("") + " / " + plamod.value_or("");
    }

    static void Reflect(TypeBuilder<SpineSwitchableData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::SpineSwitchableData)
