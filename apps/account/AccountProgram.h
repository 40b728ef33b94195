#pragma once
// cellblock-account: the start-up of the game run without a screen, to the user's login.
// In the start-up's order: the framework's core and update loop, the online object with its
// services, the saves ("Saves"), the game logics with the user record ("GameLogics"), the
// framework marked initialised ("CoreEnd", so timed saves run), the user and its login, then
// local saving allowed. Frames run until the login has ended (or --seconds have passed);
// then the saves are written, the cloud save is asked to upload at once (not after the
// interval between uploads), frames run until it has ended (or --seconds more have passed),
// and the account is printed. Log lines go to standard error,
// the results to standard output. Exit 0 when the player is logged in, 1 when the
// certificate file cannot be read or the login gave up (an unreachable backend), 2 for a
// bad command line.

#include <ostream>
#include <string>
#include <vector>

namespace AccountApp {

int RunAccountProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace AccountApp
