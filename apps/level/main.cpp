// cellblock-level: the level tools on the command line (see --help).

#include <iostream>
#include <string_view>
#include <vector>

#include "apps/level/LevelProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return LevelApp::RunProgram(arguments, std::cout, std::cerr);
}
