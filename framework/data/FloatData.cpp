/*
 * Describes the one-float class to the type model with a default constructor and its field.
 */
#include "framework/data/FloatData.h"

namespace Framework::Data {

void FloatData::Reflect(TypeBuilder<FloatData>& t) {
    t.Name("Framework.Data", "FloatData").Constructor<>().Field("value", &FloatData::value);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::FloatData)
