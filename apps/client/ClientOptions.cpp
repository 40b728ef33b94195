/*
 * Reads the client's flags into a ClientOptions, or gives one error text. ParseClientOptions steps
 * an ArgumentReader from flag to flag and lets ReadOne store each; ReadOne passes the --rooms and
 * --cheats values to their own readers. These helpers return a text for a failure and nothing for
 * success, and the first failure ends the parse. Rules that join two flags are checked after the
 * last word, so the order of the flags does not matter for them. A repeated flag is not refused: a
 * later value replaces the earlier one, while cheats add up.
 */
#include "apps/client/ClientOptions.h"

#include <limits>

#include "apps/match/ArgumentReader.h"
#include "framework/app/AppVersion.h"

namespace ClientApp {
namespace {

using MatchApp::ArgumentReader;
using MatchApp::IntegerFlag;
using MatchApp::Quoted;

// Each constant holds the flag's name and its lowest and highest value. ReadOne compares with the
// name and hands the constant to ReadInteger, so a bound is changed here and, where it is quoted,
// in the help text.
constexpr IntegerFlag TicksFlag{"--ticks", 1, std::numeric_limits<int32_t>::max()};
constexpr IntegerFlag RoomSizeFlag{"--room-size", 1, 64};
constexpr IntegerFlag TimeoutFlag{"--timeout", 1, 24 * 3600};
constexpr IntegerFlag MatchesFlag{"--matches", 1, 1000};
constexpr IntegerFlag FramesFlag{"--frames", 1, std::numeric_limits<int32_t>::max()};

// The developer switches by name, as Match::Cheats declares them.
struct CheatName {
    std::string_view Name;
    // A pointer to a member names the field without an object, so one loop can set a switch in the
    // Cheats it is given.
    bool Match::Cheats::*Field;
};
// Both the lookup and the error message of ReadCheats read this table. A new switch needs a row
// here, and its name in the --cheats part of the help text, which is typed by hand.
constexpr CheatName CheatNames[] = {
    {"useFastTimers", &Match::Cheats::useFastTimers},   {"bypassSpawnInmates", &Match::Cheats::bypassSpawnInmates},
    {"bypassSpawnCops", &Match::Cheats::bypassSpawnCops}, {"bypassSpawnPickups", &Match::Cheats::bypassSpawnPickups},
    {"godMod", &Match::Cheats::godMod},                 {"noDamagesOnAI", &Match::Cheats::noDamagesOnAI},
    {"noReload", &Match::Cheats::noReload},             {"noAmmoBurn", &Match::Cheats::noAmmoBurn},
    {"goldEscape", &Match::Cheats::goldEscape},
};

// Takes names off the front of `list` until it is empty. For "godMod,noReload" the first round
// takes godMod and leaves "noReload"; the second finds no comma, takes the rest and leaves
// nothing. A comma at the end is accepted, but an empty name before a comma is refused. Names
// match exactly, case included. Switches set before a bad name stay set in `cheats`, and
// ParseClientOptions drops them with the error.
std::optional<std::string> ReadCheats(std::string_view list, Match::Cheats& cheats) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        // Without the npos test, npos + 1 would wrap to 0, `list` would stay whole and the loop
        // would not end.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        bool known = false;
        for (const CheatName& cheat : CheatNames) {
            if (cheat.Name == name) {
                cheats.*cheat.Field = true;
                known = true;
            }
        }
        if (!known) {
            std::string names;
            for (const CheatName& cheat : CheatNames) names += (names.empty() ? "" : ", ") + std::string(cheat.Name);
            return "--cheats: " + Quoted(name) + " is not a developer switch (" + names + ")";
        }
    }
    return std::nullopt;
}

// "HOST:PORT" with a port of 1 to 65535.
std::optional<std::string> ReadRooms(std::string_view text, ClientOptions& options) {
    // The last colon splits the text, so a host with colons of its own keeps them: "[::1]:7000"
    // gives "[::1]" and 7000.
    const size_t colon = text.rfind(':');
    int32_t port = 0;
    const std::string_view portText = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    const IntegerFlag portFlag{"--rooms port", 1, 65535};
    // ReadInteger takes a reader, so the port text is wrapped as a list of one word. The span
    // points at the local `portText`, which must stay alive while the reader is used.
    ArgumentReader reader(std::span<const std::string_view>(&portText, 1));
    // The tests run from left to right, so the port is parsed only once a colon and a non-empty
    // host are certain. ReadInteger's own message is dropped for one that shows the whole value.
    if (colon == std::string_view::npos || colon == 0 || MatchApp::ReadInteger(reader, portFlag, port)) {
        return "--rooms must be HOST:PORT (a port of 1 to 65535), not " + Quoted(text);
    }
    options.RoomsHost = std::string(text.substr(0, colon));
    // The range check has kept `port` within 1 to 65535, which fits 16 bits.
    options.RoomsPort = static_cast<uint16_t>(port);
    return std::nullopt;
}

