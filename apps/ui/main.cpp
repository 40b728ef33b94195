// cellblock-ui: starts the user interface, registers layout files and lists their windows or
// prints the element tree of one opened window (see --help).

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "apps/ui/UIProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv[0], error);
    return UIApp::RunUIProgram(args, program, std::cout, std::cerr);
}
