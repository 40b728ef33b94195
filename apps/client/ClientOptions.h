#pragma once
// ClientOptions: what the command line of cellblock-client asks for, and ParseClientOptions,
// which reads it. Flags take their value as the next argument or after '=' ("--ticks 600",
// "--ticks=600"); a flag given twice keeps its last value. Anything wrong (an unknown flag,
// a missing or malformed value, --rooms and --offline together or neither, developer
// switches in "PROD") gives an error text, and the program exits with 2.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "sim/state/RuntimeConfig.h"

namespace ClientApp {

enum class InputMode { Scripted, Idle };

struct ClientOptions {
    // The room server; empty with --offline.
    std::string RoomsHost;
    uint16_t RoomsPort = 0;
    bool Offline = false;
    // The persistent folder; empty: the engine's default one.
    std::string Profile;
    std::string Environment = "DEV";
    InputMode Input = InputMode::Scripted;
    bool Fast = false;
    // Every online configuration's room size; empty: the data's.
    std::optional<int32_t> RoomSize;
    // Online: the room's master counts no matchmaking time down; it starts once the room is full.
    bool FullRoom = false;
    Match::Cheats Cheats;
    // Stop the (one) match at this verified tick; none: play each match to its game over.
    std::optional<int32_t> Ticks;
    int32_t Matches = 1;
    // Seconds from Play to the match; the start-up and the match itself are not timed.
    double Timeout = 60;
    bool Json = false;
    bool Help = false;
    // The data folder; empty: found from the program's location.
    std::string Data;
    // Quit after this many frames from the first (wherever the run is); none: no limit.
    std::optional<int32_t> Frames;
    // Quit once the menu is reached, before Play.
    bool QuitAtMenu = false;
    // Every frame back to back from the first, the start-up included.
    bool Unpaced = false;
    // Before each match, the front end's windows are visited by clicks, as a player would.
    bool Menus = false;
    // The console log in full (every message with its stack trace).
    bool Verbose = false;
};

struct ClientOptionsError {
    std::string Message;
};

constexpr int ClientUsageErrorExitCode = 2;

std::variant<ClientOptions, ClientOptionsError> ParseClientOptions(std::span<const std::string_view> arguments);

// The text --help prints.
std::string ClientHelpText();

}  // namespace ClientApp
