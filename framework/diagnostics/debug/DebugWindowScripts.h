#pragma once
// The scripts of the debug windows' common elements and of the windows without state of
// their own: the backdrop "Debug-EmptyBlackScreen", and the application panel "AppDebug"
// whose buttons open the other debug windows on the debug layer. Each class is named by
// DebugWindows::ScriptClassName for its element; the toolkit calls the handlers by name.

#include <string>

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::Diagnostics {

using QRWElement = QuorWin::QRWElement;
using QRWContainer = QuorWin::QRWContainer;

// Names a script class in the registry's namespace of the debug scripts and gives it the
// class's OnClick handler.
template <class T>
void DebugClickable(TypeBuilder<T>& t, const char* name) {
    t.Name("Framework.Diagnostics", name).StaticMethod("OnClick", &T::OnClick, {"element", "window"});
}

// A backdrop image: a click does nothing (it only keeps the click from what lies behind).
struct DebugBackdropScript {
    static void OnClick(QRWElement*, QRWContainer*) {}
};

// A "Close" button: closes the window holding it.
struct DebugCloseScript {
    static void OnClick(QRWElement*, QRWContainer* window) { DebugWindows::Close(window); }
};

// Debug-EmptyBlackScreen/BG1.
class CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1
    : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1>& t);
};

// AppDebug/Root: its label "Labels" shows the device facts' labels, then their values.
class CalderFramework_UI_Debug_AppDebug_Root {
public:
    static void OnInit(QRWElement* element, QRWContainer* window);
    static void UpdateContent(QRWElement* element);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root>& t);
};

// AppDebug/Root/BG.
class CalderFramework_UI_Debug_AppDebug_Root_BG : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_BG>& t);
};

// AppDebug/Root/Close: closes the panel.
class CalderFramework_UI_Debug_AppDebug_Root_Close : public DebugCloseScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_Close>& t);
};

// The panel's buttons, each opening its window on the debug layer.
class CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Advertising {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Advertising>& t);
};

// Hidden on a phone's platform; opens the deprecated-versions window.
class CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions {
public:
    static void OnInit(QRWElement* element, QRWContainer* window);
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions>& t);
};

class CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Packages {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Packages>& t);
};

class CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Plugins {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Plugins>& t);
};

class CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Social {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Social>& t);
};

class CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_TrustedClock {
public:
    static void OnClick(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_TrustedClock>& t);
};

// Debug-Plugins/BG.
class CalderFramework_UI_Debug_Debug_Plugins_BG : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_Debug_Plugins_BG>& t);
};

// Debug-Plugins/Root/Ids: the plug-ins' ids and versions, each line after a line break.
class CalderFramework_UI_Debug_Debug_Plugins_Root_Ids {
public:
    static std::string IdsText();
    static void OnInit(QRWElement* element, QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_Debug_Plugins_Root_Ids>& t);
};

// Debug-Plugins/Root/IronSource/ValidateIntegration: no ad network is integrated, so a click
// does nothing.
class CalderFramework_UI_Debug_Debug_Plugins_Root_IronSource_ValidateIntegration : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_Debug_Plugins_Root_IronSource_ValidateIntegration>& t);
};

// Adds the classes above and the margin views' to the module.
void AddDebugWindowScripts(Module& module);

}  // namespace Framework::Diagnostics
