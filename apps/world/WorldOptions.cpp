/*
 * Reads the command line into a WorldOptions, or into an error text. ParseWorldOptions walks the
 * arguments and hands each flag to ReadOne, which writes into the options and returns nothing on
 * success or a message on failure. The first message ends the parse, and the options filled so far
 * are dropped.
 */
#include "apps/world/WorldOptions.h"

#include <limits>
#include <optional>

#include "apps/match/ArgumentReader.h"

namespace WorldApp {
namespace {

using MatchApp::ArgumentReader;
using MatchApp::IntegerFlag;

// The whole int32_t range, so negative seeds are accepted too.
constexpr IntegerFlag SeedFlag{"--seed", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
// The upper bound, 86400, also keeps the frame count in RunWorldProgram within an int: 86400 * 60
// is 5184000.
constexpr IntegerFlag SecondsFlag{"--seconds", 1, 24 * 3600};

std::optional<std::string> ReadOne(ArgumentReader& reader, WorldOptions& options) {
    const std::string_view flag = reader.Flag();
    const bool isSwitch = flag == "--help" || flag == "-h" || flag == "--fire" || flag == "--verbose";
    // Refuses forms such as "--fire=1" before a branch below can set the switch and ignore the
    // value.
    if (isSwitch && reader.HasInlineValue()) return std::string(flag) + " takes no value";
    if (flag == "--help" || flag == "-h") {
        options.Help = true;
    } else if (flag == "--fire") {
        options.Fire = true;
    } else if (flag == "--verbose") {
        options.Verbose = true;
    } else if (flag == SeedFlag.Name) {
        return MatchApp::ReadInteger(reader, SeedFlag, options.Seed);
    } else if (flag == SecondsFlag.Name) {
        return MatchApp::ReadInteger(reader, SecondsFlag, options.Seconds);
    } else if (flag == "--data") {
        const std::optional<std::string_view> value = reader.Value();
        // An empty value is refused as well as a missing one: empty Data means the default folder,
        // so "--data=" would otherwise select that without a word.
        if (!value || value->empty()) return std::string(flag) + " needs a value";
        options.Data = std::string(*value);
    } else {
        return "unknown argument " + MatchApp::Quoted(flag);
    }
    return std::nullopt;
}

}  // namespace

std::variant<WorldOptions, WorldOptionsError> ParseWorldOptions(std::span<const std::string_view> arguments) {
    WorldOptions options;
    ArgumentReader reader(arguments);
    while (reader.Next())
        if (std::optional<std::string> error = ReadOne(reader, options)) return WorldOptionsError{*error};
    return options;
}

// The defaults in this text are typed by hand. Change them together with the initial values in
// WorldOptions.
std::string WorldHelpText() {
    return R"(Usage: cellblock-world [--data DIR] [--seed S] [--seconds N] [--fire] [--verbose]

Starts the game's framework as cellblock-client does, builds the default level of the
engine-physics world from the map file of the data folder, goes from the menu through
matchmaking and the intro to gameplay, and plays N seconds at 60 frames a second (the fixed
step at 50 a second), unpaced. Prints one line per event (placement, cop waves, deaths,
pickups, escapes, game states) and, at the end, the match record. SIGINT or SIGTERM stops
the play at the next frame: "stopped by SIGINT at frame F" (or SIGTERM), then the record of
the part played.

  --data DIR     the data folder (default: $CELLBLOCK_DATA, else the data/ above the program,
                 else that of the source tree it was built from)
  --seed S       the engine's random seed (default 0)
  --seconds N    seconds of play (default 30)
  --fire         the main player turns to his auto-aim target and fires
  --verbose      the log on standard error in full, every message with its stack trace (by
                 default one line per message, a stack trace only for errors and exceptions)
  --help         this text

Exit codes: 0 done, 1 the data folder has no readable map file, 2 a bad flag, 130 stopped by
SIGINT, 143 stopped by SIGTERM.
)";
}

}  // namespace WorldApp
