// Short duration texts through the text tables.

#include <gtest/gtest.h>

#include "framework/localization/DateFormatterHelper.h"
#include "framework/localization/LocalizationManager.h"

using Framework::Data::TimeUnit;
using Framework::Localization::DateFormatterHelper;
using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;

namespace {

class DateFormatterHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* l10n = LocalizationManager::Instance();
        l10n->projectPrefix.clear();
        l10n->SetLanguage(Language::ENGLISH);
        l10n->SetTable(Language::ENGLISH, {{"Time.ShortSecond", "{0}s"},
                                           {"Time.ShortMinute", "{0}m"},
                                           {"Time.ShortHour", "{0}h"},
                                           {"Time.ShortDay", "{0}d"}});
    }
};

TEST_F(DateFormatterHelperTest, DurationsShowSecondsOnlyUnderTenHoursWithoutDays) {
    struct Case {
        std::int64_t d, h, m, s;
        const char* expected;
    };
    for (const Case c : {Case{0, 0, 0, 0, ""}, Case{0, 10, 0, 30, "10h"}, Case{0, 9, 0, 30, "9h 30s"},
                         Case{1, 0, 1, 5, "1d 1m"}, Case{0, 0, 4, 0, "4m"}, Case{0, -1, 0, 3, "3s"}})
        EXPECT_EQ(DateFormatterHelper::FormatDuration(c.d, c.h, c.m, c.s), c.expected) << c.expected;
}

TEST_F(DateFormatterHelperTest, DurationsInSecondsFoldDaysIntoHours) {
    struct Case {
        double seconds;
        const char* expected;
    };
    for (const Case c : {Case{3725, "1h 2m 5s"}, Case{86400 + 3600 + 61, "25h 1m"}, Case{59.9, "59s"},
                         Case{2 * 86400, "48h"}, Case{0, ""}, Case{-30, ""}})
        EXPECT_EQ(DateFormatterHelper::FormatDurationInSeconds(c.seconds), c.expected) << c.seconds;
}

TEST_F(DateFormatterHelperTest, AUnitWithoutAKeyGivesTheEmptyTextAndAMissingKeyComesBackAsIs) {
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(3, static_cast<TimeUnit>(9)), "");
    EXPECT_EQ(DateFormatterHelper::GetShortLocalized(3, TimeUnit::WEEKS), "Time.ShortWeek");
}

}  // namespace
