/*
 * Checks the value records on their own: text forms, unit and date arithmetic, and the choice of
 * an A/B group. Parse and ToString share one text format, parts separated by semicolons. The date
 * test replaces the shared clock source so that results relative to now are exact, and must put it
 * back.
 */
#include <gtest/gtest.h>

#include "framework/data/ABTestingData.h"
#include "framework/data/Color3Data.h"
#include "framework/data/Color4Data.h"
#include "framework/data/DataModule.h"
#include "framework/data/DecayData.h"
#include "framework/data/FloatInterval.h"
#include "framework/data/IntInterval.h"
#include "framework/data/SoundData.h"
#include "framework/data/TimeData.h"
#include "framework/data/TimeLength.h"
#include "framework/data/Vector2Data.h"
#include "framework/data/Vector3Data.h"
#include "platform/base/Clock.h"

using namespace Framework::Data;

TEST(ValueRecords, TextFormsUseTheInvariantCultureAndParseBack) {
    Color3Data c;
    c.Parse("10; 20; 30");
    EXPECT_EQ(c.R, 10);
    EXPECT_EQ(c.G, 20);
    EXPECT_EQ(c.B, 30);
    EXPECT_EQ(c.ToString(), "10; 20; 30");
    EXPECT_EQ(Color4Data(255, 128, 0).ToString(), "255; 128; 0; 255");
    EXPECT_EQ(Color4Data().A, 255);
    EXPECT_EQ(Vector2Data(1.5f, -2).ToString(), "1.5; -2");
    Vector3Data v;
    // Parse takes parts with or without a space after the semicolon, while ToString of a vector
    // writes one. The intervals below write none.
    v.Parse("1.25;2; -3");
    EXPECT_EQ(v.ToString(), "1.25; 2; -3");
    EXPECT_EQ(IntInterval(3, 7).ToString(), "3;7");
    EXPECT_EQ(FloatInterval(0.5f, 2).ToString(), "0.5;2");
    EXPECT_EQ((DecayData{1, 2, 3, 4, 5, 6.5f, {}}).ToString(), "1; 2; 3; 4; 5; 6.5");
}

TEST(ValueRecords, ParseFailsOnTooFewPartsOrBadNumbersKeepingEarlierFields) {
    Color3Data c;
    EXPECT_THROW(c.Parse("1; 2"), Base::FormatException);
    EXPECT_THROW(c.Parse("4; x; 6"), Base::FormatException);
    // Fields are stored as they are parsed: R has become 4 when "x" throws, and G keeps its 0. A
    // caller that catches the exception holds a partly updated record.
    EXPECT_EQ(c.R, 4);
    EXPECT_EQ(c.G, 0);
}

TEST(ValueRecords, TimeLengthInSeconds) {
    struct Case {
        TimeUnit unit;
        float length;
        float seconds;
    };
    // A month counts as 30 days, 30 * 86400 = 2592000 seconds. The last unit, 6, is not a member
    // and gives 0 instead of failing.
    const Case cases[] = {{TimeUnit::SECONDS, 5, 5},       {TimeUnit::MINUTES, 2, 120},
                          {TimeUnit::HOURS, 1, 3600},      {TimeUnit::DAYS, 1, 86400},
                          {TimeUnit::WEEKS, 1, 604800},    {TimeUnit::MONTH, 1, 2592000},
                          {static_cast<TimeUnit>(6), 1, 0}};
    for (const Case& c : cases) {
        TimeLength t;
        t.set_unit(c.unit);
        t.set_length(c.length);
        EXPECT_EQ(t.GetTimeInSeconds(), c.seconds) << static_cast<int>(c.unit);
    }
    TimeLength fresh;
    EXPECT_EQ(fresh.unit(), TimeUnit::SECONDS);
    EXPECT_EQ(fresh.length(), 0);
    TimeLength week;
    week.set_unit(TimeUnit::WEEKS);
    week.set_length(1);
    // The span counts ticks of 100 ns, ten million to the second; the product needs 64 bits.
    EXPECT_EQ(week.ToTimeSpan().count(), 604800LL * 10000000LL);
}

TEST(ValueRecords, GetValueFindsTheGroupOrFallsBackToTheFirst) {
    ABTestingData data;
    // With no list at all there is no first group to fall back to, so the answer is 0.
    EXPECT_EQ(data.GetValue(1), 0);
    data.values.emplace();
    for (auto [min, max, number] : {std::tuple{0, 50, 1.0f}, std::tuple{50, 100, 2.0f}}) {
        auto v = std::make_shared<ABTestingValue>();
        v->randomGroup = {min, max};
        v->numericValue = number;
        data.values->push_back(v);
    }
    // The upper end of a group is exclusive: 50 belongs to the second group, and 100 to neither,
    // so it gets the first group's 1.
    EXPECT_EQ(data.GetValue(0), 1.0f);
    EXPECT_EQ(data.GetValue(50), 2.0f);
    EXPECT_EQ(data.GetValue(100), 1.0f);
}

TEST(ValueRecords, GetTargetDateOfDurationDateAndBadDate) {
    const std::int64_t fixedMs = 1700000000000;
    // A duration counts from now, so a running clock would make the differences below inexact.
    Base::Clock::SetSource([fixedMs] { return fixedMs; });
    const Base::DateTime now = Base::Clock::Now();
    TimeData duration;
    duration.Month = 1;
    duration.Day = 1;
    // The month adds 30 days here and the day one more.
    EXPECT_EQ(duration.GetTargetDate().Ticks() - now.Ticks(), 31 * Base::DateTime::kTicksPerDay);
    TimeData date;
    date.Config = TimeData::TimeType::DATE;
    date.Year = 2030;
    date.Month = 2;
    date.Day = 3;
    date.Hour = 4;
    EXPECT_EQ(date.GetTargetDate(), Base::DateTime(2030, 2, 3, 4));
    // A date that cannot exist gives the current time rather than an exception, as does a duration
    // too long to add.
    date.Month = 13;
    EXPECT_EQ(date.GetTargetDate(), now);
    TimeData huge;
    huge.Year = 1 << 30;
    EXPECT_EQ(huge.GetTargetDate(), now);
    // EXPECT goes on after a failed check, so the reset is still reached and the fixed time does
    // not leak into later tests.
    Base::Clock::ResetSource();
}

TEST(ValueRecords, TimeDataFromASpanTakesDaysAndParts) {
    using namespace std::chrono;
    // 50 hours split into 2 days and 2 hours: Hour holds the remainder, not the total.
    const TimeData t(duration_cast<TimeData::TimeSpan>(hours(50) + minutes(3) + seconds(4)));
    EXPECT_EQ(t.Day, 2);
    EXPECT_EQ(t.Hour, 2);
    EXPECT_EQ(t.Minute, 3);
    EXPECT_EQ(t.Second, 4);
    EXPECT_EQ(t.Year, 0);
}

TEST(ValueRecords, GameDataPrintsItsClassAndId) {
    RegisterDataModule();
    SoundData s;
    // An unset ID prints as nothing, leaving the separator at the end.
    EXPECT_EQ(s.ToString(), "SoundData - ");
    s.ID = "s1";
    EXPECT_EQ(s.ToString(), "SoundData - s1");
}
