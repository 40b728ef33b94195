/*
 * Describes the interval to the type model as a value type whose two bounds are fields reachable
 * by name.
 */
#include "framework/data/FloatInterval.h"

namespace Framework::Data {

void FloatInterval::Reflect(TypeBuilder<FloatInterval>& t) {
    t.Name("Framework.Data", "FloatInterval")
        .ValueType()
        .Field("min", &FloatInterval::min)
        .Field("max", &FloatInterval::max);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::FloatInterval)
