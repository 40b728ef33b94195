/*
 * Registers the integer record with the type model, with its default constructor and field.
 */
#include "framework/data/IntData.h"

namespace Framework::Data {

void IntData::Reflect(TypeBuilder<IntData>& t) {
    t.Name("Framework.Data", "IntData").Constructor<>().Field("value", &IntData::value);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::IntData)
