// cellblock-client: starts the game headless and plays one match (see --help).

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "apps/client/ClientProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    ClientApp::ClientSurroundings surroundings;
    std::error_code error;
    surroundings.ProgramPath = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) surroundings.ProgramPath = std::filesystem::absolute(argv[0], error);
    return ClientApp::RunClientProgram(arguments, std::cout, std::cerr, surroundings);
}
