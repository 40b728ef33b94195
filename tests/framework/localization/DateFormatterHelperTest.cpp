// Duration, time-ago and time-left texts through the text tables, and the date computations.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/app/TrustedClock.h"
#include "framework/data/TimeLength.h"
#include "framework/localization/DateFormatterHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Exception.h"

using Base::DateTime;
using Base::DateTimeKind;
using Framework::TrustedClock;
using Framework::Data::TimeUnit;
using Framework::Localization::DateFormatterHelper;
using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;

namespace {

// Pins the texts and dates that DateFormatterHelper produces, with a small English text table and
// a device clock that stands still. Durations are built from the short unit keys, and the time-ago
// and time-left texts wrap such pieces in "Time.Ago" and "Time.Left". The helper's inputs are
// shared singletons, so the fixture writes the table, the trusted clock's offsets and the clock
// source before each test, and a test may shift an offset without putting it back. The later tests
// cover date arithmetic, which needs no texts.
constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = DateTime::kTicksPerDay;

DateFormatterHelper::TimeSpan Span(std::int64_t ticks) { return DateFormatterHelper::TimeSpan(ticks); }

class DateFormatterHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is shared by the whole process, so the prefix, language and table that
        // another test left behind are overwritten here.
        auto* l10n = LocalizationManager::Instance();
        l10n->projectPrefix.clear();
        l10n->SetLanguage(Language::ENGLISH);
        // "Time.ShortWeek" and "Time.LongDays" are left out on purpose: the test of missing keys
        // expects them to come back as their own names, and adding them here would break it.
        l10n->SetTable(Language::ENGLISH, {{"Time.ShortSecond", "{0}s"},
                                           {"Time.ShortMinute", "{0}m"},
                                           {"Time.ShortHour", "{0}h"},
                                           {"Time.ShortDay", "{0}d"},
                                           {"Time.LongSecond", "{0} second"},
                                           {"Time.LongSeconds", "{0} seconds"},
                                           {"Time.LongHour", "{0} hour"},
                                           {"Time.LongHours", "{0} hours"},
                                           {"Time.LongMonth", "{0} month"},
                                           {"Time.LongMonths", "{0} months"},
                                           {"Time.JustNow", "just now"},
                                           {"Time.Ago", "{0} ago"},
                                           {"Time.Left", "{0} left"},
                                           {"Common.Ready", "Ready"}});
        // The device clock at 2024-07-01 12:30:20 UTC.
        Base::Clock::SetSource([this] { return deviceUnixMs; });
        // With no online offset and a local offset of 0, the trusted time starts equal to the
        // device time. The offset is in seconds and is how far the device runs ahead, so a test
        // that sets 3600 gets a trusted time one hour earlier.
        auto* clock = TrustedClock::Instance();
        clock->onlineTimeOffset.reset();
        clock->localTimeOffset = 0;
    }
    // The clock source captures this fixture and reads its member, so it has to be removed before
    // the fixture is destroyed at the end of the test.
    void TearDown() override { Base::Clock::ResetSource(); }

    // The clock source returns a fixed value, so two calls in one test count from the same instant
    // and the expected texts do not depend on how long the test runs.
    static DateTime DeviceUtc(std::int64_t plusTicks) { return Base::Clock::UtcNow().AddTicks(plusTicks); }

    std::int64_t deviceUnixMs = DateTime(2024, 7, 1, 12, 30, 20, 0, DateTimeKind::Utc).ToUnixMs();
};

// Parts that are zero or negative are left out together with their space, so no parts at all give
// the empty text. Seconds are dropped from ten hours on, and also as soon as there is a day, even
// with 0 hours.
TEST_F(DateFormatterHelperTest, DurationsShowSecondsOnlyUnderTenHoursWithoutDays) {
    struct Case {
        std::int64_t d, h, m, s;
        const char* expected;
    };
    // The pair 10h and 9h with 30 seconds stands on both sides of the limit: "10h" loses the
    // seconds, "9h 30s" keeps them. In the last case the -1 hours vanish and the 3 seconds stay.
    for (const Case c : {Case{0, 0, 0, 0, ""}, Case{0, 10, 0, 30, "10h"}, Case{0, 9, 0, 30, "9h 30s"},
                         Case{1, 0, 1, 5, "1d 1m"}, Case{0, 0, 4, 0, "4m"}, Case{0, -1, 0, 3, "3s"}})
        EXPECT_EQ(DateFormatterHelper::FormatDuration(c.d, c.h, c.m, c.s), c.expected) << c.expected;
}

