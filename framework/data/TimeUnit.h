#pragma once
// The unit of a TimeLength.

#include <cstdint>

#include "core/util/Registration.h"

namespace Framework::Data {

enum class TimeUnit : std::int32_t { SECONDS = 0, MINUTES = 1, HOURS = 2, DAYS = 3, WEEKS = 4, MONTH = 5 };

}  // namespace Framework::Data

template <>
struct Framework::TypeDescription<Framework::Data::TimeUnit> {
    static void Describe(TypeBuilder<Framework::Data::TimeUnit>& t) {
        using E = Framework::Data::TimeUnit;
        t.Name("Framework.Data", "TimeUnit")
            .Value("SECONDS", E::SECONDS)
            .Value("MINUTES", E::MINUTES)
            .Value("HOURS", E::HOURS)
            .Value("DAYS", E::DAYS)
            .Value("WEEKS", E::WEEKS)
            .Value("MONTH", E::MONTH);
    }
};
