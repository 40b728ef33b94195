#pragma once
// The engine side of the match's data: every holder of the match's asset classes registered
// with the simulation package's engine-side database, and its start over the data folder.
//
//   Game::StartSimulationAssets(dataFolder);           // once, at the game's start
//   Game::TimersDataAsset::Instance()->safeSwitchTime();
//   Game::WeaponDataAssetExts::GetEngineAsset(weaponData)->Icon;

#include <filesystem>

#include "platform/sim/AssetDatabase.h"

namespace Game {

// Registers every holder class of the match's assets (once; later calls do nothing).
void RegisterSimulationAssetWrappers();

// Registers the holders, then starts the engine-side database over the data folder with the
// match's asset classes, leaving out the client's own folders (Match::ClientDataFolders).
// Answers the load (its errors, when the data does not load and nothing started); once
// started, a call loads nothing.
Lockstep::AssetLoadResult StartSimulationAssets(const std::filesystem::path& dataFolder);

}  // namespace Game
