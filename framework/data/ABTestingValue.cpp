/*
 * Describes one test value to the type registry by its four fields; it has no record base, as
 * values live inside an ABTestingData.
 */
#include "framework/data/ABTestingValue.h"

namespace Framework::Data {

void ABTestingValue::Reflect(TypeBuilder<ABTestingValue>& t) {
    t.Name("Framework.Data", "ABTestingValue")
        .Constructor<>()
        .Field("randomGroup", &ABTestingValue::randomGroup)
        .Field("numericValue", &ABTestingValue::numericValue)
        .Field("stringValue", &ABTestingValue::stringValue)
        .Field("isControlGroup", &ABTestingValue::isControlGroup);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ABTestingValue)
