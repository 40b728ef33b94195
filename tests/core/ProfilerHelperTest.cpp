/*
 * Times named sections against a hand-driven clock and compares the profiler's text report
 * character by character. Starting a section closes the one that is running, stopping closes the
 * last, and the report then lists time, share and tag per section with the total below. Because
 * the clock moves only through Wait, the expected numbers are exact.
 */
#include "core/ProfilerHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "LogFixture.h"
#include "core/Log.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"

namespace {

using Framework::ProfilerHelper;

// The wall clock stands still unless a test moves it.
class ProfilerHelperTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTests::LogTest::SetUp();
        // The source captures this fixture, so TearDown has to put the real clock back before the
        // fixture goes away.
        Base::Clock::SetSource([this] { return nowMs; });
    }
    void TearDown() override {
        Base::Clock::ResetSource();
        LogTests::LogTest::TearDown();
    }
    void Wait(std::int64_t ms) { nowMs += ms; }

    std::int64_t nowMs = 1700000000000;
};

TEST_F(ProfilerHelperTest, ReportsEachSectionWithItsShareAndTheTotal) {
    ProfilerHelper profiler;
    Wait(5000);  // before the first section: not counted
    profiler.StartProfiling("A");
    Wait(1000);
    // Starting B ends A at 1 s. The shares then come from the total of 3 s: 1/3 is 33.3% and 2/3
    // is 66.7%.
    profiler.StartProfiling("B");
    Wait(2000);
    profiler.StopProfiling();
    EXPECT_DOUBLE_EQ(profiler.GetTotalTime(), 3.0);
    EXPECT_EQ(profiler.GetFormattedResult(),
              "Profiling time: 3.00000\n"
              "1.00000 - 33.3% - A\n"
              "2.00000 - 66.7% - B\n"
              "3.00000 - TOTAL\n");
}

TEST_F(ProfilerHelperTest, ASectionStartedAgainKeepsOnlyItsLastTime) {
    ProfilerHelper profiler("Start-up");
    profiler.StartProfiling("A");
    Wait(1000);
    profiler.StartProfiling("B");
    Wait(2000);
    // A keeps its first place in the report, but its 1 s is replaced by 0.5 s. The total is
    // therefore 2.5 s, of which A has 20%.
    profiler.StartProfiling("A");
    Wait(500);
    profiler.StopProfiling();
    EXPECT_EQ(profiler.tags().Count(), 2);
    EXPECT_EQ(profiler.GetFormattedResult(),
              "Start-up\n"
              "0.50000 - 20.0% - A\n"
              "2.00000 - 80.0% - B\n"
              "2.50000 - TOTAL\n");
}

TEST_F(ProfilerHelperTest, StopWithoutASectionOnlyMovesTheClock) {
    ProfilerHelper profiler;
    profiler.StartProfiling("A");
    Wait(1000);
    profiler.StopProfiling();
    Wait(7000);
    // No section is open, so the 7 s since the last stop are credited to nobody and the total
    // stays at 1 s.
    profiler.StopProfiling();
    EXPECT_EQ(profiler.currentIndex(), -1);
    EXPECT_DOUBLE_EQ(profiler.GetTotalTime(), 1.0);
    // A's time runs from the last stop, not from its first start.
    profiler.Reset();
    Wait(3000);
    profiler.StartProfiling("B");
    Wait(250);
    profiler.StopProfiling();
    EXPECT_DOUBLE_EQ(profiler.GetTotalTime(), 0.25);
}

// With a total of zero a share cannot be computed by division, so the four sections get 100 / 4 =
// 25% each.
TEST_F(ProfilerHelperTest, WithoutTimeEverySectionHasAnEqualShare) {
    ProfilerHelper profiler;
    for (const char* tag : {"a", "b", "c", "d"}) profiler.StartProfiling(tag);
    profiler.StopProfiling();
    EXPECT_EQ(profiler.GetFormattedResult(),
              "Profiling time: 0.00000\n"
              "0.00000 - 25.0% - a\n0.00000 - 25.0% - b\n0.00000 - 25.0% - c\n0.00000 - 25.0% - d\n"
              "0.00000 - TOTAL\n");
}

TEST_F(ProfilerHelperTest, NumbersFollowTheCurrentCulture) {
    ProfilerHelper profiler;
    profiler.StartProfiling("A");
    Wait(1500);
    profiler.StopProfiling();
    Base::Culture::NumberFormat numbers;
    numbers.decimalSeparator = ",";
    numbers.groupSeparator = ".";
    // The culture changes after the section has ended, so the separators are picked when the
    // report is formatted, not when time is measured.
    Base::CurrentCultureScope comma(Base::Culture("xx-Comma", numbers, {}));
    EXPECT_EQ(profiler.GetFormattedResult(), "Profiling time: 1,50000\n1,50000 - 100,0% - A\n1,50000 - TOTAL\n");
}

TEST_F(ProfilerHelperTest, LogWritesTheTitleAndTheReportAsAProfilerTrace) {
    auto recorder = InitializeWithRecorder();
    Framework::Log::SetCategoryFormat("[{1}]: {2}");
    ProfilerHelper titled("Boot");
    titled.StartProfiling("A");
    Wait(1000);
    titled.StopProfiling();
    titled.Log();
    ProfilerHelper untitled;
    untitled.Log();
    ASSERT_EQ(recorder->entries.size(), 2u);
    EXPECT_EQ(recorder->entries[0].level, Framework::LogSeverity::Log);
    // The title appears twice because Log puts it on a line of its own and the report opens with
    // it again. Without a title that line is empty and the report falls back to its default
    // heading.
    EXPECT_EQ(recorder->entries[0].message, "[Profiler]: Boot\nBoot\n1.00000 - 100.0% - A\n1.00000 - TOTAL\n");
    EXPECT_EQ(recorder->entries[1].message, "[Profiler]: \nProfiling time: 0.00000\n0.00000 - TOTAL\n");
}

}  // namespace
