// The client utilities: the byte form of the room's developer switches, random enumeration
// values, lookups with a default and the member-by-member copy.

#include "game/common/Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "core/util/Module.h"
#include "core/util/TypeRegistry.h"
#include "game/common/NicknameGenerator.h"
#include "platform/engine/Runtime.h"

namespace {

using Framework::Any;
using Game::Utils;
using Bytes = Utils::Bytes;

// Bit i sets the switch at place i of the table, so 0x101 turns on useFastTimers (bit 0) and
// goldEscape (bit 8), and 0x1FF turns on all nine. Bits above the ninth are ignored.
Match::Cheats Switches(std::uint16_t bits) {
    Match::Cheats c;
    bool* fields[] = {&c.useFastTimers, &c.bypassSpawnInmates, &c.bypassSpawnCops, &c.bypassSpawnPickups, &c.godMod,
                      &c.noDamagesOnAI, &c.noReload,           &c.noAmmoBurn,      &c.goldEscape};
    for (int i = 0; i < 9; ++i) *fields[i] = (bits >> i) & 1;
    return c;
}

// The serialiser hands its bytes back boxed in an Any. The tests below index and edit them, so
// this takes them out of the box.
Bytes BytesOf(const Match::Cheats& c) { return Utils::SerializeToBytes(Any(c)).As<Bytes>(); }

// Replaces the first occurrence of `from` by `to` (same length) in the bytes.
Bytes Patched(Bytes bytes, const std::string& from, const std::string& to) {
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t at = text.find(from);
    // A missing `from` fails the test but does not stop it. The early return below keeps npos from
    // being used as an offset.
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return bytes;
    std::copy(to.begin(), to.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

TEST(OptionsBytes, WritingThenReadingGivesBackTheSwitches) {
    // Covers no switch, the first, the last, all of them, and two complementary patterns: 0x0AA
    // sets bits 1, 3, 5 and 7, and 0x155 sets bits 0, 2, 4, 6 and 8. Two neighbouring switches
    // swapped by the round trip would show in either pattern.
    for (std::uint16_t bits : {0x000, 0x001, 0x100, 0x0AA, 0x155, 0x1FF, 0x011}) {
        const Match::Cheats c = Switches(bits);
        EXPECT_EQ(Utils::DeserializeBytes<Match::Cheats>(Utils::SerializeToBytes(Any(c))), c) << bits;
    }
}

TEST(OptionsBytes, TheRecordStartsWithTheFormatsHeaderAndEndsWithTheValuesAndTheMessageEnd) {
    const Bytes bytes = BytesOf(Switches(0x101));
    const Bytes header{0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x0C, 2, 0, 0, 0};
    // An ASSERT, because the two slices below would run outside a shorter vector. The header has
    // 22 bytes, so the record must be longer than 32.
    ASSERT_GT(bytes.size(), header.size() + 10);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(header.size())), header);
    // The tail is the nine switch values in order, one byte each, then the closing 0x0B. With
    // 0x101 only the first and the last of the nine are 1.
    EXPECT_EQ(Bytes(bytes.end() - 10, bytes.end()), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1, 0x0B}));
    const std::string text(bytes.begin(), bytes.end());
    for (const char* name : {"Match.Cheats", "useFastTimers", "goldEscape"}) EXPECT_NE(text.find(name), std::string::npos);
}

TEST(OptionsBytes, BytesOfAnotherShapeGiveEverySwitchOff) {
    // Every switch is on here, so a reader that accepted one of the damaged forms, or filled in
    // just some switches before giving up, would not equal the default value.
    const Bytes good = BytesOf(Switches(0x1FF));
    Bytes truncated = good;
    truncated.pop_back();
    Bytes recordAfter = good;
    // Inserted before the last byte, so the data still ends in 0x0B and only the extra record is
    // wrong. The next case adds its byte after the end instead.
    recordAfter.insert(recordAfter.end() - 1, 0x0B);
    Bytes trailing = good;
    trailing.push_back(0x00);
    Bytes notABoolean = good;
    // The byte before the closing one is the last switch, goldEscape. It may be 0 or 1, and 2 is
    // neither.
    notABoolean[notABoolean.size() - 2] = 2;
    Bytes memberCount = good;
    {
        // The member count follows the class name's text.
        const std::string text(good.begin(), good.end());
        const std::size_t at = text.find("Match.Cheats") + std::string("Match.Cheats").size();
        // Nine members were written, so a count of 8 disagrees with the names that follow it.
        memberCount[at] = 8;
    }
    const struct {
        const char* what;
        Any value;
    } cases[] = {
        {"a string", Any(std::string(good.begin(), good.end()))},
        {"a number", Any(std::int32_t{1})},
        {"no bytes", Any(Bytes{})},
        {"truncated bytes", Any(truncated)},
        {"only the header", Any(Bytes(good.begin(), good.begin() + 17))},
        {"another class", Any(Patched(good, "Match.Cheats", "Match.Cheatz"))},
        {"another member", Any(Patched(good, "godMod", "godMad"))},
        {"another member count", Any(memberCount)},
        {"a record after the class", Any(recordAfter)},
        {"bytes after the end", Any(trailing)},
        {"a value that is no boolean", Any(notABoolean)},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::DeserializeBytes<Match::Cheats>(c.value), Match::Cheats{}) << c.what;
    EXPECT_EQ(Utils::DeserializeBytes<Match::Cheats>(Any()), Match::Cheats{});
}

