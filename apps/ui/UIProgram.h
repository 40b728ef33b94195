#pragma once
// The program: parses the command line, starts the user interface as the application does
// (the UI root and window manager, the touch hub, the screen monitor, the toolkit settings),
// registers the windows of every layout file (without --layout, those of the ui folder of the
// default data folder, apps/common/DataFolder.h), then lists the registered window ids
// (sorted) or opens one window as a screen and prints its element tree. Exit codes: 0 done;
// 1 a layout file that cannot be read, decoded or that holds a value the toolkit refuses
// (named in the message; nothing is opened), no default folder, an unknown window or one
// that fails to open; 2 bad usage.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace UIApp {

// `program` is the program's own path (as /proc/self/exe names it).
int RunUIProgram(const std::vector<std::string>& args, const std::filesystem::path& program, std::ostream& out,
                 std::ostream& err);

}  // namespace UIApp
