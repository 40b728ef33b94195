// cellblock-script: compiles a QuorScript file and calls one of its functions (see --help).

#include <iostream>
#include <string>
#include <vector>

#include "apps/script/ScriptProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ScriptApp::RunScriptProgram(args, std::cout, std::cerr);
}
