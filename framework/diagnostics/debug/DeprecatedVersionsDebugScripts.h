#pragma once
// The scripts of the forced-update window "DeprecatedVersionsDebug" and of its row template
// "DeprecatedVersionsWidget". The window lists the versions between the texts of
// "FromEditText" and "ToEditText" (DebugVersionRange), highest first, one row each, after
// every refresh of the forced-update rule it asks for (SystemCore::deprecationSystem: none
// installed is logged and lists nothing). A row shows, for the Windows editor, Android and
// the iPhone player, "Waiting..." while the rule refreshes, else "Deprecated" or "Active";
// a click asks the rule for the opposite state and shows its answer. A platform travels
// through the rows' script calls as the number of its Engine::RuntimePlatform.

#include <array>
#include <string>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/DebugWindowScripts.h"
#include "platform/engine/Application.h"

namespace Framework::Diagnostics {

struct DeprecatedVersionsWindow {
    static constexpr const char* RowTemplate = "DeprecatedVersionsWidget";
    struct Platform {
        Engine::RuntimePlatform platform;
        // The id of the row's element that shows it.
        const char* element;
    };
    // In row order. The engine layer has one Windows identifier, which stands for the editor.
    static constexpr std::array<Platform, 3> Platforms = {
        {{Engine::RuntimePlatform::WindowsPlayer, "Windows"},
         {Engine::RuntimePlatform::Android, "Android"},
         {Engine::RuntimePlatform::IPhonePlayer, "IPhone"}}};
};

// DeprecatedVersionsDebug/Root.
class CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root {
public:
    static void OnInit(QRWElement* element, QRWContainer* window);
    // Asks the rule for a refresh; OnContentUpdated on this element once it has ended.
    static void UpdateContent(QRWElement* element);
    static void OnContentUpdated(QRWElement* element);
    // The rows of the typed range; they stay as they were for bounds that are no versions.
    static void UpdateContentImpl(QRWElement* element);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root>& t);
};

class CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_BG : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_BG>& t);
};

class CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Close {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Close>& t);
};

// "Environment: " and the application's environment name in yellow.
class CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Environment {
public:
    static void OnInit(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Environment>& t);
};

// UpdateContent of its parent.
class CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Refresh {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Refresh>& t);
};

// DeprecatedVersionsWidget/Root: one version's row.
class CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root {
public:
    static void OnDataBind(QRWElement* element, QRWContainer* window, Any data);
    static void BindContent(QRWElement* element, int platform, const std::string& version);
    static void OnPlatformClick(QRWElement* element, QRWElement* button, int platform, const std::string& version);
    static void OnPlatformUpdated(QRWElement* element, int platform, const std::string& version, bool deprecated);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root>& t);
};

void AddDeprecatedVersionsDebugScripts(Module& module);

}  // namespace Framework::Diagnostics
