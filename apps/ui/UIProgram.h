#pragma once
// The program: parses the command line, starts the user interface as the application does
// (the UI root and window manager, the touch hub, the screen monitor, the toolkit settings),
// registers the windows of every layout file, then lists the registered window ids (sorted) or opens
// one window as a screen and prints its element tree. Exit codes: 0 done, 1 a layout file
// that cannot be read or decoded (named in the message; nothing is opened) or an unknown
// window, 2 bad usage.

#include <ostream>
#include <string>
#include <vector>

namespace UIApp {

int RunUIProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace UIApp
