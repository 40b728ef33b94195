/*
 * Passes the arguments after the program name to RunProgram and returns its exit code.
 */
#include <iostream>

#include "apps/debug/DebugProgram.h"

int main(int argc, char** argv) {
    return DebugApp::RunProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
