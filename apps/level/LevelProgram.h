#pragma once
// RunProgram: the whole of cellblock-level: reads the command line and runs its command,
// with what it prints on `out` and errors on `err`. Returns the exit code: 0, 1 when the
// input cannot be read or is invalid (nothing is written then), UsageErrorExitCode for a bad
// command line.

#include <ostream>
#include <span>
#include <string_view>

namespace LevelApp {

constexpr int UsageErrorExitCode = 2;

int RunProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace LevelApp
