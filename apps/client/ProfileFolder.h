#pragma once
// The check of the persistent folder (--profile, or the engine's own) at the start of
// cellblock-client, before anything is read from it or played: the folder is made when
// missing, a file is written in it, and both are removed again. A folder that cannot be made or
// written is one clear error then, rather than a save that fails at every frame of the run.

#include <filesystem>
#include <string>

namespace ClientApp {

// False with the reason in `error` ("the profile folder DIR cannot be written: REASON").
bool CheckProfileFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace ClientApp
