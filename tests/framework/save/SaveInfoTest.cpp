/*
 * Checks the save record, which wraps a content string with its MD5 digest and a creation time,
 * and its way through JSON text and back. The fixture pins the wall clock, so a stamp taken by
 * SetContent equals a time read later in the same test. The tests go from stamping, through
 * parsing with the digest check and date formatting, to comparing the written text with the JSON
 * library's own, and end with a parsed record being reused for new content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/util/HashHelper.h"
#include "framework/save/SaveInfo.h"
#include "framework/util/IsoDateTime.h"
#include "framework/util/JsonConverter.h"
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
        // The trailing 123 ms give the stamp a fraction, so a round trip that dropped milliseconds
        // would fail the tick comparison.
        Base::Clock::SetSource([] { return std::int64_t{1'780'000'000'123}; });
    }
    // The clock source is global, so leaving it set would hand the fixed moment to whatever test
    // runs next.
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
    // After Reset the keys are still written, with null values, and the zero date carries no zone
    // suffix.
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
    // Reading Content stamps a digest of its own, so the digest found in the text has to be kept
    // apart. With the wrong digest first and "[]" after it, the stamp alone would match the
    // content and the mismatch would go unseen.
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
        // A wrong or absent digest does not make parsing fail; the record comes back and only
        // HasValidDigest tells.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->HasValidDigest(), c.valid);
    }

    // A time after the content replaces the stamp.
    const auto timed = SaveInfo::FromJson(R"({"Content":"[]","CreationTime":"2026-01-02T03:04:05.5Z"})");
    EXPECT_EQ(timed->CreationTime(), DateTime(2026, 1, 2, 3, 4, 5, 500, DateTimeKind::Utc));

    // Empty text and a JSON null mean that there is no record, while another JSON type, a wrong
    // field type, an unreadable date or text cut short throws.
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
    // A tick is 100 ns, so 2'500'000 ticks are 0.25 s and print as two digits, while a single tick
    // needs all seven.
    const Case cases[] = {
        {base, "2026-01-02T03:04:05Z"},
        {base.AddTicks(2'500'000), "2026-01-02T03:04:05.25Z"},
        {base.AddTicks(1), "2026-01-02T03:04:05.0000001Z"},
        {DateTime(base.Ticks(), DateTimeKind::Unspecified), "2026-01-02T03:04:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveInfo::FormatDate(c.date), c.text);
    const DateTime local = DateTime(base.Ticks() + 1234, DateTimeKind::Local);
    const std::string text = SaveInfo::FormatDate(local);
    // The offset depends on the machine's zone, so only its sign is looked for. The search for a
    // minus starts at index 10, past the date's own hyphens at 4 and 7.
    EXPECT_TRUE(text.find('+') != std::string::npos || text.find('-', 10) != std::string::npos) << text;
    const std::optional<DateTime> back = Framework::ParseIsoDateTimeWithKind(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), local.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
}

// The record's text is the JSON library's own text of it, for every kind of character.
TEST_F(SaveInfoTest, TheRecordsTextIsTheJsonLibrarysTextOfIt) {
    const DateTime time(2026, 1, 2, 3, 4, 5, 250, DateTimeKind::Utc);
    const char* contents[] = {
        "[]", R"([{"Nick":"say \"hi\"","Path":"a\\b/c"}])", "tab\tline\nfeed\rback\bform\f", "\x01\x1f\x7f",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        SaveInfo info;
        info.SetContent(std::string(content));
        // Must follow SetContent, which stamps the current time over whatever was there.
        info.SetCreationTime(time);
        Framework::Json tree = Framework::Json::object();
        tree["Content"] = content;
        tree["ContentVersion"] = *info.ContentVersion();
        tree["CreationTime"] = "2026-01-02T03:04:05.25Z";
        // Comparing whole texts covers key order and spacing as well as the escapes.
        EXPECT_EQ(info.ToJson(), tree.dump());
    }
    // A text that is not UTF-8 is refused as the library refuses it.
    SaveInfo bad;
    bad.SetContent(std::string("\xff\xfe"));
    EXPECT_THROW(bad.ToJson(), std::exception);
    // An overlong form, a surrogate, a value above U+10FFFF and a sequence cut short: each looks
    // like UTF-8 in part but is not valid.
    for (const char* notUtf8 : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"}) {
        bad.SetContent(std::string(notUtf8));
        EXPECT_THROW(bad.ToJson(), std::exception) << notUtf8;
    }
}

// A renewed record is the record a new one given the content would be, whatever it held.
TEST_F(SaveInfoTest, ARenewedRecordIsANewRecordOfItsContent) {
    // The old content is longer than the new one and its digest is wrong, so a remainder of either
    // would show below.
    std::optional<SaveInfo> read = SaveInfo::FromJson(R"({"Content":"[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]","ContentVersion":"x"})");
    ASSERT_TRUE(read.has_value());
    read->Renew("[]");
    SaveInfo fresh;
    fresh.SetContent(std::string("[]"));
    EXPECT_EQ(read->Content(), fresh.Content());
    EXPECT_EQ(read->ContentVersion(), fresh.ContentVersion());
    EXPECT_EQ(read->CreationTime(), fresh.CreationTime());
    // The digest read from the text belonged to the old content and must go with it.
    EXPECT_FALSE(read->StoredContentVersion().has_value());
    // WriteJson has to replace the buffer's text; if it appended, the result would begin with
    // these words.
    std::string text = "left over";
    read->WriteJson(text);
    EXPECT_EQ(text, fresh.ToJson());
}