TEST_F(DateFormatterHelperTest, DurationsInMinutesSplitIntoDaysHoursAndMinutesWithoutSeconds) {
    struct Case {
        std::int64_t minutes;
        const char* expected;
    };
    // 3 * 1440 + 125 minutes is three days and 125 minutes, which is 2 hours and 5 minutes: "3d 2h
    // 5m". A negative count gives the empty text, as 0 does.
    for (const Case c : {Case{1441, "1d 1m"}, Case{1500, "1d 1h"}, Case{59, "59m"}, Case{3 * 1440 + 125, "3d 2h 5m"},
                         Case{0, ""}, Case{-90, ""}})
        EXPECT_EQ(DateFormatterHelper::FormatDuration(c.minutes), c.expected) << c.minutes;
}

TEST_F(DateFormatterHelperTest, DurationsInSecondsFoldDaysIntoHours) {
    struct Case {
        double seconds;
        const char* expected;
    };
    // 86400 + 3600 + 61 seconds is 25 hours, 1 minute and 1 second; the hours are past the limit
    // of ten, so the second is not shown. Fractions are cut, not rounded: 59.9 is "59s".
    for (const Case c : {Case{3725, "1h 2m 5s"}, Case{86400 + 3600 + 61, "25h 1m"}, Case{59.9, "59s"},
                         Case{2 * 86400, "48h"}, Case{0, ""}, Case{-30, ""}})
        EXPECT_EQ(DateFormatterHelper::FormatDurationInSeconds(c.seconds), c.expected) << c.seconds;
}

// Two different failures are told apart here. A unit outside the enumeration has no key and gives
// the empty text, while a unit whose key is not in the table gives the key itself. The length 3
// picks the plural key, hence "Time.LongDays".
TEST_F(DateFormatterHelperTest, AUnitWithoutAKeyGivesTheEmptyTextAndAMissingKeyComesBackAsIs) {
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(std::int64_t{3}, static_cast<TimeUnit>(9)), "");
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(std::int64_t{3}, TimeUnit::WEEKS), "Time.ShortWeek");
    EXPECT_EQ(DateFormatterHelper::GetLongLocalized(3, static_cast<TimeUnit>(-1)), "");
    EXPECT_EQ(DateFormatterHelper::GetLongLocalized(3, TimeUnit::DAYS), "Time.LongDays");
}

// The lengths arrive as float, int, 64-bit integer, text and TimeLength. A float is written in its
// short form, 0.1 and not the longer digits of its binary value, and -8000000000 would not fit in
// 32 bits. Text is inserted without being parsed, so "many" is accepted.
TEST_F(DateFormatterHelperTest, ShortTextsWriteEveryKindOfLengthInTheInvariantCulture) {
    Framework::Data::TimeLength length;
    length.set_length(2.5f);
    length.set_unit(TimeUnit::HOURS);
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(length), "2.5h");
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(0.1f, TimeUnit::MINUTES), "0.1m");
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(7, TimeUnit::DAYS), "7d");
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(std::int64_t{-8000000000}, TimeUnit::SECONDS), "-8000000000s");
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized("many", TimeUnit::SECONDS), "manys");
}

// The length is truncated toward zero just to choose between the singular and plural key; the text
// still shows the full value. So 1.9 counts as 1 and gives "1.9 hour", -0.5 counts as 0, but -1 is
// neither 0 nor 1 and takes the plural.
TEST_F(DateFormatterHelperTest, LongTextsAreSingularWhenTheTruncatedLengthIsZeroOrOne) {
    struct Case {
        float length;
        const char* expected;
    };
    // 1e30 is far beyond the integer range, so the choice of key has to cope with a value that no
    // integer type here can hold.
    for (const Case c : {Case{1, "1 hour"}, Case{0.5f, "0.5 hour"}, Case{1.9f, "1.9 hour"}, Case{0, "0 hour"},
                         Case{-0.5f, "-0.5 hour"}, Case{2, "2 hours"}, Case{-1, "-1 hours"}, Case{1e30f, "1E+30 hours"}})
        EXPECT_EQ(DateFormatterHelper::GetLongLocalized(c.length, TimeUnit::HOURS), c.expected) << c.length;

    Framework::Data::TimeLength months;
    months.set_length(1);
    months.set_unit(TimeUnit::MONTH);
    EXPECT_EQ(DateFormatterHelper::GetLongLocalized(months), "1 month");
    EXPECT_EQ(DateFormatterHelper::GetLongLocalized(12, TimeUnit::MONTH), "12 months");
    // Unlike the short form, the long form has to read the text as a number to choose its key:
    // "1.5" truncates to 1 and is singular. Text that is no number therefore throws.
    EXPECT_EQ(DateFormatterHelper::GetLongLocalized("1.5", TimeUnit::SECONDS), "1.5 second");
    EXPECT_EQ(DateFormatterHelper::GetLongLocalized("30", TimeUnit::SECONDS), "30 seconds");
    EXPECT_THROW(DateFormatterHelper::GetLongLocalized("soon", TimeUnit::SECONDS), Base::FormatException);
}

