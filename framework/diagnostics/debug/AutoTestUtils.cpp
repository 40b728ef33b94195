#include "framework/diagnostics/debug/AutoTestUtils.h"

#include "core/Log.h"
#include "framework/app/LaunchArgumentHelper.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/utils/UIUtils.h"

namespace Framework::Diagnostics {

bool AutoTestUtils::IsAppLaunchForBotTesting() { return LaunchArgumentHelper::GetLaunchArgument(BotTestingArgument); }

bool AutoTestUtils::ClickOnButton(const std::string& windowName, const std::string& buttonName) {
    const auto window = UI::UIManager::Instance()->Get(windowName);
    if (!window) return false;
    const auto button = window->FindChild(buttonName, true);
    if (!button) {
        Log::ErrorCategory(LogId, "Button '{0}' not found on window '{1}'", buttonName, windowName);
        return false;
    }
    if (!button->Visible()) return false;
    UI::UIUtils::SimulateClick(button.get());
    Log::TraceCategory(LogId, "Clicking button '{0}' on window '{1}'", buttonName, windowName);
    return true;
}

bool AutoTestUtils::IsInMenu(const std::string& windowName) {
    const auto window = UI::UIManager::Instance()->Get(windowName);
    return window && window->Visible();
}

}  // namespace Framework::Diagnostics
