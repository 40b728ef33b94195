/*
 * Checks how JsonUtils writes, reads, updates and looks up JSON, and how its converters treat
 * single values. Profile and Holder serve as sample records; their to_json and from_json sit in
 * the same namespace so that the JSON library finds them through the argument type. Tests on the
 * JsonUtilsTest fixture also count log entries, because Deserialize and DeserializeFile report bad
 * input through the log and return a default, while UpdateFromJson and PreparePathParsing throw.
 * The converter tests need neither log nor files and call the converters directly.
 */
#include "framework/util/JsonUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UtilTestSupport.h"
#include "framework/util/UnixDateTimeConverterMilliseconds.h"
#include "platform/base/DateTime.h"
#include "platform/base/File.h"
#include "platform/engine/Vector3.h"

namespace JsonTestTypes {

using Framework::Json;

// A record whose from_json reads only the members present, as the shared settings expect.
struct Profile {
    // These initial values are what a reader sees for members absent from the text.
    int count = 0;
    std::optional<std::string> name;
    bool active = false;
    double ratio = 0;
    std::string tag;
};

// Writes every member, defaults included; leaving those out is the work of Serialize, while
// SerializePretty keeps them.
inline void to_json(Json& j, const Profile& p) {
    j = Json::object();
    j["count"] = p.count;
    j["name"] = p.name ? Json(*p.name) : Json(nullptr);
    j["active"] = p.active;
    j["ratio"] = p.ratio;
    j["tag"] = p.tag;
}

inline void from_json(const Json& j, Profile& p) {
    if (j.contains("count")) j.at("count").get_to(p.count);
    // Reading null as a string would throw, so null members have to be removed before this runs;
    // ANullReadLeavesTheMemberUnchanged depends on that.
    if (j.contains("name")) p.name = j.at("name").get<std::string>();
    if (j.contains("active")) j.at("active").get_to(p.active);
    if (j.contains("ratio")) j.at("ratio").get_to(p.ratio);
    if (j.contains("tag")) j.at("tag").get_to(p.tag);
}

struct Holder {
    Profile inner;
    int level = 0;
};

// The inner record goes through Profile's to_json, which makes the nested case for the update
// test.
inline void to_json(Json& j, const Holder& h) { j = Json{{"inner", h.inner}, {"level", h.level}}; }
inline void from_json(const Json& j, Holder& h) {
    if (j.contains("inner")) j.at("inner").get_to(h.inner);
    if (j.contains("level")) j.at("level").get_to(h.level);
}

}  // namespace JsonTestTypes