// With whole days left, the text shows days and hours inside "Time.Left" and drops the minutes.
// Below a day it is a plain duration without "left", with one added to the seconds part.
TEST_F(DateFormatterHelperTest, TimeLeftShowsDaysAndHoursInsideLeftOrTheRestWithTheSecondsRoundedUp) {
    struct Case {
        std::int64_t ticks;
        const char* expected;
    };
    // The added second is not carried over: 59 seconds become 60, giving "3h 60s". For minus one
    // second the sum is 0, which leaves nothing to write, and the empty duration turns into
    // "Ready".
    for (const Case c : {Case{2 * kDay + 3 * kHour + 4 * kMinute, "2d 3h left"}, Case{kDay, "1d left"},
                         Case{4 * kMinute + 10 * kSecond, "4m 11s"}, Case{3 * kHour + 59 * kSecond + 999, "3h 60s"},
                         Case{0, "1s"}, Case{-1 * kSecond, "Ready"}, Case{-2 * kHour, "1s"},
                         Case{-2 * kDay, "Ready"}})
        EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(Span(c.ticks)), c.expected) << c.ticks;
}

// The end date comes first and the start date second; leaving out the scale gives the same text as
// 1. Sixty days are 5,184,000,000 milliseconds, and even the scaled half of 2,592,000,000 is above
// the signed 32-bit limit of 2,147,483,647.
TEST_F(DateFormatterHelperTest, TimeLeftBetweenTwoDatesScalesTheirSpanInWholeMilliseconds) {
    const DateTime start(2024, 7, 1, 12, 0, 0);
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(start.AddTicks(90 * kMinute), start), "1h 30m 1s");
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(start.AddTicks(90 * kMinute), start, 1.0f), "1h 30m 1s");
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(start.AddTicks(90 * kMinute), start, 0.5f), "45m 1s");
    // Minus 65 seconds splits into -1 minute and -5 seconds; the added second makes that -4, both
    // parts stay negative and are left out, so the result is "Ready".
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(start.AddTicks(-kMinute - 5 * kSecond), start), "Ready");
    // 1999 ms at half speed is 999.5 ms, cut to 999 ms: no whole second.
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(start.AddTicks(1999 * 10000), start, 0.5f), "1s");
    // Long spans are not cut to 32 bits of milliseconds.
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(start.AddTicks(60 * kDay), start, 0.5f), "30d left");
}

TEST_F(DateFormatterHelperTest, TimeLeftToAnEndDateAloneMeasuresFromTheTrustedClock) {
    // The device runs an hour ahead of the trusted time.
    TrustedClock::Instance()->localTimeOffset = 3600;
    const DateTime trustedUtc = TrustedClock::Instance()->NowUtc();
    const DateTime trustedLocal = TrustedClock::Instance()->Now();
    // Checks the setup itself: if the offset did not move the trusted time back by an hour, the
    // texts below would prove nothing.
    EXPECT_EQ(trustedUtc, DeviceUtc(-kHour));

    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(trustedUtc.AddTicks(2 * kHour + 3 * kMinute)), "2h 3m 1s");
    // The end date is given once in UTC and once in local time, and both must give the same text,
    // so the date's kind decides which form of the trusted time it is measured against.
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(trustedLocal.AddTicks(2 * kHour + 3 * kMinute)), "2h 3m 1s");
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(trustedUtc.AddTicks(2 * kHour), 0.5f), "1h 1s");
    // One minute before the device time is 59 minutes after the trusted time. Measured on the
    // device clock this date would already be past.
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(DeviceUtc(-kMinute)), "59m 1s");
    EXPECT_EQ(DateFormatterHelper::GetFormatedTimeLeft(trustedUtc.AddTicks(-30 * kSecond)), "Ready");
}

