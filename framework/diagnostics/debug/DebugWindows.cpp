/*
 * Builds script class names and opens or closes debug windows through the UI manager.
 */
#include "framework/diagnostics/debug/DebugWindows.h"

#include <algorithm>

#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"

namespace Framework::Diagnostics {

// "Debug-Plugins" with "Root/Ids" gives "CalderFramework_UI_Debug_Debug_Plugins_Root_Ids". A "/"
// in the window or a "-" in the path stays as it is.
std::string DebugWindows::ScriptClassName(std::string_view window, std::string_view path) {
    std::string windowPart(window);
    std::replace(windowPart.begin(), windowPart.end(), '-', '_');
    std::string pathPart(path);
    std::replace(pathPart.begin(), pathPart.end(), '/', '_');
    return "CalderFramework_UI_Debug_" + windowPart + "_" + pathPart;
}

void DebugWindows::Open(const std::string& window) { UI::UIManager::Instance()->SwitchScreen(window, DebugLayer); }

void DebugWindows::Close(QuorWin::QRWContainer* window) {
    // A null window is ignored.
    if (window != nullptr) UI::UIManager::Instance()->CloseScreen(window);
}

}  // namespace Framework::Diagnostics
