#pragma once
// cellblock-remote from its arguments to its exit code: serve or send (see their headers),
// --help (0) and a bad command line (2, with the usage).

#include <ostream>
#include <string>
#include <vector>

namespace RemoteApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace RemoteApp