// Seconds are ignored on both sides, so the minutes counted are the minute boundaries passed. From
// 12:30:20, 15 seconds back is 12:30:05 in the same minute, "just now", while 25 seconds back is
// 12:29:55 and already "1m ago". Future times also give "just now".
TEST_F(DateFormatterHelperTest, TimeAgoCountsWholeMinutesOnTheDeviceClock) {
    // The device clock stands 20 seconds into its minute; the trusted clock is not used.
    TrustedClock::Instance()->localTimeOffset = 86400 * 5;
    struct Case {
        std::int64_t ago;
        const char* expected;
    };
    // Hours and minutes are joined by a space even when the minutes are an empty text, hence the
    // two spaces in "3h  ago". From one day on, just the days are shown.
    for (const Case c : {Case{15 * kSecond, "just now"}, Case{25 * kSecond, "1m ago"},
                         Case{2 * kDay + 5 * kHour, "2d ago"}, Case{kDay, "1d ago"},
                         Case{3 * kHour + 10 * kMinute, "3h 10m ago"}, Case{3 * kHour, "3h  ago"},
                         Case{-10 * kMinute, "just now"}})
        EXPECT_EQ(DateFormatterHelper::FormatTimeAgo(DeviceUtc(-c.ago)), c.expected) << c.ago;
    // The time is read as UTC whatever its kind.
    const DateTime asLocal(DeviceUtc(-kHour).Ticks(), DateTimeKind::Local);
    EXPECT_EQ(DateFormatterHelper::FormatTimeAgo(asLocal), "1h  ago");
}

// Weekdays count from 0 for Sunday to 6 for Saturday, and 7 throws. The date may itself be the
// answer, as 29 February 2024 is a Thursday, and its time of day is dropped.
TEST_F(DateFormatterHelperTest, TheLastWeekdayOfAMonthIsFoundAtMidnight) {
    struct Case {
        DateTime date;
        int dayOfWeek;
        DateTime expected;
    };
    // The last two rows sit at the ends of the calendar. In December 9999 the search must not step
    // into the next month, because no such date exists.
    for (const Case& c : {Case{DateTime(2024, 3, 10, 15, 30, 0, 0, DateTimeKind::Utc), 0, DateTime(2024, 3, 31)},
                          Case{DateTime(2024, 2, 5), 5, DateTime(2024, 2, 23)},
                          Case{DateTime(2024, 2, 29, 13, 0, 0), 4, DateTime(2024, 2, 29)},
                          Case{DateTime(1, 1, 1), 4, DateTime(1, 1, 25)},
                          Case{DateTime(9999, 12, 31, 23, 59, 59), 6, DateTime(9999, 12, 25)}}) {
        const DateTime found = DateFormatterHelper::GetLastDayOfTheMonth(c.date, c.dayOfWeek);
        EXPECT_EQ(found, c.expected) << c.expected.ToString();
        EXPECT_EQ(found.Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_THROW(DateFormatterHelper::GetLastDayOfTheMonth(DateTime(2024, 2, 5), 7), Base::ArgumentOutOfRangeException);
}

// 2024 is a leap year, so two days after 28 February is 1 March, and 366 days before 1 January
// 2024 is 31 December 2022. A result past the last calendar day throws.
TEST_F(DateFormatterHelperTest, AddingDaysKeepsTheTimeAndDropsTheKind) {
    const DateTime moved = DateFormatterHelper::AddDays(DateTime(2024, 2, 28, 18, 5, 0, 0, DateTimeKind::Utc), 2);
    EXPECT_EQ(moved, DateTime(2024, 3, 1, 18, 5, 0));
    EXPECT_EQ(moved.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateFormatterHelper::AddDays(DateTime(2024, 1, 1), -366), DateTime(2022, 12, 31));
    EXPECT_THROW(DateFormatterHelper::AddDays(DateTime(9999, 12, 31), 1), Base::ArgumentOutOfRangeException);
}

// One day and 1.5 seconds after the epoch is 86400 + 1.5 = 86401.5. Dates before the epoch give
// negative seconds.
TEST_F(DateFormatterHelperTest, UnixSecondsKeepFractionsAndTakeUnspecifiedDatesAsLocal) {
    const DateTime utc(1970, 1, 2, 0, 0, 1, 500, DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ(DateFormatterHelper::ToUnixTimeSeconds(utc), 86401.5);
    const DateTime local = utc.ToLocalTime();
    EXPECT_DOUBLE_EQ(DateFormatterHelper::ToUnixTimeSeconds(local), 86401.5);
    // Building the date from ticks alone drops its kind but keeps the local wall time, so it has
    // to be converted like a local date to reach the same instant.
    EXPECT_DOUBLE_EQ(DateFormatterHelper::ToUnixTimeSeconds(DateTime(local.Ticks())), 86401.5);
    EXPECT_DOUBLE_EQ(DateFormatterHelper::ToUnixTimeSeconds(DateTime(1969, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc)), -1);
}

}  // namespace