// Handles the flag the reader stands on. Switches store true; number flags go through `number`,
// which is copied only when ReadInteger reports no error; text flags take their value from the
// reader. Anything else is an error, so a new flag needs a branch here.
std::optional<std::string> ReadOne(ArgumentReader& reader, ClientOptions& options) {
    const std::string_view flag = reader.Flag();
    int32_t number = 0;
    if (flag == "--help" || flag == "-h") {
        options.Help = true;
    } else if (flag == "--offline") {
        options.Offline = true;
    } else if (flag == "--fast") {
        options.Fast = true;
    } else if (flag == "--json") {
        options.Json = true;
    } else if (flag == "--quit-at-menu") {
        options.QuitAtMenu = true;
    } else if (flag == "--unpaced") {
        options.Unpaced = true;
    } else if (flag == "--menus") {
        options.Menus = true;
    } else if (flag == "--full-room") {
        options.FullRoom = true;
    } else if (flag == "--verbose") {
        options.Verbose = true;
    } else if (flag == FramesFlag.Name) {
        if (auto error = MatchApp::ReadInteger(reader, FramesFlag, number)) return error;
        options.Frames = number;
    } else if (flag == TicksFlag.Name) {
        if (auto error = MatchApp::ReadInteger(reader, TicksFlag, number)) return error;
        options.Ticks = number;
    } else if (flag == RoomSizeFlag.Name) {
        if (auto error = MatchApp::ReadInteger(reader, RoomSizeFlag, number)) return error;
        options.RoomSize = number;
    } else if (flag == MatchesFlag.Name) {
        if (auto error = MatchApp::ReadInteger(reader, MatchesFlag, number)) return error;
        options.Matches = number;
    } else if (flag == TimeoutFlag.Name) {
        if (auto error = MatchApp::ReadInteger(reader, TimeoutFlag, number)) return error;
        options.Timeout = number;
    } else if (flag == "--rooms" || flag == "--profile" || flag == "--env" || flag == "--input" || flag == "--cheats" ||
               flag == "--data") {
        // These flags share the fetch of the value, and an empty one counts as missing.
        const std::optional<std::string_view> value = reader.Value();
        if (!value || value->empty()) return std::string(flag) + " needs a value";
        // --rooms and --cheats return their own reader's result directly; the flags below store
        // the text and go on to the end of the function.
        if (flag == "--rooms") return ReadRooms(*value, options);
        if (flag == "--cheats") return ReadCheats(*value, options.Cheats);
        if (flag == "--profile") options.Profile = std::string(*value);
        if (flag == "--env") options.Environment = std::string(*value);
        if (flag == "--data") options.Data = std::string(*value);
        if (flag == "--input") {
            if (*value == "scripted") {
                options.Input = InputMode::Scripted;
            } else if (*value == "idle") {
                options.Input = InputMode::Idle;
            } else {
                return "--input must be scripted or idle, not " + Quoted(*value);
            }
        }
    } else {
        return "unknown argument " + Quoted(flag);
    }
    // A value inside the flag's own word is refused for the flags that take none. The switch is
    // already set by now, but the error makes ParseClientOptions discard the options. A new switch
    // must be added to this list as well, or a value given with it would go unnoticed.
    if (reader.HasInlineValue() && (flag == "--help" || flag == "-h" || flag == "--offline" || flag == "--fast" ||
                                    flag == "--json" || flag == "--quit-at-menu" || flag == "--unpaced" ||
                                    flag == "--menus" || flag == "--full-room" || flag == "--verbose"))
        return std::string(flag) + " takes no value";
    return std::nullopt;
}

}  // namespace

std::variant<ClientOptions, ClientOptionsError> ParseClientOptions(std::span<const std::string_view> arguments) {
    ClientOptions options;
    ArgumentReader reader(arguments);
    while (reader.Next()) {
        if (std::optional<std::string> error = ReadOne(reader, options)) return ClientOptionsError{*error};
    }
    // Help skips the checks below, so --help alone is enough; a bad flag anywhere in the line has
    // already returned its error.
    if (options.Help) return options;
    // Equal sides mean a wrong choice: with neither flag both are false, with both flags both are
    // true. ReadRooms refuses an empty host, so an empty RoomsHost means --rooms was not given.
    if (options.Offline == !options.RoomsHost.empty())
        return ClientOptionsError{"give either --rooms HOST:PORT or --offline"};
    // "--matches 1" with --ticks passes, as it asks for the same single match.
    if (options.Ticks && options.Matches > 1)
        return ClientOptionsError{"--matches: a run stopped at --ticks plays one match"};
    // Tested here and not in ReadOne because --cheats may come before --env.
    if (options.Environment == Framework::AppVersion::ProductionEnvironment && options.Cheats.AnyEnabled())
        return ClientOptionsError{"--cheats: there are no developer switches in PROD"};
    return options;
}

