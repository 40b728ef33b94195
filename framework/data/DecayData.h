#pragma once
// Six stored decay coefficients (a value type) and a list of floats that is not stored.

#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

struct DecayData {
    float d0 = 0, d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
    std::vector<float> allDecay;

    // d0 to d5 joined by "; ".
    std::string ToString() const;
    bool operator==(const DecayData&) const = default;

    static void Reflect(TypeBuilder<DecayData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::DecayData)
