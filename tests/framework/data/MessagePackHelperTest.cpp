#include "framework/data/MessagePackHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/MessagePackException.h"
#include "framework/data/DummyObject.h"
#include "platform/base/DateTime.h"

namespace OnlineTests {

enum class Rank : std::int32_t { Bronze = 0, Silver = 1, Gold = 2 };

}  // namespace OnlineTests

template <>
struct Framework::TypeDescription<OnlineTests::Rank> {
    static void Describe(TypeBuilder<OnlineTests::Rank>& t) {
        using E = OnlineTests::Rank;
        t.Name("OnlineTests", "Rank").Value("Bronze", E::Bronze).Value("Silver", E::Silver).Value("Gold", E::Gold);
    }
};

namespace OnlineTests {

struct Badge {
    std::string title;
    std::int32_t level = 0;
    static auto MessagePackKeys() {
        using Framework::Online::Key;
        return Framework::Online::MessagePackObject(Key("title", &Badge::title), Key("level", &Badge::level));
    }
    friend bool operator==(const Badge&, const Badge&) = default;
};

struct Profile {
    std::string name;
    Rank rank = Rank::Bronze;
    std::optional<Base::DateTime> lastSeen;
    std::optional<Framework::Online::TimeSpan> playTime;
    std::vector<std::int32_t> scores;
    std::map<std::string, std::int64_t> counters;
    std::optional<std::string> motto;
    std::vector<std::uint8_t> avatar;
    std::shared_ptr<Badge> badge;
    float speed = 0;
    double ratio = 0;
    bool verified = false;
    std::uint64_t coins = 0;
    Engine::Vector3 home;
    std::string cachedToken;  // not serialised
    static auto MessagePackKeys() {
        using Framework::Online::Key;
        return Framework::Online::MessagePackObject(
            Key("name", &Profile::name), Key("rank", &Profile::rank), Key("lastSeen", &Profile::lastSeen),
            Key("playTime", &Profile::playTime), Key("scores", &Profile::scores), Key("counters", &Profile::counters),
            Key("motto", &Profile::motto), Key("avatar", &Profile::avatar), Key("badge", &Profile::badge),
            Key("speed", &Profile::speed), Key("ratio", &Profile::ratio), Key("verified", &Profile::verified),
            Key("coins", &Profile::coins), Key("home", &Profile::home));
    }
};

// A record described in the type model without MessagePack keys.
struct Settings {
    std::int32_t volume = 0;
    std::string language;
    Rank tier = Rank::Bronze;
    static void Reflect(Framework::TypeBuilder<Settings>& t) {
        t.Name("OnlineTests", "Settings")
            .Field("volume", &Settings::volume)
            .Field("language", &Settings::language)
            .Field("tier", &Settings::tier);
    }
};

}  // namespace OnlineTests

namespace {

using namespace Framework::Online;
using namespace OnlineTests;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackWriter;
using Bytes = std::vector<std::uint8_t>;

class MessagePackHelperTest : public ::testing::Test {
protected:
    void SetUp() override { MessagePackProtocol::Install(); }
    MessagePackHelper helper;
};

Bytes Text(std::string_view s) {
    MessagePackWriter w;
    w.PackString(s);
    return w.TakeBytes();
}

Profile FullProfile() {
    Profile p;
    p.name = "Ann";
    p.rank = Rank::Gold;
    p.lastSeen = Base::DateTime(Base::DateTime::kUnixEpochTicks + 1000 * Base::DateTime::kTicksPerMillisecond, Base::DateTimeKind::Utc);
    p.playTime = TimeSpan(90 * 10000);
    p.scores = {3, -1, 70000};
    p.counters = {{"wins", 4}, {"losses", -2}};
    p.motto = "keep going";
    p.avatar = {0, 1, 0xFF};
    p.badge = std::make_shared<Badge>(Badge{"Warden", 3});
    p.speed = 1.5f;
    p.ratio = 0.125;
    p.verified = true;
    p.coins = 0xFFFFFFFFFFull;
    p.home = {1, -2, 0.5f};
    p.cachedToken = "secret";
    return p;
}

void ExpectSame(const Profile& a, const Profile& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.rank, b.rank);
    EXPECT_EQ(a.lastSeen, b.lastSeen);
    EXPECT_EQ(a.playTime, b.playTime);
    EXPECT_EQ(a.scores, b.scores);
    EXPECT_EQ(a.counters, b.counters);
    EXPECT_EQ(a.motto, b.motto);
    EXPECT_EQ(a.avatar, b.avatar);
    ASSERT_EQ(a.badge == nullptr, b.badge == nullptr);
    if (a.badge) {
        EXPECT_EQ(*a.badge, *b.badge);
    }
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.verified, b.verified);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.home, b.home);
}

