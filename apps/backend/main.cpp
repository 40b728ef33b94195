/*
 * Starts the server program with its own path, from which the data folder is searched when --data
 * is absent.
 */
#include <filesystem>
#include <iostream>
#include <system_error>

#include "apps/backend/BackendProgram.h"

int main(int argc, char** argv) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the name the program was called by is used instead.
    if (error) program = std::filesystem::absolute(argv[0], error);
    return BackendApp::RunProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, program);
}
