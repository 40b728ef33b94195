#include <iostream>
#include <string>
#include <vector>

#include "apps/data/DataProgram.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return DataApp::RunDataProgram(args, std::cout, std::cerr);
}
