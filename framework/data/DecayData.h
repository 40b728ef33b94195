#pragma once
// Six stored decay coefficients (a value type) and a list of floats that is not stored.

#include <string>
#include <vector>

#include "core/util/Registration.h"

namespace Framework::Data {

struct DecayData {
    float d0 = 0, d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
    std::vector<float> allDecay;

    // d0 to d5 joined by "; ".
    std::string ToString() const;
    bool operator==(const DecayData&) const = default;

    static void Reflect(TypeBuilder<DecayData>& t) {
        t.Name("Framework.Data", "DecayData")
            .ValueType()
            .Field("d0", &DecayData::d0)
            .Field("d1", &DecayData::d1)
            .Field("d2", &DecayData::d2)
            .Field("d3", &DecayData::d3)
            .Field("d4", &DecayData::d4)
            .Field("d5", &DecayData::d5);
    }
};

}  // namespace Framework::Data