// Without a type argument the reader can tell failure from a record whose switches are all off: it
// returns an empty Any where the typed form returns a default Match::Cheats.
TEST(OptionsBytes, TheBoxedFormGivesTheRecordReadOrNothing) {
    const Any read = Utils::DeserializeBytes(Any(BytesOf(Switches(0x155))));
    ASSERT_TRUE(read.HasValue());
    ASSERT_NE(read.TryGet<Match::Cheats>(), nullptr);
    EXPECT_EQ(*read.TryGet<Match::Cheats>(), Switches(0x155));
    Bytes truncated = BytesOf(Switches(0x155));
    truncated.pop_back();
    const struct {
        const char* what;
        Any value;
    } nothing[] = {
        {"nothing", Any()},
        {"a string", Any(std::string("Match.Cheats"))},
        {"a number", Any(std::int32_t{1})},
        {"no bytes", Any(Bytes{})},
        {"truncated bytes", Any(truncated)},
    };
    for (const auto& c : nothing) EXPECT_FALSE(Utils::DeserializeBytes(c.value).HasValue()) << c.what;
}

TEST(OptionsBytes, NothingSerialisesToNothingAndTwoSerialisationsAreIndependent) {
    EXPECT_FALSE(Utils::SerializeToBytes(Any()).HasValue());
    Bytes first = BytesOf(Switches(0));
    const Bytes second = BytesOf(Switches(0));
    // The same byte as above, goldEscape's value. If the two results shared a buffer, the 1
    // written here would also appear in `second`.
    first[first.size() - 2] = 1;
    EXPECT_EQ(second[second.size() - 2], 0);
    EXPECT_NE(first, second);
}

TEST(ClientUtils, RandomElementDrawsEveryDeclaredValueAndNothingElse) {
    Engine::Runtime::Reset();
    using CASE = Game::NicknameGenerator::CASE;
    std::set<CASE> seen;
    // Were the five values equally likely, the chance that 500 draws miss one of them is below 1
    // in 10^47. Comparing whole sets also catches a value that is not declared.
    for (int i = 0; i < 500; ++i) seen.insert(Utils::RandomElement<CASE>());
    EXPECT_EQ(seen, (std::set<CASE>{CASE::camelCase, CASE::lower, CASE::CAPS, CASE::TitleCase, CASE::rAndOMcaSe}));
}

TEST(ClientUtils, GetValueGivesTheStoredValueOrTheDefault) {
    std::map<int, bool> plain{{1, true}, {2, false}};
    Framework::Dictionary<int, bool> dictionary;
    dictionary.Set(1, true);
    dictionary.Set(2, false);
    for (int key : {1, 2, 3}) {
        // Key 1 is stored as true and its default is false, so the stored value has to win. Key 3
        // is in neither container and gets its default, true. Key 2 is false either way.
        const bool expected = key == 1 || key == 3;
        EXPECT_EQ(Utils::GetValue(plain, key, key == 3), expected) << key;
        EXPECT_EQ(Utils::GetValue(dictionary, key, key == 3), expected) << key;
    }
}

// A type with a field, a property that can be written and one that cannot.
struct Sheet {
    std::int32_t level = 0;
    std::string name;
    std::int32_t Score() const { return score; }
    void SetScore(std::int32_t v) { score = v; }
    std::int32_t Computed() const { return score * 2 + readOnly; }
    std::int32_t score = 0;
    std::int32_t readOnly = 0;

    // Only what is registered here can be found by name. The members `score` and `readOnly` are
    // left out, so `score` reaches a copy through the Score property alone, and Computed has no
    // setter for a copy to call.
    static void Reflect(Framework::TypeBuilder<Sheet>& t) {
        t.Name("GameUtilsTests", "Sheet").Constructor<>();
        t.Field("level", &Sheet::level).Field("name", &Sheet::name);
        t.Property("Score", &Sheet::Score, &Sheet::SetScore).Property("Computed", &Sheet::Computed);
    }
};

TEST(ClientUtils, CopyAllToCopiesFieldsAndWritablePropertiesByName) {
    // The registry is shared by the whole process. The static initialiser adds the module and the
    // type once, even if the test is repeated in the same run.
    static const bool registered = [] {
        Framework::AddType<Sheet>(Framework::TypeRegistry::Instance().AddModule("GameUtilsTests"));
        return true;
    }();
    (void)registered;
    Sheet source;
    source.level = 4;
    source.name = "Ann";
    source.score = 9;
    Sheet target;
    Utils::CopyAllTo(source, target);
    EXPECT_EQ(target.level, 4);
    EXPECT_EQ(target.name, "Ann");
    EXPECT_EQ(target.score, 9);
}

}  // namespace
