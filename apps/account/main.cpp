/*
 * Hands the command words, without the program name, to RunAccountProgram and returns its exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "apps/account/AccountProgram.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return AccountApp::RunAccountProgram(args, std::cout, std::cerr);
}
