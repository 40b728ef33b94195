#pragma once
// cellblock-debug functions: the cloud debug functions of a development prototype store.
//   functions list                    the stored functions
//   functions add PATH [CODE]         adds a function (the placeholder code without CODE)
//   functions update ID PATH CODE     changes the function of that id, or adds it
//   functions remove ID               removes the function of that id
//   functions run ID                  runs the function's "Process"
// with --store URL (the store's https address), --token-file FILE (the store's access token:
// the file's text without its trailing line break), --ca FILE (the authorities trusted for the
// store's certificate) and --developer, which turns cloud debug functions on. Each runs the
// frame pump until its routine ends, then prints one line per function: id, path and last
// value, separated by tabs, in path order.
// Exit 0 on success; 1 without --developer (nothing is sent), for an unreadable token file, a
// --ca file that holds no certificate, a code text that does not compile (nothing is sent), a
// failed fetch or save, or an unknown id to run; 2 for a command line it cannot take.

#include <ostream>
#include <string>
#include <vector>

namespace DebugApp {

int RunFunctions(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
std::string FunctionsUsage();

}  // namespace DebugApp
