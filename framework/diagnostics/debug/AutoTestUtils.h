#pragma once
// Hooks for an automated run of the game (a bot that plays through the menus): whether this
// launch is a bot-testing one, a press of a named button of an open window, and whether a
// window is shown. Nothing in the game calls them; test code does. Main thread only.

#include <string>

namespace Framework::Diagnostics {

class AutoTestUtils {
public:
    static constexpr const char* LogId = "QaBotManager";
    static constexpr const char* BotTestingArgument = "startqabot";

    // Whether the launch intent carries the extra "startqabot"; false on any failure.
    [[deprecated("ask the launch arguments for \"startqabot\" directly")]] static bool IsAppLaunchForBotTesting();
    // Presses the button (found by id anywhere in the window's tree) when the window is open
    // and the button visible; true when it pressed. A button the window lacks is logged as an
    // error; a closed window or a hidden button give false with nothing logged.
    static bool ClickOnButton(const std::string& windowName, const std::string& buttonName);
    // Whether that window is open and visible.
    static bool IsInMenu(const std::string& windowName);
};

}  // namespace Framework::Diagnostics
