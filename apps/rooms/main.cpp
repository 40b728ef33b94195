#include <iostream>

#include "apps/rooms/RoomsProgram.h"

int main(int argc, char** argv) {
    return RoomsApp::RunProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
