// The command line of cellblock-match: every flag read in both forms, the last of a repeated
// flag kept, and each kind of mistake refused with its own message.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apps/match/MatchOptions.h"

namespace MatchApp {
namespace {

// Hands argument lists, without a program name, to ParseOptions and checks one side of the variant
// that comes back. Tests that expect success go through Parsed, which unwraps the options; the
// table of refusals goes through Parse and compares the whole message, so rewording a message
// means changing its case here. The ranges and defaults written in those messages, such as 1 to 32
// players, are the same ones the accepting tests reach with their values.
std::variant<MatchOptions, OptionsError> Parse(const std::vector<std::string_view>& arguments) {
    return ParseOptions(arguments);
}

// A refusal is reported with ADD_FAILURE because the ASSERT macros return without a value and
// cannot stand in a function that returns one. The early return keeps std::get from throwing
// std::bad_variant_access; the caller then goes on with default options, so its own expectations
// may fail after the real cause.
MatchOptions Parsed(const std::vector<std::string_view>& arguments) {
    std::variant<MatchOptions, OptionsError> parsed = Parse(arguments);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        ADD_FAILURE() << "refused: " << error->Message;
        return {};
    }
    return std::get<MatchOptions>(parsed);
}

TEST(MatchOptions, NoFlagsGiveTheDefaultMatch) {
    const MatchOptions options = Parsed({});
    EXPECT_EQ(options.Seed, 1);
    EXPECT_EQ(options.Players, 16);
    EXPECT_EQ(options.Humans, 0);
    EXPECT_EQ(options.Mode, EscapeMode::Timed);
    // With no flag given, the tick limit and the sync test hold no value and convert to false.
    EXPECT_FALSE(options.Ticks);
    EXPECT_FALSE(options.SyncTest);
    EXPECT_FALSE(options.Json);
    EXPECT_FALSE(options.Verbose);
    EXPECT_FALSE(options.Help);
    EXPECT_TRUE(options.Data.empty());
}

// The values sit on the edges of the accepted ranges: 32 players, 22 humans and 7 sync-test ticks
// are the highest allowed. "-5" also shows that a value starting with a dash is taken as the seed,
// not as another flag.
TEST(MatchOptions, EveryFlagIsReadWithItsValueAfterItOrAfterEquals) {
    const MatchOptions spaced = Parsed({"--seed", "-5", "--players", "32", "--humans", "22", "--mode", "money", "--ticks",
                                        "100", "--sync-test", "7", "--json", "--verbose", "--data", "/tmp/d"});
    EXPECT_EQ(spaced.Seed, -5);
    EXPECT_EQ(spaced.Players, 32);
    EXPECT_EQ(spaced.Humans, 22);
    EXPECT_EQ(spaced.Mode, EscapeMode::Money);
    EXPECT_EQ(spaced.Ticks, 100);
    EXPECT_EQ(spaced.SyncTest, 7);
    EXPECT_TRUE(spaced.Json);
    EXPECT_TRUE(spaced.Verbose);
    EXPECT_EQ(spaced.Data, "/tmp/d");

    // The joined form takes the other ends: the largest int32 as the seed and 1 for players, ticks
    // and sync test. --json and --verbose are left out because they take no value.
    const MatchOptions joined = Parsed({"--seed=2147483647", "--players=1", "--humans=1", "--mode=timed", "--ticks=1",
                                        "--sync-test=1", "--data=rel/dir"});
    EXPECT_EQ(joined.Seed, 2147483647);
    EXPECT_EQ(joined.Players, 1);
    EXPECT_EQ(joined.Humans, 1);
    EXPECT_EQ(joined.Mode, EscapeMode::Timed);
    EXPECT_EQ(joined.Ticks, 1);
    EXPECT_EQ(joined.SyncTest, 1);
    EXPECT_EQ(joined.Data, "rel/dir");
}

// The first pair mixes the two forms, so both must write to the same setting: 1, then 9, gives 9.
// In the second, timed has to replace the money read before it.
TEST(MatchOptions, ARepeatedFlagKeepsItsLastValue) {
    EXPECT_EQ(Parsed({"--seed", "1", "--seed=9"}).Seed, 9);
    EXPECT_EQ(Parsed({"--mode", "money", "--mode", "timed"}).Mode, EscapeMode::Timed);
}

// In the last case --help comes after 5 humans for 3 players, so the parser may not report that
// pair until it has looked at all the arguments.
TEST(MatchOptions, HelpIsHonouredWhateverElseIsAsked) {
    EXPECT_TRUE(Parsed({"--help"}).Help);
    EXPECT_TRUE(Parsed({"-h"}).Help);
    // More humans than players would be refused, but help comes first.
    EXPECT_TRUE(Parsed({"--humans", "5", "--players", "3", "--help"}).Help);
}

// Name becomes the end of the test's name, so it must be unique in the suite and made of letters,
// digits or underscores. Arguments holds views, which is fine for string literals; a view of a
// temporary would dangle by the time the test runs.
struct BadCase {
    std::string Name;
    std::vector<std::string_view> Arguments;
    std::string Message;
};

class MatchOptionsRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(MatchOptionsRefused, WithAMessageNamingTheMistake) {
    const std::variant<MatchOptions, OptionsError> parsed = Parse(GetParam().Arguments);
    // This must be an ASSERT: if the arguments were accepted, std::get on the next line would
    // throw instead of failing with a clear result.
    ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed));
    EXPECT_EQ(std::get<OptionsError>(parsed).Message, GetParam().Message);
}

