#pragma once
// cellblock-client: the game client as a headless program. RunClientProgram runs one game:
//   1. the persistent folder (--profile, or a new folder of its own) and a streaming folder
//      of its own holding the game's window files and game-data files;
//   2. the game's scenes in the build list and its first scene loaded: the framework's
//      start-up, START, the level, MENU, on a frame pump of the system's clock;
//   3. Play pressed as the menu does (MATCHMAKING); the connection states follow, each name
//      on standard error as it is entered;
//   4. the match, until the verified tick asked for: "tick T checksum C" on standard output.
// Exit codes: 0 done, 1 the room server was not reached or the match did not start within
// the time-out (or the data could not be read), 2 a bad flag.

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace ClientApp {

struct ClientSurroundings {
    // The program's own path, from which the default data folder is found.
    std::filesystem::path ProgramPath;
};

int RunClientProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                     const ClientSurroundings& surroundings);

}  // namespace ClientApp
