#pragma once
// cellblock-backend from its arguments to its exit code: 0 after a stop by SIGINT or SIGTERM
// (or after --help), 1 when the server cannot start or the data folder's answer files cannot
// be read, 2 for a bad command line. It serves every route set of the stand-in
// (BackendRoutes.h) and the cloud functions answered from the data folder's "backend" files
// (FunctionFileRoutes.h; the folder is --data, else the one found from `programPath` as the
// other programs find theirs); once listening it prints its addresses, the certificate file
// and the certificate to `out`.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace BackendApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::filesystem::path& programPath = {});

}  // namespace BackendApp
