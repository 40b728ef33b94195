#pragma once
// RunProgram: the whole of cellblock-match once its surroundings are known: reads the flags,
// finds and loads the data, plays the match with its progress on `out` (unless --json),
// prints the result table (or the JSON object) on `out`, and errors, the sync test's frame
// dumps and a count of the simulation's logged problems (unless --verbose showed them) on
// `err`. SIGINT or SIGTERM stops the match at the next tick, and the result of the part
// played follows, marked as stopped. Returns the exit code: 0, 1 when the match could not
// run or the sync test found a mismatch, 128 plus the signal after a stop (130 for SIGINT,
// 143 for SIGTERM), UsageErrorExitCode for bad flags.

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace MatchApp {

struct ProgramSurroundings {
    // Where the program file is, to find the default data folder from.
    std::filesystem::path ProgramPath;
    // Whether `out` is a terminal (progress as a bar rather than lines).
    bool OutIsTerminal = false;
};

int RunProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
               const ProgramSurroundings& surroundings);

}  // namespace MatchApp
