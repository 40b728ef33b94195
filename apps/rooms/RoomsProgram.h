#pragma once
// cellblock-rooms from its arguments to its exit code: 0 after a stop by SIGINT or SIGTERM
// (or after --help), 1 when the server cannot start (the port is taken, the address does
// not resolve), 2 for a bad command line. Once listening it prints "listening on HOST:PORT",
// then (unless --quiet) a line per room created and closed and per player joining and
// leaving; the server's warnings go to standard error. A stop tells the clients first.

#include <ostream>
#include <string>
#include <vector>

namespace RoomsApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace RoomsApp
