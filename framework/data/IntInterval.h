#pragma once
// An interval of integers (a value type); text form "min;max".

#include <cstdint>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

struct IntInterval {
    std::int32_t min = 0;
    std::int32_t max = 0;

    IntInterval() = default;
    IntInterval(std::int32_t min, std::int32_t max) : min(min), max(max) {}
    std::string ToString() const;
    bool operator==(const IntInterval&) const = default;

    static void Reflect(TypeBuilder<IntInterval>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::IntInterval)
