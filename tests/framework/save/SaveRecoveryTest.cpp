/*
 * Checks how a list of field descriptions turns parsed save files into lines of text, and
 * separately how a JsonFieldReader resolves a single path. The fixture keeps two JSON documents in
 * `files`, keyed by file name without extension, and rebuilds them for each test. Lines passes a
 * field list to a new SaveRecovery and returns what it makes of those documents. The two converter
 * classes are found by their registered names, so SetUp registers them before a field can name
 * one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveRecovery.h"
#include "platform/base/Culture.h"

namespace {

using namespace Framework;
using namespace Framework::Save;

// A converter made from the value.
class League {
public:
    explicit League(std::int64_t trophies) : _trophies(trophies) {}
    // The limit belongs to the upper league: 1000 is already "Gold", and the 1234 trophies of the
    // test data give "League Gold".
    std::string ToString() const { return _trophies >= 1000 ? "Gold" : "Bronze"; }
    static void Reflect(TypeBuilder<League>& t) { t.Name("RecoveryTests", "League").Constructor<std::int64_t>(); }

private:
    std::int64_t _trophies;
};

// A converter through a static method.
class Units {
public:
    // The cast comes before the division, so 1234 gives 1.234 and "F1" prints 1.2; dividing as
    // integers would give 1 and print 1.0.
    static double Thousands(std::int64_t value) { return static_cast<double>(value) / 1000; }
    static void Reflect(TypeBuilder<Units>& t) {
        t.Name("RecoveryTests", "Units").Static().StaticMethod("Thousands", &Units::Thousands);
    }
};

class SaveRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSaveModule();
        // SetUp runs for each test but the registry lives as long as the process, so the static
        // initializer adds the module and its types only once.
        static const bool registered = [] {
            Module& m = TypeRegistry::Instance().AddModule("RecoveryTests");
            AddType<League>(m);
            AddType<Units>(m);
            return true;
        }();
        (void)registered;
        files["UserData"] = Json::parse(R"({"stats": {"trophies": 1234, "ratio": 0.5, "name": "Ann",
            "last": "2024-07-01T12:30:05Z", "none": null, "tags": ["a", "b"], "done": true}})");
        files["QRUser"] = Json::parse(R"({"ids": [{"id": "p-1"}, {"id": "p-2"}]})");
    }

    std::vector<std::string> Lines(const std::vector<SaveRecoveryFormatParameter>& parameters) {
        SaveRecovery recovery;
        recovery.Initialize(std::span<const SaveRecoveryFormatParameter>(parameters));
        return recovery.GetFields(files);
    }

    // Holds the invariant culture while the fixture lives, so that "1,234" and "0.50" don't depend
    // on the separators of the machine's locale.
    Base::CurrentCultureScope invariant{Base::Culture::Invariant()};
    std::map<std::string, Json> files;
};

TEST_F(SaveRecoveryTest, EachFieldGivesItsPrefixASpaceAndItsFormattedValue) {
    struct Case {
        SaveRecoveryFormatParameter field;
        std::string line;
    };
    // Each field is path, prefix, format and converter. The space comes with a value: a null value
    // leaves the bare prefix, or an empty line without one, while a value without a prefix keeps
    // its leading space, as in " Ann". A format that doesn't suit the value, such as "F2" on a
    // text, is ignored.
    const std::vector<Case> cases = {
        {{"UserData.stats.none", "Empty:", std::nullopt, std::nullopt}, "Empty:"},
        {{"UserData.stats.none", std::nullopt, "F2", std::nullopt}, ""},
        {{"UserData.stats.trophies", "Trophies", "N0", std::nullopt}, "Trophies 1,234"},
        {{"UserData.stats.trophies", "Raw", std::nullopt, std::nullopt}, "Raw 1234"},
        {{"UserData.stats.ratio", "Ratio", "F2", std::nullopt}, "Ratio 0.50"},
        {{"UserData.stats.name", "Name", "F2", std::nullopt}, "Name Ann"},
        {{"UserData.stats.name", std::nullopt, std::nullopt, std::nullopt}, " Ann"},
        {{"UserData.stats.last", "Last", "yyyy-MM-dd HH:mm", std::nullopt}, "Last 2024-07-01 12:30"},
        {{"UserData.stats.done", "Done", std::nullopt, std::nullopt}, "Done True"},
        {{"UserData.stats.tags.1", "Tag", std::nullopt, std::nullopt}, "Tag b"},
        {{"QRUser.ids.0.id", "Id", std::nullopt, std::nullopt}, "Id p-1"},
        {{"UserData.stats.trophies", "League", std::nullopt, "RecoveryTests.League"}, "League Gold"},
        {{"UserData.stats.trophies", "K", "F1", "RecoveryTests.Units.Thousands"}, "K 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.Path);
        EXPECT_EQ(Lines({c.field}), std::vector<std::string>{c.line});
    }
}

TEST_F(SaveRecoveryTest, TheFileIsTheFirstPartAndFieldsOfMissingFilesOrBadPathsAreLeftOut) {
    const std::vector<SaveRecoveryFormatParameter> parameters = {
        {"UserData.stats.trophies", "A", std::nullopt, std::nullopt},
        {"Currency.rates.gold", "B", std::nullopt, std::nullopt},
        {"UserData.stats.missing", "C", std::nullopt, std::nullopt},
        {"UserData.stats.trophies", "D", std::nullopt, "RecoveryTests.Nothing"},
        {"QRUser.ids.5.id", "E", std::nullopt, std::nullopt},
        {"QRUser.ids.0.id", "F", std::nullopt, std::nullopt},
    };
    SaveRecovery recovery;
    recovery.Initialize(std::span<const SaveRecoveryFormatParameter>(parameters));
    // Initializing again without a list must keep the six fields already set, which the size check
    // below confirms.
    recovery.Initialize(std::nullopt);
    ASSERT_EQ(recovery.FieldFormats().size(), parameters.size());
    EXPECT_EQ(recovery.FieldFormats()[0].File(), "UserData");
    EXPECT_EQ(recovery.FieldFormats()[0].Key(), "stats.trophies");
    // Six fields need three files, since the set merges repeats. Currency is listed although
    // `files` has no such document: the names come from the paths, not from what is loaded.
    EXPECT_EQ(recovery.RequiredFiles(), (std::set<std::string>{"UserData.dat", "Currency.dat", "QRUser.dat"}));
    // B names a file that isn't there, C a missing key, D an unknown converter and E index 5 of a
    // two-element array. Each drops only its own line, and the rest keep their order.
    EXPECT_EQ(recovery.GetFields(files), (std::vector<std::string>{"A 1234", "F p-1"}));
}

TEST_F(SaveRecoveryTest, TheReaderGivesPlainValuesAndRefusesWhatIsNotJson) {
    JsonFieldReader reader;
    const Json& user = files["UserData"];
    EXPECT_EQ(reader.Read(Any::Ref(&user), "stats.trophies").As<std::int64_t>(), 1234);
    EXPECT_EQ(reader.Read(Any::Ref(&user), "stats.ratio").As<double>(), 0.5);
    // The trailing Z in the text is what makes the date read as UTC.
    EXPECT_EQ(reader.Read(Any::Ref(&user), "stats.last").As<Base::DateTime>().Kind(), Base::DateTimeKind::Utc);
    EXPECT_TRUE(reader.Read(Any::Ref(&user), "stats.tags").Is<Json>());
    EXPECT_FALSE(reader.Read(Any::Ref(&user), "stats.none").HasValue());
    EXPECT_FALSE(reader.Read(Any(), "stats").HasValue());
    // Going on below a text is an error, unlike reading a null or reading from an empty source,
    // which both give an empty value.
    EXPECT_THROW(reader.Read(Any::Ref(&user), "stats.name.deeper"), Base::ArgumentException);
    // A string is refused even when it holds valid JSON text; the reader wants a parsed document
    // and doesn't parse one itself.
    EXPECT_THROW(reader.Read(Any(std::string("{}")), "stats"), Base::InvalidCastException);
}

}  // namespace
