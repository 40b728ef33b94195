#include "apps/match/MatchOptions.h"

#include <limits>

#include "platform/base/Culture.h"
#include "platform/base/Parse.h"
#include "platform/sim/SyncTest.h"

namespace MatchApp {
namespace {

struct IntegerFlag {
    std::string_view Name;
    int32_t Min;
    int32_t Max;
};

constexpr IntegerFlag SeedFlag{"--seed", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
constexpr IntegerFlag PlayersFlag{"--players", 1, MatchOptions::MaxPlayers};
constexpr IntegerFlag HumansFlag{"--humans", 0, MatchOptions::MaxHumans};
constexpr IntegerFlag TicksFlag{"--ticks", 1, std::numeric_limits<int32_t>::max()};
constexpr IntegerFlag SyncTestFlag{"--sync-test", 1, Lockstep::SyncTestOptions::MaxRollbackTicks};

// The arguments, taken one at a time; a flag's value is the text after its '=' or else the
// next argument.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : _arguments(arguments) {}

    bool Next() {
        if (_index >= _arguments.size()) {
            return false;
        }
        const std::string_view argument = _arguments[_index++];
        const size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        _flag = argument.substr(0, equals);
        _inlineValue = equals == std::string_view::npos ? std::nullopt
                                                        : std::optional<std::string_view>(argument.substr(equals + 1));
        return true;
    }
    std::string_view Flag() const { return _flag; }
    bool HasInlineValue() const { return _inlineValue.has_value(); }

    // The flag's value; empty when there is none.
    std::optional<std::string_view> Value() {
        if (_inlineValue) {
            return _inlineValue;
        }
        if (_index >= _arguments.size()) {
            return std::nullopt;
        }
        return _arguments[_index++];
    }

private:
    std::span<const std::string_view> _arguments;
    size_t _index = 0;
    std::string_view _flag;
    std::optional<std::string_view> _inlineValue;
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// An optional sign and decimal digits: a whole number, whatever its size.
bool IsDigits(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<OptionsError> ReadInteger(ArgumentReader& reader, const IntegerFlag& flag, int32_t& out) {
    const std::optional<std::string_view> text = reader.Value();
    if (!text) {
        return OptionsError{std::string(flag.Name) + " needs a value"};
    }
    const std::optional<int64_t> value = Base::TryParseInteger<int64_t>(*text, Base::Culture::Invariant());
    if (!value && !IsDigits(*text)) {
        return OptionsError{std::string(flag.Name) + ": " + Quoted(*text) + " is not a whole number"};
    }
    if (!value || *value < flag.Min || *value > flag.Max) {
        return OptionsError{std::string(flag.Name) + " must be " + std::to_string(flag.Min) + " to " +
                            std::to_string(flag.Max) + ", not " + std::string(*text)};
    }
    out = static_cast<int32_t>(*value);
    return std::nullopt;
}

std::optional<OptionsError> ReadOne(ArgumentReader& reader, MatchOptions& options) {
    const std::string_view flag = reader.Flag();
    int32_t number = 0;
    std::optional<OptionsError> error;
    if (flag == SeedFlag.Name) {
        error = ReadInteger(reader, SeedFlag, options.Seed);
    } else if (flag == PlayersFlag.Name) {
        error = ReadInteger(reader, PlayersFlag, options.Players);
    } else if (flag == HumansFlag.Name) {
        error = ReadInteger(reader, HumansFlag, options.Humans);
    } else if (flag == TicksFlag.Name) {
        if (!(error = ReadInteger(reader, TicksFlag, number))) {
            options.Ticks = number;
        }
    } else if (flag == SyncTestFlag.Name) {
        if (!(error = ReadInteger(reader, SyncTestFlag, number))) {
            options.SyncTest = number;
        }
    } else if (flag == "--mode") {
        const std::optional<std::string_view> text = reader.Value();
        if (!text) {
            return OptionsError{"--mode needs a value (timed or money)"};
        }
        if (*text == EscapeModeName(EscapeMode::Timed)) {
            options.Mode = EscapeMode::Timed;
        } else if (*text == EscapeModeName(EscapeMode::Money)) {
            options.Mode = EscapeMode::Money;
        } else {
            return OptionsError{"--mode must be timed or money, not " + Quoted(*text)};
        }
    } else if (flag == "--data") {
        const std::optional<std::string_view> text = reader.Value();
        if (!text || text->empty()) {
            return OptionsError{"--data needs a folder"};
        }
        options.Data = std::string(*text);
    } else if (flag == "--json" || flag == "--verbose" || flag == "--help" || flag == "-h") {
        if (reader.HasInlineValue()) {
            return OptionsError{std::string(flag) + " takes no value"};
        }
        bool& target = flag == "--json" ? options.Json : flag == "--verbose" ? options.Verbose : options.Help;
        target = true;
    } else if (flag.starts_with("-")) {
        return OptionsError{"unknown flag " + Quoted(flag)};
    } else {
        return OptionsError{"unexpected argument " + Quoted(flag)};
    }
    return error;
}

}  // namespace

std::string_view EscapeModeName(EscapeMode mode) { return mode == EscapeMode::Money ? "money" : "timed"; }

std::variant<MatchOptions, OptionsError> ParseOptions(std::span<const std::string_view> arguments) {
    MatchOptions options;
    ArgumentReader reader(arguments);
    while (reader.Next()) {
        if (std::optional<OptionsError> error = ReadOne(reader, options)) {
            return *error;
        }
    }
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
           "  --data PATH      the data folder (default: data/ of the source tree the program was\n"
           "                   built in, found from the program's location)\n"
           "  --help, -h       show this text\n"
           "\n"
           "Output: one progress line per match second (a progress bar on a terminal), then a heading\n"
           "saying how the match ended (game over, time ran out, or stopped at the tick limit), a table\n"
           "with one row per actor (kind, nickname, player slot, kills, deaths, escaped, points: cop\n"
           "points, 1 per kill as a cop and 5 for a revenge) and the final frame checksum.\n"
           "\n"
           "Exit codes: 0 done, 1 the match could not run, its result could not be written or the sync\n"
           "test found a mismatch, 2 bad flags.\n";
}

}  // namespace MatchApp
