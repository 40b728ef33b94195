// cellblock-world: the engine-physics match world on the default level (see --help).

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "apps/world/WorldProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv[0], error);
    return WorldApp::RunWorldProgram(arguments, std::cout, std::cerr, program);
}
