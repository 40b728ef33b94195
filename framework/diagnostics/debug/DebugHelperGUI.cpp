#include "framework/diagnostics/debug/DebugHelperGUI.h"

namespace Framework::DebugHelpers {

std::string DebugHelperScreens::ShortName(const std::string& demangled) {
    const std::size_t last = demangled.rfind("::");
    return last == std::string::npos ? demangled : demangled.substr(last + 2);
}

}  // namespace Framework::DebugHelpers