namespace {

using Framework::Json;
using Framework::JsonUtils;
using JsonTestTypes::Holder;
using JsonTestTypes::Profile;

class JsonUtilsTest : public FrameworkUtilTests::FrameTest {
protected:
    FrameworkUtilTests::TempFolder tmp;
};

TEST_F(JsonUtilsTest, DefaultAndNullMembersAreNotWritten) {
    // Zero, false and null are left out, but an empty string is a value of its own and is written.
    EXPECT_EQ(JsonUtils::Serialize(Profile{}), R"({"tag":""})");
    Profile p;
    p.count = 3;
    p.name = "ann";
    p.active = true;
    // The members come out in the order to_json adds them; alphabetical order would put "active"
    // first.
    EXPECT_EQ(JsonUtils::Serialize(p), R"({"count":3,"name":"ann","active":true,"tag":""})");
    // At every depth; array elements stay.
    EXPECT_EQ(JsonUtils::Serialize(Json::parse(R"({"a":{"b":0,"c":1,"d":{}},"list":[0,null,false]})")),
              R"({"a":{"c":1,"d":{}},"list":[0,null,false]})");
}

TEST_F(JsonUtilsTest, AnObjectWithAZeroIntAndANullStringIsAnEmptyObject) {
    struct Minimal {
        int count = 0;
        std::optional<std::string> text;
    };
    Json j = Json::object();
    const Minimal m;
    j["count"] = m.count;
    j["text"] = m.text ? Json(*m.text) : Json(nullptr);
    EXPECT_EQ(JsonUtils::Serialize(j), "{}");
}

TEST_F(JsonUtilsTest, ANullReadLeavesTheMemberUnchanged) {
    // The null neither reaches the string conversion nor logs an error, and the members around it
    // are still read.
    const Profile p = JsonUtils::Deserialize<Profile>(R"({"count":4,"name":null,"tag":"t"})");
    EXPECT_EQ(p.count, 4);
    EXPECT_FALSE(p.name.has_value());
    EXPECT_EQ(p.tag, "t");
    EXPECT_EQ(logger->exceptions.size() + logger->entries.size(), 0u);
}

TEST_F(JsonUtilsTest, MalformedTextGivesTheDefaultAndOneLoggedErrorNamingTheType) {
    const int before = static_cast<int>(logger->entries.size());
    EXPECT_EQ(JsonUtils::Deserialize<int>("{oops"), 0);
    ASSERT_EQ(static_cast<int>(logger->entries.size()), before + 1);
    // The message uses the name System.Int32 for int, so a changed type name would break this
    // check.
    EXPECT_NE(logger->entries.back().message.find("From type System.Int32"), std::string::npos);
    // The Try forms log nothing.
    EXPECT_EQ(JsonUtils::TryDeserialize<int>("{oops"), 0);
    EXPECT_EQ(JsonUtils::TryDeserialize<int>("12"), 12);
    EXPECT_EQ(static_cast<int>(logger->entries.size()), before + 1);
}

TEST_F(JsonUtilsTest, FilesRoundTripAndMissingFilesAreErrors) {
    Profile p;
    p.count = 9;
    // The folder "made" does not exist yet; writing the file has to create it.
    const std::string path = tmp.In("made/profile.json");
    JsonUtils::SerializeFile(p, path);
    EXPECT_EQ(Base::File::ReadAllText(path).value_or(""), R"({"count":9,"tag":""})");
    EXPECT_EQ(JsonUtils::DeserializeFile<Profile>(path).count, 9);
    EXPECT_EQ(JsonUtils::TryDeserializeFile<Profile>(tmp.In("missing.json")).count, 0);
    // Checked between the two reads: the Try form gives a default Profile silently, and the plain
    // form then adds exactly one entry.
    EXPECT_TRUE(logger->entries.empty());
    EXPECT_EQ(JsonUtils::DeserializeFile<Profile>(tmp.In("missing.json")).count, 0);
    EXPECT_EQ(logger->entries.size(), 1u);
}

TEST_F(JsonUtilsTest, SerializePrettyWritesEverythingIndentedWithTabs) {
    const std::string path = tmp.In("pretty.json");
    // The pretty form drops nothing: null and zero members are written, and a floating-point zero
    // as 0.0.
    JsonUtils::SerializePretty(path, Profile{});
    EXPECT_EQ(Base::File::ReadAllText(path).value_or(""),
              "{\n\t\"count\": 0,\n\t\"name\": null,\n\t\"active\": false,\n\t\"ratio\": 0.0,\n\t\"tag\": \"\"\n}");
}

TEST_F(JsonUtilsTest, UpdateFromJsonSetsOnlyTheNamedMembersAtEveryDepth) {
    Holder h;
    h.inner.count = 1;
    h.inner.tag = "keep";
    h.level = 5;
    // Only "count" changes. The null name is skipped, the absent tag keeps its text, and level is
    // untouched because the update does not name it.
    JsonUtils::UpdateFromJson(h, R"({"inner":{"count":2,"name":null}})");
    EXPECT_EQ(h.inner.count, 2);
    EXPECT_EQ(h.inner.tag, "keep");
    EXPECT_EQ(h.level, 5);
    // Malformed text throws here, in contrast to Deserialize, which logs it and returns a default.
    EXPECT_THROW(JsonUtils::UpdateFromJson(h, "{"), Framework::JsonException);
}

TEST_F(JsonUtilsTest, PathValues) {
    // The sample has a number, a numeric string, a string that is no number, and a member with an
    // empty name.
    const Json tree = JsonUtils::PreparePathParsing(R"({"obj":{"n":7,"s":"12","bad":"x1"},"num":3,"":{"e":1}})");
    EXPECT_EQ(JsonUtils::GetPathValue<int>(&tree, "obj/n", -1), 7);
    // Values are converted both ways: the string "12" reads as 12, and below the number 7 reads as
    // "7".
    EXPECT_EQ(JsonUtils::GetPathValue<int>(&tree, "obj/s", -1), 12);
    EXPECT_EQ(JsonUtils::GetPathValue<std::string>(&tree, "obj/n", ""), "7");
    EXPECT_EQ(JsonUtils::GetPathValue<int>(&tree, "num/n", -1), -1);   // a number where an object should be
    EXPECT_EQ(JsonUtils::GetPathValue<int>(&tree, "obj/none", -1), -1);
    EXPECT_EQ(JsonUtils::GetPathValue<int>(&tree, "/e", -1), 1);        // a leading "/" is the empty name
    EXPECT_EQ(JsonUtils::GetPathValue<int>(nullptr, "obj/n", -1), -1);
    // A path that leads nowhere is no error: the default is returned and nothing is logged.
    EXPECT_TRUE(logger->entries.empty());

    int res = 99;
    EXPECT_FALSE(JsonUtils::TryGetPathValue(&tree, "obj/bad", res));
    // On failure the result is overwritten with the type's default, so the earlier 99 does not
    // survive.
    EXPECT_EQ(res, 0);
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_EQ(logger->entries[0].message, "Could not convert 'x1' to System.Int32");

    // The top level has to be an object, so even a valid array is refused.
    EXPECT_THROW(JsonUtils::PreparePathParsing("[1]"), Framework::JsonException);
    EXPECT_THROW(JsonUtils::PreparePathParsing("{"), Framework::JsonException);
}

// ---- Converters -----------------------------------------------------------------------

TEST(JsonConverters, UnixMillisecondsReadAndWrite) {
    const Framework::UnixDateTimeConverterMilliseconds converter;
    EXPECT_TRUE(converter.CanConvert(typeid(Base::DateTime)));
    EXPECT_TRUE(converter.CanConvert(typeid(std::optional<Base::DateTime>)));
    EXPECT_FALSE(converter.CanConvert(typeid(int)));

    Json written;
    // One second after the start of 1970 in UTC, hence 1000 milliseconds.
    converter.WriteJson(written, std::any(Base::DateTime(1970, 1, 1, 0, 0, 1, 0, Base::DateTimeKind::Utc)));
    EXPECT_EQ(written.dump(), "1000");

    const std::any read = converter.ReadJson(Json(1000), typeid(Base::DateTime), {});
    const auto date = std::any_cast<Base::DateTime>(read);
    EXPECT_EQ(date, Base::DateTime(1970, 1, 1, 0, 0, 1));
    // Reading sets no time zone on the date, which decides how it is written back below.
    EXPECT_EQ(date.Kind(), Base::DateTimeKind::Unspecified);
    // An unspecified date is written as local time.
    converter.WriteJson(written, read);
    EXPECT_EQ(written.get<std::int64_t>(), date.ToUnixMs());

    // The requested type decides whether null is allowed: for an optional date it gives an empty
    // value, and that is written as null again.
    const std::any nullable = converter.ReadJson(Json(nullptr), typeid(std::optional<Base::DateTime>), {});
    EXPECT_FALSE(std::any_cast<std::optional<Base::DateTime>>(nullable).has_value());
    converter.WriteJson(written, nullable);
    EXPECT_TRUE(written.is_null());
    EXPECT_EQ(std::any_cast<std::optional<Base::DateTime>>(
                  converter.ReadJson(Json("2000"), typeid(std::optional<Base::DateTime>), {}))
                  ->Ticks(),
              Base::DateTime(1970, 1, 1, 0, 0, 2).Ticks());
    // Neither a fraction nor text that is no number is accepted, though the numeric string "2000"
    // above is.
    EXPECT_THROW(converter.ReadJson(Json(1.5), typeid(Base::DateTime), {}), Base::FormatException);
    EXPECT_THROW(converter.ReadJson(Json("soon"), typeid(Base::DateTime), {}), Base::FormatException);
}

TEST(JsonConverters, VectorsAreObjectsOfTheirComponents) {
    const JsonUtils::Vector2Converter<> converter;
    Json j;
    converter.WriteJson(j, std::any(Framework::Geometry::Vector2(0.1f, -2)));
    // The float must be written in its shortest form: widened to double, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(j.dump(), R"({"x":0.1,"y":-2.0})");
    // Names are matched exactly and only at the top level: "X" and the x inside "other" are
    // ignored. Members may come in any order, and the string "4" is read as a number.
    const auto v = std::any_cast<Framework::Geometry::Vector2>(
        converter.ReadJson(Json::parse(R"({"y":"4","X":9,"other":{"x":5},"x":1.5})"), typeid(Framework::Geometry::Vector2), {}));
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, 4.0f);
    EXPECT_TRUE(converter.CanConvert(typeid(Framework::Geometry::Vector2)));
    // Asserted, because the two lines below index the list.
    ASSERT_EQ(JsonUtils::engineConverters().size(), 2u);
    EXPECT_TRUE(JsonUtils::engineConverters()[0]->CanConvert(typeid(Framework::Geometry::Vector2)));
    EXPECT_TRUE(JsonUtils::engineConverters()[1]->CanConvert(typeid(Engine::Vector3)));
}

