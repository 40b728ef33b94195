/*
 * Wraps a signed 32-bit value, zero by default, as a type the type model can describe.
 */
#pragma once
// One integer.

#include <cstdint>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class IntData {
public:
    std::int32_t value = 0;

    static void Reflect(TypeBuilder<IntData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::IntData)
