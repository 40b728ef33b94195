#pragma once
// The scripts of the package window "PackageDebug" and of its row template "PackageWidget".
// The window shows the patch system's state ("PatchStatus", "Current") and one row per
// package ("ScrollAreaPackages") and per package group ("ScrollAreaGroups"), read afresh
// from the package and patch managers on every refresh, every RefreshSeconds while the
// window exists. A row's record lives in its root's DataContext; its "Control" button
// downloads, cancels or removes the row's package or group and rewrites the window at once.
//
// One refresh chain runs per window: an activation while the window's next run is scheduled
// starts none. The rows are made again when their number or the record id of any row differs
// from the list's; otherwise each row is bound again in place, which creates no element.

#include <string>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/DebugWindowScripts.h"

namespace Framework::Diagnostics {

struct PackageDebugWindow {
    static constexpr float RefreshSeconds = 0.05f;
    static constexpr const char* RowTemplate = "PackageWidget";
};

// PackageDebug/Root.
class CalderFramework_UI_Debug_PackageDebug_Root {
public:
    static void OnActivated(QRWElement* element, QRWContainer* window);
    // Refresh, then the next run RefreshSeconds later on the same element.
    static void OnRefreshTimer(QRWElement* element);
    static void Refresh(QRWElement* element);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root>& t);
};

class CalderFramework_UI_Debug_PackageDebug_Root_BG : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_BG>& t);
};

class CalderFramework_UI_Debug_PackageDebug_Root_Close {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_Close>& t);
};

// Patch detection stops and starts again when it runs.
class CalderFramework_UI_Debug_PackageDebug_Root_Refresh {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_Refresh>& t);
};

// Erases the application version's package and its files.
class CalderFramework_UI_Debug_PackageDebug_Root_Patches_Remove {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_Patches_Remove>& t);
};

// PackageWidget/RootWidget: fills the row from its package or group.
class CalderFramework_UI_Debug_PackageWidget_RootWidget {
public:
    static void OnDataBind(QRWElement* element, QRWContainer* window, Any data);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageWidget_RootWidget>& t);
};

// PackageWidget/RootWidget/Control.
class CalderFramework_UI_Debug_PackageWidget_RootWidget_Control {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void OnDownloaded(QRWElement* element, const std::string& package, bool success);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageWidget_RootWidget_Control>& t);
};

void AddPackageDebugScripts(Module& module);

}  // namespace Framework::Diagnostics