// A plain struct is enough for the converter template, so the colour case needs no engine type.
struct JsonRgba {
    float r = 0, g = 0, b = 0, a = 0;
};

TEST(JsonConverters, ThreeAndFourComponentsInTheirOrder) {
    const JsonUtils::Vector3Converter<> vectors;
    Json j;
    vectors.WriteJson(j, std::any(Engine::Vector3(1, 2.5f, -3)));
    EXPECT_EQ(j.dump(), R"({"x":1.0,"y":2.5,"z":-3.0})");
    // Components missing from the text are read as 0.
    const auto v = std::any_cast<Engine::Vector3>(vectors.ReadJson(Json::parse(R"({"z":1})"), typeid(Engine::Vector3), {}));
    EXPECT_EQ(v, Engine::Vector3(0, 0, 1));

    const JsonUtils::ColorConverter<JsonRgba> colours;
    colours.WriteJson(j, std::any(JsonRgba{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(j.dump(), R"({"r":1.0,"g":0.5,"b":0.25,"a":1.0})");
    // A component that is an array can't be turned into a number, so it throws instead of becoming
    // 0.
    EXPECT_THROW(colours.ReadJson(Json::parse(R"({"r":[1]})"), typeid(JsonRgba), {}), Base::FormatException);
}

}  // namespace
