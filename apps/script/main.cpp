// cellblock-script: compiles a QuorScript file and calls one of its functions (see --help).

#include <iostream>
#include <string>
#include <vector>

#include "apps/script/ScriptProgram.h"
#include "apps/script/ScriptStopWatch.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // SIGINT or SIGTERM ends the run, even a script that would never end.
    const ScriptApp::ScriptStopWatch watch(std::cout, std::cerr);
    return ScriptApp::RunScriptProgram(args, std::cout, std::cerr);
}
