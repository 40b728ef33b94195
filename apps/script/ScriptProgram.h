#pragma once
// cellblock-script as a function of its command line: compiles the file as a program and
// calls the function with the arguments, printing the result's text (nothing for none), or
// prints the export text with --export. Exit codes: 0 done; 1 a compile or run-time error
// (its message on `err`); 2 a bad command line, a missing file or a function the program
// does not define.

#include <ostream>
#include <string>
#include <vector>

namespace ScriptApp {

int RunScriptProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ScriptApp
