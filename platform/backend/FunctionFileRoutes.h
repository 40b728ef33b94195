#pragma once
// Cloud functions of the stand-in answered from files, added to a server's route table before
// the identity routes (whose cloud functions by name would answer these paths first):
//
//   std::string error;
//   if (!Backend::AddFunctionFileRoutes(backend, Backend::DataFolderFunctions(data), error)) ...
//
// - GET or POST "/<env>-<function>" for any environment: the MessagePack form of the file's
//   JSON, labelled "application/x-msgpack" (the form the functions' callers send and read).
//   An answer set for that path in the store (SetFunctionAnswer, IdentityRoutes.h) comes
//   first, so a test can still script one. No identity is checked: they hold no player's data.
// The files are read once, when the routes are added.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/BackendServer.h"

namespace Backend {

struct FunctionFile {
    // The function's name without its environment ("zrt-remote-config").
    std::string function;
    std::filesystem::path file;
};

// The functions the stand-in serves from the data folder's "backend" files: the remote
// configuration ("zrt-remote-config", from "remote-config.json", a Response record with the
// forced-update rule) and the exchange rates ("data-currency-rates", from
// "data-currency-rates.json", the answer envelope {"status", "data": {"rates": {code: units
// per US dollar}}}).
std::vector<FunctionFile> DataFolderFunctions(const std::filesystem::path& dataFolder);

// False, with `error` naming the file and why, when a file cannot be read or holds no JSON;
// no route is added then.
bool AddFunctionFileRoutes(BackendServer& server, const std::vector<FunctionFile>& files, std::string& error);

}  // namespace Backend
