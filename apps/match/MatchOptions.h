#pragma once
// MatchOptions: what the command line of cellblock-match asks for, and ParseOptions, which
// reads it. Flags take their value as the next argument or after '=' ("--seed 7",
// "--seed=7"); a flag given twice keeps its last value. Anything wrong (an unknown flag, a
// missing or malformed value, a value out of range, a stray argument) gives an error text
// for standard error, and the program exits with UsageErrorExitCode.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace MatchApp {

enum class EscapeMode { Timed, Money };

// "timed" or "money".
std::string_view EscapeModeName(EscapeMode mode);

struct MatchOptions {
    // The actor pool keeps inmates below 32 spawn points; the input record has 22 slots.
    static constexpr int32_t MaxPlayers = 32;
    static constexpr int32_t MaxHumans = 22;

    int32_t Seed = 1;
    int32_t Players = 16;
    int32_t Humans = 0;
    EscapeMode Mode = EscapeMode::Timed;
    // The most ticks to run; empty: until game over, at most the match length and a minute.
    std::optional<int32_t> Ticks;
    // Ticks to roll back after every tick in the sync test; empty: an ordinary run.
    std::optional<int32_t> SyncTest;
    bool Json = false;
    bool Verbose = false;
    bool Help = false;
    // The data folder; empty: found from the program's location.
    std::string Data;
};

struct OptionsError {
    std::string Message;
};

constexpr int UsageErrorExitCode = 2;

// The options of the arguments after the program name, or the first error found.
std::variant<MatchOptions, OptionsError> ParseOptions(std::span<const std::string_view> arguments);

// The text --help prints.
std::string HelpText();

}  // namespace MatchApp
