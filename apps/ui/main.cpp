// cellblock-ui: starts the user interface, registers layout files and lists their windows or
// prints the element tree of one opened window (see --help).

#include <iostream>
#include <string>
#include <vector>

#include "apps/ui/UIProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return UIApp::RunUIProgram(args, std::cout, std::cerr);
}
