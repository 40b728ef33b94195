#pragma once
// WorldOptions: what the command line of cellblock-world asks for, and ParseWorldOptions,
// which reads it. Flags take their value as the next argument or after '=' ("--seconds 60",
// "--seconds=60"); a flag given twice keeps its last value. Anything wrong (an unknown flag,
// a missing or malformed value) gives an error text, and the program exits with 2.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace WorldApp {

struct WorldOptions {
    // The data folder; empty: the default one (apps/common/DataFolder.h).
    std::string Data;
    int32_t Seed = 0;
    // Seconds of the match to play, at 60 frames a second.
    int32_t Seconds = 30;
    // The main player turns to his auto-aim target and fires.
    bool Fire = false;
    // The console log in full (every message with its stack trace).
    bool Verbose = false;
    bool Help = false;
};

struct WorldOptionsError {
    std::string Message;
};

constexpr int WorldUsageErrorExitCode = 2;

std::variant<WorldOptions, WorldOptionsError> ParseWorldOptions(std::span<const std::string_view> arguments);
std::string WorldHelpText();

}  // namespace WorldApp
