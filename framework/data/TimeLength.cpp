/*
 * Converts a length in some unit to seconds, and from there to the tick span that TimeData takes.
 */
#include "framework/data/TimeLength.h"

#include <cmath>

namespace Framework::Data {

float TimeLength::GetTimeInSeconds() const {
    const float l = length();
    switch (unit()) {
        case TimeUnit::SECONDS:
            return l * 1.0f;
        case TimeUnit::MINUTES:
            return l * 60.0f;
        case TimeUnit::HOURS:
            return l * 60.0f * 60.0f;
        case TimeUnit::DAYS:
            return l * 60.0f * 60.0f * 24.0f;
        case TimeUnit::WEEKS:
            return l * 60.0f * 60.0f * 24.0f * 7.0f;
        case TimeUnit::MONTH:
            // A month is a flat 30 days, as in TimeData: 2 months are 5184000 seconds.
            return l * 60.0f * 60.0f * 24.0f * 30.0f;
    }
    // Reached when the unit holds a value outside the cases above; the span is then zero.
    return 0;
}

TimeData::TimeSpan TimeLength::ToTimeSpan() const {
    // Widened to double before scaling, so the ticks are not rounded to float precision: 1.5
    // minutes are 90 seconds, or 900000000 ticks.
    return TimeData::TimeSpan(static_cast<std::int64_t>(std::llround(static_cast<double>(GetTimeInSeconds()) * 1e7)));
}

}  // namespace Framework::Data

namespace Framework::Data {

void TimeLength::Reflect(TypeBuilder<TimeLength>& t) {
    t.Name("Framework.Data", "TimeLength")
        .Base<ProxyWrapper>()
        .TypeAttribute(Any(std::make_shared<ProxyDataAttribute>(ProxyDataType::SaveObject)))
        .Constructor<>()
        .Property("unit", &TimeLength::unit, &TimeLength::set_unit)
        .Property("length", &TimeLength::length, &TimeLength::set_length);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::TimeLength)