TEST_F(MessagePackHelperTest, ContentTypeIsMessagePack) { EXPECT_EQ(helper.ContentType, "application/x-msgpack"); }

TEST_F(MessagePackHelperTest, EnumMembersAreWrittenAsTheirNames) {
    EXPECT_EQ(helper.Serialize(Rank::Gold), Text("Gold"));
    EXPECT_EQ(helper.Deserialize<Rank>(Text("Silver")), Rank::Silver);
    // A value without a name goes as its number and comes back.
    EXPECT_EQ(helper.Serialize(static_cast<Rank>(7)), Text("7"));
    EXPECT_EQ(helper.Deserialize<Rank>(Text("7")), static_cast<Rank>(7));
    for (const std::string_view bad : {"gold", "", "Platinum", "7x"})
        EXPECT_THROW(helper.Deserialize<Rank>(Text(bad)), MessagePackException) << bad;
    EXPECT_THROW(helper.Deserialize<Rank>(Bytes{0x02}), MessagePackException);

    // Inside a record: the key, then the name.
    Profile p;
    p.rank = Rank::Silver;
    const std::string json = helper.SerializeJson(p);
    EXPECT_NE(json.find("\"rank\":\"Silver\""), std::string::npos) << json;
}

TEST_F(MessagePackHelperTest, RecordsAreMapsOfTheirKeysInDeclaredOrder) {
    Badge b{"Warden", 200};
    const Bytes expected{0x82, 0xA5, 't', 'i', 't', 'l', 'e', 0xA6, 'W', 'a', 'r', 'd', 'e', 'n',
                         0xA5, 'l', 'e', 'v', 'e', 'l', 0xCC, 0xC8};
    EXPECT_EQ(helper.Serialize(b), expected);
    // Members without a key are not written; a record reference that is none is nil.
    const std::string json = helper.SerializeJson(FullProfile());
    EXPECT_EQ(json.find("cachedToken"), std::string::npos) << json;
    EXPECT_EQ(helper.SerializeJson(Profile{}).find("\"badge\":null"), helper.SerializeJson(Profile{}).find("\"badge\""));
    EXPECT_EQ(helper.Serialize(std::shared_ptr<Badge>()), Bytes{0xC0});
}

TEST_F(MessagePackHelperTest, DatesAndTimeSpansInRecordsAreIntegerMilliseconds) {
    Profile p;
    p.lastSeen = Base::DateTime(Base::DateTime::kUnixEpochTicks + 1000 * Base::DateTime::kTicksPerMillisecond);
    p.playTime = TimeSpan(19000);  // 1.9 ms
    const std::string json = helper.SerializeJson(p);
    EXPECT_NE(json.find("\"lastSeen\":1000,\"playTime\":1,"), std::string::npos) << json;
    const Profile back = helper.Deserialize<Profile>(helper.Serialize(p));
    EXPECT_EQ(back.lastSeen->Kind(), Base::DateTimeKind::Utc);
    EXPECT_EQ(back.lastSeen, p.lastSeen);
    EXPECT_EQ(back.playTime, TimeSpan(10000));
    EXPECT_EQ(helper.Serialize(std::optional<Base::DateTime>()), Bytes{0xC0});
}

