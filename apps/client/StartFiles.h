#pragma once
// The data files the game reads at its start, checked before it starts: a missing or damaged
// one stops the program at once with the file's name and what is wrong with it (no match
// played, the profile untouched), where the game would otherwise play on without what it
// holds.
// - The client data files of data/client/, which the start registers as resources: every
//   file there must read, and each the game needs (NeededClientFiles) must be there.
// - The framework's configuration, data/calderZedir.conf.
// - The game-data files of data/Data/: the A/B tests (ABTestingData.protoqrd) and the texts
//   of the language the game starts in, the device's (Localization/EN/Texts.protoqrd).
// The simulation's data (data/*.json) is checked by its own load, whose errors name the file.
// Each check answers "" when its files do, else "FILE: the file is missing" or "FILE: REASON"
// (what does not read, as the file's reader says).

#include <filesystem>
#include <string>
#include <vector>

#include "game/common/ClientData.h"

namespace ClientApp {

// The client data files the game needs, relative to data/client/.
const std::vector<std::string>& NeededClientFiles();

// The client data files, as the registration of data/client/ found them (`failures`).
std::string CheckClientFiles(const std::filesystem::path& clientFolder,
                             const std::vector<Game::ClientData::Failure>& failures);
std::string CheckConfigurationFile(const std::filesystem::path& data);
std::string CheckGameDataFiles(const std::filesystem::path& data);

}  // namespace ClientApp
