#pragma once
// A date or a duration: with Config DATE the fields name a date and time, with DURATION a
// span from now of Year*365 + Month*30 + Day days and the hours, minutes and seconds.

#include <chrono>
#include <cstdint>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "platform/base/DateTime.h"

namespace Framework::Data {

class TimeData {
public:
    enum class TimeType : std::int32_t { DURATION = 0, DATE = 1 };
    // Ticks of 100 ns, as dates count them.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

    TimeType Config = TimeType::DURATION;
    std::int32_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    // Carried by files; read by nothing here.
    bool convertToUTC = false;

    TimeData() = default;
    // Day, Hour, Minute and Second from the span's whole days and its parts; Year, Month and
    // Config stay 0.
    explicit TimeData(TimeSpan span);

    // DURATION: now (local) plus the span; DATE: the date itself (no time-zone kind); any
    // other Config: now. A date or span that cannot be built is logged and gives now.
    Base::DateTime GetTargetDate() const;

    static void Reflect(TypeBuilder<TimeData>& t);
};

}  // namespace Framework::Data

template <>
struct Framework::TypeDescription<Framework::Data::TimeData::TimeType> {
    static void Describe(TypeBuilder<Framework::Data::TimeData::TimeType>& t) {
        using E = Framework::Data::TimeData::TimeType;
        t.Name("Framework.Data", "TimeType").template NestedIn<Framework::Data::TimeData>().Value("DURATION", E::DURATION).Value("DATE", E::DATE);
    }
};

CELLBLOCK_EXTERN_TYPE(::Framework::Data::TimeData)