// 2147483648 is one above int32, and the twenty-digit seed is too large even for 64 bits, yet both
// are refused as out of range with their digits repeated. The 23 humans come with 32 players so
// that only the limit of 22 is broken, while 17 humans are within that limit and fail against the
// default of 16 players.
INSTANTIATE_TEST_SUITE_P(
    MatchOptions, MatchOptionsRefused,
    ::testing::Values(BadCase{"UnknownFlag", {"--bogus"}, "unknown flag '--bogus'"},
                      BadCase{"UnknownShortFlag", {"-x"}, "unknown flag '-x'"},
                      BadCase{"StrayArgument", {"stray"}, "unexpected argument 'stray'"},
                      BadCase{"SeedWithoutValue", {"--seed"}, "--seed needs a value"},
                      BadCase{"SeedNotANumber", {"--seed", "x"}, "--seed: 'x' is not a whole number"},
                      BadCase{"SeedNotWhole", {"--seed=1.5"}, "--seed: '1.5' is not a whole number"},
                      BadCase{"SeedEmpty", {"--seed="}, "--seed: '' is not a whole number"},
                      BadCase{"SeedAboveTheRange", {"--seed", "2147483648"}, "--seed must be -2147483648 to 2147483647, not 2147483648"},
                      BadCase{"SeedFarAboveTheRange", {"--seed", "99999999999999999999"}, "--seed must be -2147483648 to 2147483647, not 99999999999999999999"},
                      BadCase{"NoPlayers", {"--players", "0"}, "--players must be 1 to 32, not 0"},
                      BadCase{"TooManyPlayers", {"--players", "33"}, "--players must be 1 to 32, not 33"},
                      BadCase{"NegativeHumans", {"--humans", "-1"}, "--humans must be 0 to 22, not -1"},
                      BadCase{"TooManyHumans", {"--humans", "23", "--players", "32"}, "--humans must be 0 to 22, not 23"},
                      BadCase{"MoreHumansThanPlayers", {"--humans", "3", "--players", "2"}, "--humans 3 is more than --players 2"},
                      BadCase{"MoreHumansThanTheDefaultPlayers", {"--humans", "17"}, "--humans 17 is more than --players 16"},
                      BadCase{"ModeWithoutValue", {"--mode"}, "--mode needs a value (timed or money)"},
                      BadCase{"UnknownMode", {"--mode", "gold"}, "--mode must be timed or money, not 'gold'"},
                      BadCase{"NoTicks", {"--ticks", "0"}, "--ticks must be 1 to 2147483647, not 0"},
                      BadCase{"SyncTestZero", {"--sync-test", "0"}, "--sync-test must be 1 to 7, not 0"},
                      BadCase{"SyncTestAboveSeven", {"--sync-test", "8"}, "--sync-test must be 1 to 7, not 8"},
                      BadCase{"JsonWithAValue", {"--json=yes"}, "--json takes no value"},
                      BadCase{"DataWithoutFolder", {"--data"}, "--data needs a folder"},
                      BadCase{"DataEmpty", {"--data="}, "--data needs a folder"}),
    [](const auto& info) { return info.param.Name; });

// The list is kept by hand, so a new flag needs an entry here as well as in the help. Flags with a
// value are searched for together with their placeholder.
TEST(MatchOptions, HelpTextExplainsEveryFlag) {
    const std::string help = HelpText();
    for (const char* flag : {"--seed N", "--players N", "--humans N", "--mode M", "--ticks N", "--sync-test K", "--json",
                             "--verbose", "--data PATH", "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace MatchApp
