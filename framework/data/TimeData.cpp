/*
 * Breaks a span into calendar-like fields and turns such fields into a date. GetTargetDate reads
 * the clock once, then either adds the fields to that moment or takes them as a date, as Config
 * says; a failure falls back to the same moment.
 */
#include "framework/data/TimeData.h"

#include <stdexcept>

#include "core/Log.h"
#include "platform/base/Clock.h"

namespace Framework::Data {

TimeData::TimeData(TimeSpan span) {
    using namespace std::chrono;
    // The casts cut toward zero and drop fractions of a second: 90061 seconds become 1 day, 1
    // hour, 1 minute and 1 second, while -90 seconds become Minute -1 and Second -30.
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(span);
    Day = static_cast<std::int32_t>(days.count());
    Hour = static_cast<std::int32_t>(duration_cast<hours>(span).count() % 24);
    Minute = static_cast<std::int32_t>(duration_cast<minutes>(span).count() % 60);
    Second = static_cast<std::int32_t>(duration_cast<seconds>(span).count() % 60);
}

Base::DateTime TimeData::GetTargetDate() const {
    const Base::DateTime now = Base::Clock::Now();
    try {
        switch (Config) {
            case TimeType::DURATION: {
                // Years and months have fixed lengths here: 1 year, 2 months and 3 days are 365 +
                // 60 + 3 = 428 days. Widening comes before the multiplication, which could
                // overflow 32 bits.
                const std::int64_t days = static_cast<std::int64_t>(Year) * 365 + static_cast<std::int64_t>(Month) * 30 + Day;
                const std::int64_t seconds = static_cast<std::int64_t>(Hour) * 3600 + static_cast<std::int64_t>(Minute) * 60 + Second;
                // A span beyond the tick range is out of range before it is added.
                const std::int64_t limit = Base::DateTime::kMaxTicks / Base::DateTime::kTicksPerSecond;
                // Days are checked before being multiplied into seconds. The exception is caught
                // below, so the caller receives now.
                if (days > limit / 86400 || days < -limit / 86400)
                    throw Base::ArgumentOutOfRangeException("value", "The time span is out of range.");
                const std::int64_t total = days * 86400 + seconds;
                return now.AddTicks(total * Base::DateTime::kTicksPerSecond);
            }
            case TimeType::DATE:
                return Base::DateTime(Year, Month, Day, Hour, Minute, Second);
            default:
                return now;
        }
    } catch (const std::exception& e) {
        // Callers cannot tell this fallback from a real result; the log is the one sign of it.
        Log::Exception(e);
        return now;
    }
}

void TimeData::Reflect(TypeBuilder<TimeData>& t) {
    t.Name("Framework.Data", "TimeData")
        .Constructor<>()
        .Field("Config", &TimeData::Config)
        .Field("Year", &TimeData::Year)
        .Field("Month", &TimeData::Month)
        .Field("Day", &TimeData::Day)
        .Field("Hour", &TimeData::Hour)
        .Field("Minute", &TimeData::Minute)
        .Field("Second", &TimeData::Second)
        .Field("convertToUTC", &TimeData::convertToUTC);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::TimeData)
