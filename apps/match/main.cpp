// cellblock-match: plays one match headless and prints its result (see --help).

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "apps/match/MatchProgram.h"

int main(int argc, char** argv) {
    // Skips the program name; the views point into argv, which lasts for the whole run.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    MatchApp::ProgramSurroundings surroundings;
    std::error_code error;
    // The link names the running file even when the program was started through PATH. The
    // error_code overload does not throw, so a failure falls back to argv[0].
    surroundings.ProgramPath = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        surroundings.ProgramPath = std::filesystem::absolute(argv[0], error);
    }
    surroundings.OutIsTerminal = isatty(STDOUT_FILENO) != 0;
    return MatchApp::RunProgram(arguments, std::cout, std::cerr, surroundings);
}
