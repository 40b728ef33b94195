/*
 * Describes the six coefficients to the type registry as a value type; allDecay is not registered,
 * so code working from the registered fields does not see it.
 */
#include "framework/data/DecayData.h"

namespace Framework::Data {

void DecayData::Reflect(TypeBuilder<DecayData>& t) {
    t.Name("Framework.Data", "DecayData")
        .ValueType()
        .Field("d0", &DecayData::d0)
        .Field("d1", &DecayData::d1)
        .Field("d2", &DecayData::d2)
        .Field("d3", &DecayData::d3)
        .Field("d4", &DecayData::d4)
        .Field("d5", &DecayData::d5);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::DecayData)