TEST_F(MessagePackHelperTest, SerializeJsonThenDeserializeJsonGivesTheRecordBack) {
    const Profile p = FullProfile();
    ExpectSame(helper.DeserializeJson<Profile>(helper.SerializeJson(p)), p);
    ExpectSame(helper.Deserialize<Profile>(helper.Serialize(p)), p);
    std::ostringstream out;
    helper.SerializeJson(p, out);
    EXPECT_EQ(out.str(), helper.SerializeJson(p));
    EXPECT_EQ(helper.SerializeJson(Badge{"A", 1}), R"({"title":"A","level":1})");
}

TEST_F(MessagePackHelperTest, ReadingARecordTakesEntriesInAnyOrderAndSkipsUnknownOnes) {
    // level first, an unknown key holding a nested map and array, title repeated: last wins.
    const Badge b = helper.DeserializeJson<Badge>(R"({"level":5,"extra":{"a":[1,{"b":2}]},"title":"x","title":"Chief"})");
    EXPECT_EQ(b, (Badge{"Chief", 5}));
    // Absent keys keep a default-made record's values; nil is a default-made record.
    EXPECT_EQ(helper.DeserializeJson<Badge>(R"({"title":"T"})"), (Badge{"T", 0}));
    EXPECT_EQ(helper.Deserialize<Badge>(Bytes{0xC0}), Badge{});
    EXPECT_EQ(helper.Deserialize<std::shared_ptr<Badge>>(Bytes{0xC0}), nullptr);
}

TEST_F(MessagePackHelperTest, MalformedRecordsFail) {
    const std::vector<Bytes> cases{
        {0x92, 0x01, 0x02},                       // an array where a map is expected
        {0x81, 0x01, 0x02},                       // a key that is not a string
        {0x81, 0xA5, 'l', 'e', 'v', 'e', 'l', 0xCF, 0xFF, 0, 0, 0, 0, 0, 0, 0},  // level does not fit 32 bits
        {0x81, 0xA5, 'l', 'e', 'v', 'e', 'l'},    // cut short
        {0x81, 0xA5, 't', 'i', 't', 'l', 'e', 0x05},  // a number where a text is expected
    };
    for (const Bytes& bytes : cases) EXPECT_THROW(helper.Deserialize<Badge>(bytes), MessagePackException);
}