// The text is a raw string: line breaks and quotes are kept as typed, and a closing parenthesis
// followed directly by a double quote would end it. Ranges, defaults and switch names are written
// out, so a change to the flag constants or to CheatNames must be repeated here.
std::string ClientHelpText() {
    return R"(Usage: cellblock-client (--rooms HOST:PORT | --offline) [flags]

Starts the game headless: its first scene on a frame pump, the framework's start-up, the
menu; presses Play as the menu would, finds or creates a room on the room server (or plays
the local flow) and plays the match to the local player's game over; then, on the
end-of-game screen, presses home: the level reloads and the menu comes back, for the next
match or the end of the run.

Flags:
  --rooms HOST:PORT  the room server (cellblock-rooms prints its address)
  --offline          no room server: the local flow (a local countdown and match)
  --profile DIR      the persistent folder (profile and saves); by default the game's own
                     ($XDG_DATA_HOME/cellblock or ~/.local/share/cellblock), so progress
                     carries over from run to run
  --env NAME         the environment (default DEV); PROD gives the first-time flow (the
                     tutorial) to a new player and allows no developer switches
  --input MODE       scripted (default): the local player walks to the active exit, to the
                     nearest pickup while there is none, and fires at enemies close by;
                     idle: the local player stands still
  --fast             once the match runs, frames follow each other without waiting
  --room-size N      the room size of every online configuration, 1 to 64 (default: the
                     data's); the master starts as soon as the room is full
  --full-room        the master starts only once the room is full, with no matchmaking
                     countdown (not in PROD)
  --cheats LIST      developer switches, comma-separated: useFastTimers, bypassSpawnInmates,
                     bypassSpawnCops, bypassSpawnPickups, godMod, noDamagesOnAI, noReload,
                     noAmmoBurn, goldEscape (not in PROD)
  --matches N        matches to play one after the other, 1 to 1000 (default 1)
  --ticks N          stop the match after N verified ticks instead (one match, no results)
  --timeout S        seconds from Play to the match (default 60)
  --json             print the result as one JSON object
  --data PATH        the data folder (default: $CELLBLOCK_DATA, else the data/ above the
                     program, else that of the source tree it was built from); its calderZedir.conf
                     is the framework's configuration
  --frames N         quit after N frames, wherever the run is (exit 0)
  --quit-at-menu     quit once the menu is reached, before Play (exit 0)
  --unpaced          every frame back to back from the first, the start-up included
  --menus            before each match, go through the front end by clicks as a player
                     would: the hero panel and the played character (its level-up when
                     the coins and tokens pay for it), a chest when the tokens pay for one
                     (its pop-up clicked through), every reached trophy-road reward not
                     yet claimed, then Play
  --verbose          the log on standard error in full: every message with its stack
                     trace (by default one line per message, a stack trace only for errors
                     and exceptions, a message that comes again and again once with its count)
  --help, -h         show this text

Output: the name of each connection state as it is entered, on standard error. On standard
output, what a player would see, one line per step ("menu:", "matchmaking:", "match:",
"results:"), and last "tick T checksum C" (the last verified tick of the last match and its
checksum). With --json, one object instead: {"tick": T, "checksum": "C", "views": V,
"banners": [B, ...], "matches": [M, ...]} (V: the entity views the level shows at the end of
the last match; B: its banners, as shown; each M: "info", "rank", "trophiesBefore",
"trophiesAfter", "coins", "tokenSmall", "tokenBig", "games", "validatedTutos", "banners",
"sounds" (each sound name the match played, with how many times: the music, shots, hits,
pickups, blasts), "checksums" (tick to checksum, every 60th verified tick), "last" ({"tick", "checksum"}) and
"menus" (with --menus, the front end's actions before the match: "hero panel", "select KEY",
"level up KEY", "chest regular: GAINS" or "chest big: GAINS", "trophy road ID TYPE" (with
": GAINS" when the chest pop-up deals it), "play"; else empty; GAINS is what the chest gave,
such as "+52 coins, +12 tokens to KEY", or "nothing")).
With --menus and without --json, one "menu: ACTION" line per action, before the match's lines.
When standard output is a terminal, a status line below the step lines shows the match's
clock and the local player's state, kills and money ("match 02:13 | alive | kills 2 |
money 35"), rewritten in place once a second and wiped when the match ends; on a pipe or a
file, nothing more is written.

The start-up, without --json: once the entry object has run its start-up sequence, one line
per step ("startup: STEP MS ms"), then, as each initialisation task finishes, one line per
task ("startup: task NAME frame F MS ms", F the frame it started in), all before the "menu:"
line; after it, "startup: total MS ms, slowest A MS ms, B MS ms, C MS ms" (the time from the
entry object's creation to the menu, and the three slowest steps or tasks).

SIGINT or SIGTERM stops the run at the next frame, wherever it is (in a match too): the game
quits as it does at the end of a run (the profile is saved), "stopped: SIGINT" (or SIGTERM)
follows the step lines, then, once a match has begun, its "tick T checksum C" for the part
played (with --json, the object with "stopped": "SIGINT" instead); standard error says so.

Exit codes: 0 every match played and back in the menu with its results saved (or the tick
asked for reached, or the run quit by --frames or --quit-at-menu); 130 stopped by SIGINT,
143 stopped by SIGTERM; 1 a
missing or invalid calderZedir.conf (the file and the key on standard error), 1 the room
server was not reached or a match did not start within the
time-out (with a message), the game did not start or did not come back to its menu, the
data could not be read, or the profile folder cannot be made or written (said before
anything is played); 2 a bad flag.
)";
}

}  // namespace ClientApp
