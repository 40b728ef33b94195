#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "tests/platform/base/TestCultures.h"

using namespace Base;

namespace {

const Culture& Inv() { return Culture::Invariant(); }

// Runs a test in Central European time (UTC+1, summer UTC+2) and restores the zone after.
class InCentralEurope : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) _saved = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (_saved) setenv("TZ", _saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _saved;
};

}  // namespace

TEST(DateTimeTest, FieldsOfADate) {
    const DateTime d(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 5);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);  // a Monday
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::kMaxTicks - 9999);
    EXPECT_EQ(DateTime(DateTime::kMaxTicks).Year(), 9999);
}

TEST(DateTimeTest, UnrepresentableValuesAreRefused) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(std::int64_t{-1}), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::kMaxTicks).AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().AddMilliseconds(-1), ArgumentOutOfRangeException);
}

TEST(DateTimeTest, AddTicksRefusesTheMostNegativeCount) {
    try {
        (void)DateTime(DateTime::kMaxTicks).AddTicks(std::numeric_limits<std::int64_t>::min());
        FAIL() << "no exception";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), "The added or subtracted value results in an un-representable DateTime.");
    }
    EXPECT_THROW(DateTime().AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime(5).AddTicks(-5).Ticks(), 0);
}

TEST(DateTimeTest, ArithmeticAndComparison) {
    const DateTime d(2024, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    EXPECT_EQ(d.AddMilliseconds(500), DateTime(2025, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(d.AddSeconds(1.5).ToString("o", Inv()), "2025-01-01T00:00:01.0000000Z");
    EXPECT_EQ(d.AddTicks(1).Kind(), DateTimeKind::Utc);
    EXPECT_LT(d, d.AddTicks(1));
    EXPECT_EQ(DateTime(d.Ticks(), DateTimeKind::Local), d);  // kinds are not compared
}

TEST(DateTimeTest, UnixMilliseconds) {
    EXPECT_EQ(DateTime::FromUnixMs(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixMs(0).Kind(), DateTimeKind::Utc);
    const DateTime t = DateTime::FromUnixMs(1719837005123);
    EXPECT_EQ(t.ToString("o", Inv()), "2024-07-01T12:30:05.1230000Z");
    EXPECT_EQ(t.ToUnixMs(), 1719837005123);
    EXPECT_EQ(DateTime::FromUnixMs(-1).ToString("yyyy-MM-dd HH:mm:ss.fff", Inv()), "1969-12-31 23:59:59.999");
    EXPECT_EQ(DateTime(DateTime::kUnixEpochTicks - 1, DateTimeKind::Utc).ToUnixMs(), -1);  // floored
}

TEST(DateTimeTest, TextForms) {
    const DateTime t(2024, 7, 1, 12, 30, 5, 500, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* expected;
    };
    for (const Case& c : {Case{"", "07/01/2024 12:30:05"}, Case{"G", "07/01/2024 12:30:05"}, Case{"d", "07/01/2024"},
                          Case{"T", "12:30:05"}, Case{"s", "2024-07-01T12:30:05"}, Case{"u", "2024-07-01 12:30:05Z"},
                          Case{"dddd, dd MMMM yyyy hh:mm tt", "Monday, 01 July 2024 12:30 PM"},
                          Case{"ddd d MMM yy, h:m:s", "Mon 1 Jul 24, 12:30:5"}, Case{"HH:mm:ss.fff", "12:30:05.500"},
                          Case{"ss.FFF", "05.5"}, Case{"'Day' d \\a\\t H", "Day 1 at 12"}, Case{"%d", "1"},
                          Case{"yyyyMMddTHHmmssK", "20240701T123005Z"}}) {
        EXPECT_EQ(t.ToString(c.format, Inv()), c.expected) << c.format;
    }
    EXPECT_EQ(DateTime(2024, 7, 1, 9, 0, 0).ToString("h tt ss.FFF|K", Inv()), "9 AM 00|");
    EXPECT_EQ(t.ToString("G", Testing::CommaCulture()), "01.07.2024 12:30:05");
    EXPECT_EQ(FormatWith(Testing::CommaCulture(), "({0}) ({0:yyyy})", {t}), "(01.07.2024 12:30:05) (2024)");
    EXPECT_THROW(t.ToString("x", Inv()), FormatException);
    EXPECT_THROW(t.ToString("'open", Inv()), FormatException);
    {
        CurrentCultureScope scope(Testing::CommaCulture());
        EXPECT_EQ(t.ToString(), "01.07.2024 12:30:05");
    }
}

TEST_F(InCentralEurope, LocalTimeFollowsTheZone) {
    const DateTime summer(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime winter(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 14);
    EXPECT_EQ(summer.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(winter.ToLocalTime().Hour(), 13);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToLocalTime().ToUnixMs(), summer.ToUnixMs());
    EXPECT_EQ(summer.ToLocalTime().ToString("HH:mm zzz|K", Inv()), "14:00 +02:00|+02:00");
    // Unspecified values are taken as local time.
    EXPECT_EQ(DateTime(2024, 7, 1, 14, 0, 0).ToUniversalTime(), summer);
}

TEST(ClockTest, FollowsAnInjectedSource) {
    Clock::SetSource([] { return std::int64_t{1719837005123}; });
    EXPECT_EQ(Clock::UtcNowMs(), 1719837005123);
    EXPECT_EQ(Clock::UtcNow().ToString("o", Inv()), "2024-07-01T12:30:05.1230000Z");
    EXPECT_EQ(Clock::Now().ToUnixMs(), 1719837005123);
    EXPECT_EQ(Clock::TickCountMs(), 1719837005123);
    Clock::ResetSource();
}

TEST(ClockTest, RealClocksAgree) {
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_LT(std::llabs(Clock::Now().ToUnixMs() - Clock::UtcNowMs()), 60000);
    const std::int64_t first = Clock::TickCountMs();
    EXPECT_GE(Clock::TickCountMs(), first);
}
