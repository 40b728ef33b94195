/*
 * Picks a test's number by scanning its values in list order, and describes the record to the type
 * registry.
 */
#include "framework/data/ABTestingData.h"

namespace Framework::Data {

float ABTestingData::GetValue(std::int32_t randomGroup) const {
    if (!values || values->empty()) return 0;
    // With ranges 0 to 50 and 50 to 100, group 50 passes the first and matches the second.
    for (const auto& v : *values)
        if (v && v->randomGroup.min <= randomGroup && randomGroup < v->randomGroup.max) return v->numericValue;
    // A null first entry gives 0, even if later ones are set.
    return values->front() ? values->front()->numericValue : 0;
}

}  // namespace Framework::Data

namespace Framework::Data {

void ABTestingData::Reflect(TypeBuilder<ABTestingData>& t) {
    t.Name("Framework.Data", "ABTestingData")
        .Base<GameData>()
        .Constructor<>()
        .Field("randomGroupLayer", &ABTestingData::randomGroupLayer)
        .Method("GetValue", &ABTestingData::GetValue, {"randomGroup"});
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ABTestingData)