TEST_F(MessagePackHelperTest, BuiltInFormsOfStandardTypes) {
    EXPECT_EQ(helper.Serialize(std::int32_t{200}), (Bytes{0xCC, 0xC8}));
    EXPECT_EQ(helper.Serialize(std::int64_t{-33}), (Bytes{0xD0, 0xDF}));
    EXPECT_EQ(helper.Serialize(std::uint64_t{1} << 63), (Bytes{0xCF, 0x80, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(helper.Serialize(true), Bytes{0xC3});
    EXPECT_EQ(helper.Serialize(1.0f), (Bytes{0xCA, 0x3F, 0x80, 0, 0}));
    EXPECT_EQ(helper.Serialize(Bytes{7, 8}), (Bytes{0xC4, 0x02, 7, 8}));
    EXPECT_EQ(helper.Serialize(std::vector<std::string>{"a"}), (Bytes{0x91, 0xA1, 'a'}));
    EXPECT_EQ(helper.Serialize(std::map<std::string, bool>{{"k", false}}), (Bytes{0x81, 0xA1, 'k', 0xC2}));
    EXPECT_EQ(helper.Serialize(std::optional<std::int32_t>()), Bytes{0xC0});
    EXPECT_EQ(helper.Deserialize<std::uint8_t>(Bytes{0xCC, 0xFF}), 255);
    EXPECT_THROW(helper.Deserialize<std::uint8_t>(Bytes{0xCD, 0x01, 0x00}), MessagePackException);
    EXPECT_THROW(helper.Deserialize<std::uint32_t>(Bytes{0xFF}), MessagePackException);
    EXPECT_THROW(helper.Deserialize<std::int16_t>(Bytes{0xD2, 0x00, 0x01, 0x00, 0x00}), MessagePackException);
    EXPECT_EQ(helper.Deserialize<double>(Bytes{0x05}), 5.0);
    EXPECT_EQ(helper.Deserialize<std::string>(Bytes{0xC0}), "");
}

TEST_F(MessagePackHelperTest, EngineValuesAreArraysOfSingleFloats) {
    EXPECT_EQ(helper.Serialize(Engine::Vector3(1, 0, 0)),
              (Bytes{0x93, 0xCA, 0x3F, 0x80, 0, 0, 0xCA, 0, 0, 0, 0, 0xCA, 0, 0, 0, 0}));
    const Engine::Quaternion q(0.5f, -1, 2, 0.25f);
    const Engine::Quaternion back = helper.Deserialize<Engine::Quaternion>(helper.Serialize(q));
    EXPECT_EQ(back.x, q.x);
    EXPECT_EQ(back.w, q.w);
    EXPECT_EQ(helper.SerializeJson(Framework::Geometry::Rect(1, 2, 3, 4)), "[1.0,2.0,3.0,4.0]");
    EXPECT_THROW(helper.Deserialize<Engine::Vector3>(Bytes{0x92, 0x01, 0x02}), MessagePackException);
}

TEST_F(MessagePackHelperTest, DescribedRecordsWithoutKeysAreMapsOfTheirPublicMembers) {
    const Settings s{7, "fr", Rank::Silver};
    EXPECT_EQ(helper.SerializeJson(s), R"({"volume":7,"language":"fr","tier":"Silver"})");
    const Settings back = helper.DeserializeJson<Settings>(R"({"tier":"Gold","unknown":[1,2],"language":"de"})");
    EXPECT_EQ(back.volume, 0);
    EXPECT_EQ(back.language, "de");
    EXPECT_EQ(back.tier, Rank::Gold);
    EXPECT_THROW(helper.DeserializeJson<Settings>(R"({"volume":"loud"})"), MessagePackException);
}

TEST_F(MessagePackHelperTest, DeserializeResponseUnwrapsTheData) {
    const Bytes answer = helper.Serialize(ServiceResponse<std::shared_ptr<Badge>>{500, std::make_shared<Badge>(Badge{"B", 2})});
    EXPECT_EQ(answer[0], 0x82);
    // The status is not looked at.
    const std::shared_ptr<Badge> badge = helper.DeserializeResponse<std::shared_ptr<Badge>>(answer);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(*badge, (Badge{"B", 2}));
    // A nil envelope, and one without "data", give none.
    EXPECT_EQ(helper.DeserializeResponse<std::shared_ptr<Badge>>(Bytes{0xC0}), nullptr);
    EXPECT_EQ(helper.DeserializeResponse<std::shared_ptr<Badge>>(Bytes{0x81, 0xA6, 's', 't', 'a', 't', 'u', 's', 0xCC, 0xC8}), nullptr);
    // Answers without data: whatever the data is, it is skipped.
    EXPECT_NO_THROW(helper.DeserializeResponse<DummyObject>(helper.Serialize(ServiceResponse<Badge>{200, {"x", 1}})));
    EXPECT_EQ(helper.Serialize(DummyObject{}), Bytes{0x80});
    // Malformed answers reach the caller.
    EXPECT_THROW(helper.DeserializeResponse<Badge>(Bytes{0x81, 0xA4, 'd', 'a', 't', 'a', 0x92}), MessagePackException);
}

TEST_F(MessagePackHelperTest, TheProtocolResolverAnswersOnlyForItsOwnTypes) {
    EXPECT_NE(ProtoResolver::Instance.GetFormatter<std::optional<Base::DateTime>>(), nullptr);
    EXPECT_NE(ProtoResolver::Instance.GetFormatter<std::optional<TimeSpan>>(), nullptr);
    EXPECT_NE(ProtoResolver::Instance.GetFormatter<std::optional<ServiceResponse<Badge>>>(), nullptr);
    EXPECT_EQ(ProtoResolver::Instance.GetFormatter<std::int32_t>(), nullptr);
    EXPECT_EQ(ProtoResolver::Instance.GetFormatter<Engine::Vector3>(), nullptr);
    EXPECT_EQ(ProtoResolver::Instance.GetFormatter<Badge>(), nullptr);
    // The answer is kept: the same formatter every time.
    EXPECT_EQ(&FormatterOf<Badge>(), &FormatterOf<Badge>());
}

}  // namespace
