#pragma once
// cellblock-backend from its arguments to its exit code: 0 after a stop by SIGINT or SIGTERM
// (or after --help), 1 when the server cannot start, 2 for a bad command line. It serves
// every route set of the stand-in (BackendRoutes.h); once listening it prints its addresses,
// the certificate file and the certificate to `out`.

#include <ostream>
#include <string>
#include <vector>

namespace BackendApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace BackendApp
