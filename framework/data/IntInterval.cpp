/*
 * Registers the interval with the type model as a value type with both bounds as fields.
 */
#include "framework/data/IntInterval.h"

namespace Framework::Data {

void IntInterval::Reflect(TypeBuilder<IntInterval>& t) {
    t.Name("Framework.Data", "IntInterval").ValueType().Field("min", &IntInterval::min).Field("max", &IntInterval::max);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::IntInterval)
