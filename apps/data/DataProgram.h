#pragma once
// The program: parses the command line, reads the file, decodes it as a list of the named
// record type with the game-data type model and prints each record. Exit codes: 0 done,
// 1 the file cannot be read or does not decode (the decoder's error is printed), 2 bad
// usage or an unknown record type.

#include <ostream>
#include <string>
#include <vector>

namespace DataApp {

int RunDataProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace DataApp
