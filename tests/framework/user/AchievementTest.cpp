/*
 * Checks the achievement record by itself, in its serialised form and together with a platform
 * object. Setting a percentage clamps it to 0 to 100 and clears the Reported mark, so the order of
 * the setters matters in these tests. Once a record holds a platform object, its id and percentage
 * are written through to that object, and a report goes there for its answer. The platform object
 * used here answers inside the call, so no update loop is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/user/Achievement.h"
#include "framework/user/UserModule.h"
#include "platform/social/IAchievement.h"

using namespace Framework;
using namespace Framework::User;
using Bytes = std::vector<std::uint8_t>;

TEST(Achievement, PercentIsClampedAndClearsReported) {
    Achievement a;
    // Reported is set by hand first, so that only the percentage setter can have cleared it. The
    // two values lie outside the range on either side: 150 ends as 100 and -3 as 0.
    a.Reported = true;
    a.SetPercentCompleted(150);
    EXPECT_EQ(a.PercentCompleted(), 100);
    EXPECT_FALSE(a.Reported);
    EXPECT_TRUE(a.Completed());
    a.SetPercentCompleted(-3);
    EXPECT_EQ(a.PercentCompleted(), 0);
}

TEST(Achievement, TheCacheListRoundTripsAndReadsThroughTheSetters) {
    // There is no fixture here, so the test registers the user types itself before the serializer
    // has to deal with them.
    RegisterUserModule();
    Data::ProtobufSerializer model;
    auto first = std::make_shared<Achievement>();
    first->SetId(std::string("ach.one"));
    first->SetPercentCompleted(40);
    // Has to follow SetPercentCompleted, which would clear the mark again.
    first->Reported = true;
    // The second record keeps its defaults. Its id is absent, and it has to come back absent
    // rather than as an empty string.
    std::vector<std::shared_ptr<Achievement>> list = {first, std::make_shared<Achievement>()};
    auto bytes = model.Write(Any(list));
    ASSERT_TRUE(bytes);
    auto back = model.ReadList<Achievement>(*bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0]->Id(), "ach.one");
    EXPECT_EQ((*back)[0]->PercentCompleted(), 40);
    EXPECT_TRUE((*back)[0]->Reported);
    EXPECT_FALSE((*back)[1]->Id());
    // Writing the records that were read must give the same bytes, so a read neither loses nor
    // adds anything.
    EXPECT_EQ(*model.Write(Any(*back)), *bytes);

    // 150.0 reads back as 100; Reported before the percentage reads back false.
    const Bytes message = {0x18, 0x01, 0x11, 0, 0, 0, 0, 0, 0xC0, 0x62, 0x40};
    // Fields are applied in the order they have in the message and through the record's setters,
    // so clamping and clearing also happen while reading.
    auto read = model.Read(TypeOf<Achievement>(), message);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AsShared<Achievement>()->PercentCompleted(), 100);
    EXPECT_FALSE(read->AsShared<Achievement>()->Reported);
}

namespace {

// A platform object that keeps what it is given and answers reports as told.
class PlatformAchievement : public Social::IAchievement {
public:
    const std::string& id() const override { return _id; }
    void setId(std::string id) override { _id = std::move(id); }
    double percentCompleted() const override { return _percent; }
    void setPercentCompleted(double percent) override { _percent = percent; }
    // Calls back before it returns, so a test can look at the answer right after the report. The
    // counter tells whether the object was asked at all.
    void ReportProgress(std::function<void(bool)> callback) override {
        ++reports;
        callback(accepts);
    }
    bool accepts = true;
    int reports = 0;

private:
    std::string _id;
    double _percent = 0;
};

}  // namespace

TEST(Achievement, TheRecordAndItsPlatformObjectAgree) {
    auto platform = std::make_shared<PlatformAchievement>();
    platform->setId("ach.p");
    platform->setPercentCompleted(35);
    // The constructor takes id and percentage from the platform object. Later changes go the other
    // way, already clamped: 120 reaches the platform as 100.
    Achievement fromPlatform(platform);
    EXPECT_EQ(fromPlatform.Id(), "ach.p");
    EXPECT_EQ(fromPlatform.PercentCompleted(), 35);
    fromPlatform.SetId(std::string("ach.q"));
    fromPlatform.SetPercentCompleted(120);
    EXPECT_EQ(platform->id(), "ach.q");
    EXPECT_EQ(platform->percentCompleted(), 100);

    // Taking an object gives it the record's id and completion.
    Achievement plain;
    plain.SetId(std::string("ach.r"));
    plain.SetPercentCompleted(12);
    // Starts with an empty id and 0 %, so "ach.r" and 12 can only have come from the record.
    auto other = std::make_shared<PlatformAchievement>();
    plain.SetSocialAchievement(other);
    EXPECT_EQ(plain.SocialAchievement(), other);
    EXPECT_EQ(other->id(), "ach.r");
    EXPECT_EQ(other->percentCompleted(), 12);
}

TEST(Achievement, AReportSetsReportedOnlyWhenThePlatformAcceptsIt) {
    struct Case {
        const char* name;
        bool withPlatform;
        bool accepts;
        bool answer;
        bool reported;
    };
    const Case cases[] = {
        {"accepted", true, true, true, true},
        {"refused", true, false, false, false},
        {"no platform object: accepted, still unreported", false, true, true, false},
    };
    for (const Case& c : cases) {
        // Made in every case, but not handed over in the third one, where its count of 0 proves
        // that the answer came from the record alone.
        auto platform = std::make_shared<PlatformAchievement>();
        platform->accepts = c.accepts;
        auto record = c.withPlatform ? std::make_shared<Achievement>(platform) : std::make_shared<Achievement>();
        record->SetPercentCompleted(50);
        // An optional keeps "no callback came" apart from "refused": if the callback is not
        // called, the comparison fails even where false is expected.
        std::optional<bool> answer;
        record->ReportProgress([&](bool success) { answer = success; });
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_EQ(record->Reported, c.reported) << c.name;
        EXPECT_EQ(platform->reports, c.withPlatform ? 1 : 0) << c.name;
    }
}
