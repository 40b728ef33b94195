#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/util/HashHelper.h"
#include "framework/save/SaveInfo.h"
#include "framework/util/IsoDateTime.h"
#include "framework/util/JsonException.h"
#include "platform/base/Clock.h"

using Base::DateTime;
using Base::DateTimeKind;
using Framework::HashHelper;
using Framework::Save::SaveInfo;

namespace {

class SaveInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Base::Clock::SetSource([] { return std::int64_t{1'780'000'000'123}; });
    }
    void TearDown() override { Base::Clock::ResetSource(); }
};

}  // namespace

TEST_F(SaveInfoTest, SettingTheContentStampsItsDigestAndTheLocalTime) {
    SaveInfo info;
    info.SetContent(std::string("[]"));
    EXPECT_EQ(info.ContentVersion(), HashHelper::ComputeMD5Hash("[]"));
    EXPECT_EQ(info.CreationTime(), Base::Clock::Now());
    EXPECT_EQ(info.CreationTime().Kind(), DateTimeKind::Local);
    info.Reset();
    EXPECT_EQ(info.ToJson(), R"({"Content":null,"ContentVersion":null,"CreationTime":"0001-01-01T00:00:00"})");
}

TEST_F(SaveInfoTest, RecordsReadBackAndTheStoredDigestIsCheckedWhateverTheOrder) {
    SaveInfo info;
    info.SetContent(std::string(R"([{"a":1}])"));
    const std::optional<SaveInfo> back = SaveInfo::FromJson(info.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Content(), info.Content());
    EXPECT_EQ(back->ContentVersion(), info.ContentVersion());
    EXPECT_EQ(back->CreationTime().Ticks(), info.CreationTime().Ticks());
    EXPECT_EQ(back->CreationTime().Kind(), DateTimeKind::Local);
    EXPECT_TRUE(back->HasValidDigest());

    const std::string digest = HashHelper::ComputeMD5Hash("[]");
    const std::string wrong = HashHelper::ComputeMD5Hash("[1]");
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {R"({"Content":"[]","ContentVersion":")" + digest + R"("})", true},
        {R"({"ContentVersion":")" + digest + R"(","Content":"[]"})", true},
        {R"({"Content":"[]","ContentVersion":")" + wrong + R"("})", false},
        {R"({"ContentVersion":")" + wrong + R"(","Content":"[]"})", false},  // the stamp does not hide it
        {R"({"Content":"[]"})", false},                                        // no digest
        {R"({"ContentVersion":")" + digest + R"("})", false},                  // no content
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<SaveInfo> read = SaveInfo::FromJson(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->HasValidDigest(), c.valid);
    }

    // A time after the content replaces the stamp.
    const auto timed = SaveInfo::FromJson(R"({"Content":"[]","CreationTime":"2026-01-02T03:04:05.5Z"})");
    EXPECT_EQ(timed->CreationTime(), DateTime(2026, 1, 2, 3, 4, 5, 500, DateTimeKind::Utc));

    EXPECT_FALSE(SaveInfo::FromJson("").has_value());
    EXPECT_FALSE(SaveInfo::FromJson("null").has_value());
    for (const char* bad : {"[]", R"({"Content":5})", R"({"CreationTime":"soon"})", "{\"Content\":"})
        EXPECT_THROW(SaveInfo::FromJson(bad), Framework::JsonException) << bad;
}

TEST_F(SaveInfoTest, DatesAreWrittenWithTheirKindAndTheShortestFraction) {
    const DateTime base(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc);
    struct Case {
        DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {base, "2026-01-02T03:04:05Z"},
        {base.AddTicks(2'500'000), "2026-01-02T03:04:05.25Z"},
        {base.AddTicks(1), "2026-01-02T03:04:05.0000001Z"},
        {DateTime(base.Ticks(), DateTimeKind::Unspecified), "2026-01-02T03:04:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveInfo::FormatDate(c.date), c.text);
    const DateTime local = DateTime(base.Ticks() + 1234, DateTimeKind::Local);
    const std::string text = SaveInfo::FormatDate(local);
    EXPECT_TRUE(text.find('+') != std::string::npos || text.find('-', 10) != std::string::npos) << text;
    const std::optional<DateTime> back = Framework::ParseIsoDateTimeWithKind(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), local.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
}
