#pragma once
// An interval of floats (a value type); text form "min;max".

#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

struct FloatInterval {
    float min = 0;
    float max = 0;

    FloatInterval() = default;
    FloatInterval(float min, float max) : min(min), max(max) {}
    std::string ToString() const;
    bool operator==(const FloatInterval&) const = default;

    static void Reflect(TypeBuilder<FloatInterval>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::FloatInterval)
