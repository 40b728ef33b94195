#pragma once
// cellblock-world: the engine-physics match world as a headless program. RunWorldProgram:
//   1. reads the flags (WorldOptions) and checks the data folder's map file;
//   2. starts the framework through the start-up cellblock-client uses (a temporary
//      persistent folder and streaming folder), with the engine's random seed;
//   3. loads the default level (WorldLevel) with its templates (WorldTemplates) and the main
//      player, and steps the game states as the game flow would: MENU once the framework is
//      up, then MATCHMAKING, INTRO and GAMEPLAY;
//   4. runs unpaced frames at 60 a second with the fixed step at 50 a second for the seconds
//      asked, with --fire the main player turning to his auto-aim target and firing;
//   5. prints one line per event and, at the end, the match record.
// SIGINT or SIGTERM stops the play at the next frame (Base::StopRequest): a line says so and
// the record of the part played follows.
// Exit codes: 0 done, 1 the data folder has no readable map file or the start-up failed,
// 2 a bad flag, 130 or 143 stopped by SIGINT or SIGTERM.

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace WorldApp {

int RunWorldProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& programPath);

}  // namespace WorldApp
