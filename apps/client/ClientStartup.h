#pragma once
// The start-up the game's headless programs share (cellblock-client, cellblock-world): what
// the game registers before its first scene (the framework's start-up, the progression, the
// window toolkit's element templates, the simulation's data readers, the views, the menus'
// scripts and the client data of the data folder), the data files the game reads at its start
// checked (StartFiles.h), a streaming folder filled with the game's window files, the
// framework's configuration and the game-data files, the simulation's asset database started
// from the data folder (the timing table the start-up reads is one of its assets), and the
// persistent folder made. The program then registers its scenes and loads the first.

#include <filesystem>
#include <string>

namespace ClientApp {

// False with the reason in `error` (the data, the folders or the database).
bool StartGameFramework(const std::filesystem::path& data, const std::string& profile, const std::string& streaming,
                        std::string& error);

}  // namespace ClientApp
