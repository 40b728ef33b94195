#pragma once
// cellblock-debug, the developer console of the device-quality and frame-measurement tools:
//   tier MODEL [--ios]  the render-quality tier of a device model by the Android rule (by the
//                       iOS rule with --ios), and whether the tables know the model
//   detect MODEL        the performance level of a device model (3, 2 or 1)
//   tables              the Android tier tables' entries that stand in two lists
//   frames [--frames N] [--fixed-steps K] [--work-us U]
//                       measured headless frames (FramesCommand.h)
//   functions ACTION ...  the cloud debug functions of a prototype store (FunctionsCommand.h)
//   --help              the usage, and nothing else
// A model name with spaces is one argument (quoted). Exit 0 on success, 2 for a command line
// it cannot take (an unknown command or flag, a missing model), with the reason on err.

#include <ostream>
#include <string>
#include <vector>

namespace DebugApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
std::string Usage();

}  // namespace DebugApp
