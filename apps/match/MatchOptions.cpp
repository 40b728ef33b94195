/*
 * Turns the command line into a MatchOptions or the first error. ParseOptions steps an
 * ArgumentReader through the arguments and gives each flag to ReadOne, which takes the flag's
 * value from the same reader, so that the next step starts behind it. Bounds of a single number
 * are checked as it is read; the one rule that joins two options waits until all arguments are in.
 */
#include "apps/match/MatchOptions.h"

#include <limits>
#include <utility>

#include "apps/match/ArgumentReader.h"
#include "platform/sim/SyncTest.h"

namespace MatchApp {
namespace {

// The bounds are the whole of int32_t, so negative seeds are accepted and only a number that the
// type cannot hold is refused.
constexpr IntegerFlag SeedFlag{"--seed", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
// RuntimeConfigFor narrows the player and human counts to uint8_t, so both upper bounds must stay
// at 255 or below.
constexpr IntegerFlag PlayersFlag{"--players", 1, MatchOptions::MaxPlayers};
constexpr IntegerFlag HumansFlag{"--humans", 0, MatchOptions::MaxHumans};
constexpr IntegerFlag TicksFlag{"--ticks", 1, std::numeric_limits<int32_t>::max()};
// The upper bound follows the sync test's own constant, but HelpText spells the ranges out as
// plain text and has to be changed by hand along with them.
constexpr IntegerFlag SyncTestFlag{"--sync-test", 1, Lockstep::SyncTestOptions::MaxRollbackTicks};

// Wraps ReadInteger's text in an OptionsError, so that an empty result means success here as well.
std::optional<OptionsError> ReadInt(ArgumentReader& reader, const IntegerFlag& flag, int32_t& out) {
    if (std::optional<std::string> error = ReadInteger(reader, flag, out)) {
        return OptionsError{std::move(*error)};
    }
    return std::nullopt;
}

// Handles the reader's current flag. A value not given after '=' is the next argument, taken
// whatever it begins with: this lets "--seed -5" work, and makes "--seed --json" fail as not a
// whole number.
std::optional<OptionsError> ReadOne(ArgumentReader& reader, MatchOptions& options) {
    const std::string_view flag = reader.Flag();
    // Ticks and SyncTest are optionals, to which ReadInt cannot write directly; the number passes
    // through here, and they stay empty if reading it fails.
    int32_t number = 0;
    std::optional<OptionsError> error;
    if (flag == SeedFlag.Name) {
        error = ReadInt(reader, SeedFlag, options.Seed);
    } else if (flag == PlayersFlag.Name) {
        error = ReadInt(reader, PlayersFlag, options.Players);
    } else if (flag == HumansFlag.Name) {
        error = ReadInt(reader, HumansFlag, options.Humans);
    } else if (flag == TicksFlag.Name) {
        // The assignment is meant: an empty error is a number within bounds, and only then is the
        // option set.
        if (!(error = ReadInt(reader, TicksFlag, number))) {
            options.Ticks = number;
        }
    } else if (flag == SyncTestFlag.Name) {
        if (!(error = ReadInt(reader, SyncTestFlag, number))) {
            options.SyncTest = number;
        }
    } else if (flag == "--mode") {
        const std::optional<std::string_view> text = reader.Value();
        if (!text) {
            return OptionsError{"--mode needs a value (timed or money)"};
        }
        // The match is exact, so "Timed" is refused. Comparing with EscapeModeName keeps the
        // accepted words equal to the names it gives.
        if (*text == EscapeModeName(EscapeMode::Timed)) {
            options.Mode = EscapeMode::Timed;
        } else if (*text == EscapeModeName(EscapeMode::Money)) {
            options.Mode = EscapeMode::Money;
        } else {
            return OptionsError{"--mode must be timed or money, not " + Quoted(*text)};
        }
    } else if (flag == "--data") {
        const std::optional<std::string_view> text = reader.Value();
        // "--data=" yields an empty text rather than none. It is refused because an empty Data
        // already stands for the default folder.
        if (!text || text->empty()) {
            return OptionsError{"--data needs a folder"};
        }
        options.Data = std::string(*text);
    } else if (flag == "--json" || flag == "--verbose" || flag == "--help" || flag == "-h") {
        // Without this test "--json=no" would switch JSON on. In "--json no" the second word is
        // left in the reader and fails on the next step as an unexpected argument.
        if (reader.HasInlineValue()) {
            return OptionsError{std::string(flag) + " takes no value"};
        }
        // Both --help and -h fall through to the last choice; a new switch added to the condition
        // above needs its own choice here, or it would set Help.
        bool& target = flag == "--json" ? options.Json : flag == "--verbose" ? options.Verbose : options.Help;
        target = true;
    } else if (flag.starts_with("-")) {
        // The reader splits at '=' only after "--", so "--foo=1" is named as '--foo' but "-h=1"
        // arrives whole and ends here as an unknown flag.
        return OptionsError{"unknown flag " + Quoted(flag)};
    } else {
        return OptionsError{"unexpected argument " + Quoted(flag)};
    }
    return error;
}

}  // namespace

// Any value other than Money reads as "timed", so a third mode would need its own case here.
std::string_view EscapeModeName(EscapeMode mode) { return mode == EscapeMode::Money ? "money" : "timed"; }

std::variant<MatchOptions, OptionsError> ParseOptions(std::span<const std::string_view> arguments) {
    MatchOptions options;
    ArgumentReader reader(arguments);
    while (reader.Next()) {
        if (std::optional<OptionsError> error = ReadOne(reader, options)) {
            return *error;
        }
    }
    // Compared after the loop because the two flags may come in either order. The defaults count
    // too: "--humans 20" alone fails against the 16 default players. Asking for help skips this
    // check, though not the errors found while reading.
    if (!options.Help && options.Humans > options.Players) {
        return OptionsError{"--humans " + std::to_string(options.Humans) + " is more than --players " +
                            std::to_string(options.Players)};
    }
    return options;
}

std::string HelpText() {
    return "Usage: cellblock-match [flags]\n"
           "\n"
           "Plays one match headless on the default prison map and prints its result.\n"
           "\n"
           "Flags:\n"
           "  --seed N         the match's random seed (default 1); the same seed gives the same match\n"
           "  --players N      inmates at the start, humans and bots together, 1 to 32 (default 16)\n"
           "  --humans N       human inmates among them, 0 to 22 (default 0); each walks towards the\n"
           "                   active exit (towards the nearest pickup while there is none, towards the\n"
           "                   nearest inmate as a cop) and fires at enemies close by; bots take the\n"
           "                   other places\n"
           "  --mode M         timed: the helicopter leaves at a fixed time with every inmate in the exit\n"
           "                   area (default); money: inmates carrying the exit's price escape one by one\n"
           "  --ticks N        stop after N ticks (60 a second) at the latest; by default the match runs\n"
           "                   until game over or until its clock runs out, at most the match length\n"
           "                   and one more minute\n"
           "  --sync-test K    roll back K ticks (1 to 7) after every tick and simulate them again,\n"
           "                   comparing checksums; a mismatch is reported and the exit code is 1\n"
           "  --json           print only the result, as one JSON object\n"
           "  --verbose        show the simulation's log on standard error\n"
           "  --data PATH      the data folder (default: $CELLBLOCK_DATA, else the data/ above the\n"
           "                   program, else that of the source tree it was built from)\n"
           "  --help, -h       show this text\n"
           "\n"
           "Output: one progress line per match second (a progress bar on a terminal), then a heading\n"
           "saying how the match ended (game over, time ran out, or stopped at the tick limit), a table\n"
           "with one row per actor (kind, nickname, player slot, kills, deaths, escaped, points: cop\n"
           "points, 1 per kill as a cop and 5 for a revenge) and the final frame checksum.\n"
           "SIGINT or SIGTERM stops the match at the next tick: the heading then says \"stopped by\n"
           "SIGINT\" (or SIGTERM) and the table holds the part played (with --json, \"end\": \"stopped\"\n"
           "and \"stoppedBy\").\n"
           "\n"
           "Exit codes: 0 done, 1 the match could not run, its result could not be written or the sync\n"
           "test found a mismatch, 2 bad flags, 130 stopped by SIGINT, 143 stopped by SIGTERM.\n";
}

}  // namespace MatchApp
