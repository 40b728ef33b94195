#pragma once
// What the debug windows of the toolkit share: the debug layout file, the debug layer, the
// class-name rule of their scripts, and the actions of their common elements (a backdrop
// whose click does nothing, a "Close" button, a button opening another debug window).

#include <string>
#include <string_view>

namespace Framework::QuorWin {
class QRWContainer;
class QRWElement;
}  // namespace Framework::QuorWin

namespace Framework::Diagnostics {

class DebugWindows {
public:
    static constexpr const char* LayoutFile = "UI/DebugCalder";
    static constexpr int DebugLayer = 1000;

    // "CalderFramework_UI_Debug_" + the window ("-" written "_") + "_" + the element's path
    // below the window, its "/" steps joined by "_".
    static std::string ScriptClassName(std::string_view window, std::string_view path);

    // Opens the window on the debug layer; nothing when the toolkit has no such window.
    static void Open(const std::string& window);
    // Closes the window holding the element.
    static void Close(QuorWin::QRWContainer* window);
};

}  // namespace Framework::Diagnostics
