#pragma once
// Runs a built program of the tree with its words and collects its output and exit code.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace AppTests {

struct Outcome {
    int exitCode = -1;
    std::string out;
};

// Runs the program with the words (quoted for the shell) and its stderr merged when
// `withErrors`, else dropped.
inline Outcome RunProgram(const std::string& program, const std::vector<std::string>& words, bool withErrors = false) {
    std::string command = program;
    for (const std::string& w : words) command += " '" + w + "'";
    command += withErrors ? " 2>&1" : " 2>/dev/null";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace AppTests
