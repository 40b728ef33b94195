/*
 * Holds a single float that starts at 0, together with the declaration of its type description.
 */
#pragma once
// One float.

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class FloatData {
public:
    float value = 0;

    static void Reflect(TypeBuilder<FloatData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::FloatData)
