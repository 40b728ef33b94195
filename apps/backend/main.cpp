#include <iostream>

#include "apps/backend/BackendProgram.h"

int main(int argc, char** argv) {
    return BackendApp::RunProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
