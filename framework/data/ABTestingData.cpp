#include "framework/data/ABTestingData.h"

namespace Framework::Data {

float ABTestingData::GetValue(std::int32_t randomGroup) const {
    if (!values || values->empty()) return 0;
    for (const auto& v : *values)
        if (v && v->randomGroup.min <= randomGroup && randomGroup < v->randomGroup.max) return v->numericValue;
    return values->front() ? values->front()->numericValue : 0;
}

}  // namespace Framework::Data
