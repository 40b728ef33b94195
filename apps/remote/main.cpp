#include <iostream>

#include "apps/remote/RemoteProgram.h"

int main(int argc, char** argv) {
    return RemoteApp::RunProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
