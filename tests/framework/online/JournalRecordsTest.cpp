// The query of the next time window.

#include "framework/online/JournalRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace Framework::Online;
using Base::DateTime;

TEST(JournalQuery, TheNextTimespanMovesOnWhenAscendingAndBackOtherwise) {
    const DateTime s(2024, 7, 1, 12, 0, 0, 0, Base::DateTimeKind::Utc);
    const DateTime e = s.AddSeconds(600);
    const TimeSpan hour = std::chrono::hours(1);
    struct Case {
        std::optional<DateTime> start, end;
        bool ascending;
        std::optional<DateTime> nextStart, nextEnd;
    };
    const Case cases[] = {
        {s, e, true, e, e.AddSeconds(3600)},
        {s, std::nullopt, true, std::nullopt, std::nullopt},
        {s, e, false, s.AddSeconds(-3600), s},
        {std::nullopt, e, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ascending);
        const JournalQuery query{"j", "Text", c.start, c.end, c.ascending};
        const JournalQuery next = query.MakeQueryForNextTimespan(hour);
        EXPECT_EQ(next.JournalId, "j");
        EXPECT_EQ(next.Kind, "Text");
        EXPECT_EQ(next.StartTime, c.nextStart);
        EXPECT_EQ(next.EndTime, c.nextEnd);
        EXPECT_FALSE(next.Ascending);
    }
}

}  // namespace
