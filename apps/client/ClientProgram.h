#pragma once
// cellblock-client: the game client as a headless program. RunClientProgram runs the game:
//   1. the persistent folder (--profile, or the engine's own) and a streaming folder of its
//      own holding the game's window files and game-data files;
//   2. the game's scenes in the build list and its first scene loaded: the framework's
//      start-up, START, the level, MENU, on a frame pump of the system's clock;
//   3. for each match (MatchRun): Play pressed through the display as the menu's button does
//      (with --menus, clicked after a visit of the front end's windows: FrontEndVisit);
//      the connection states follow, each name on standard error as it is entered; the match
//      to the local player's game over (or to the verified tick asked for), the end-of-game
//      screen, home, and the menu again;
//   4. what a player saw, step by step, and "tick T checksum C" of the last match on standard
//      output, or one JSON object with every match's record.
// SIGINT or SIGTERM stops the run at the next frame (Base::StopRequest), as a quit ends it.
// Exit codes: 0 done, 130 or 143 stopped by SIGINT or SIGTERM, 1 the room server was not
// reached, a match did not start within the time-out, the game did not reach or come back to
// its menu, the results were not saved, the data could not be read, or the profile folder
// cannot be made or written (ProfileFolder, checked first); 2 a bad flag.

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
