/*
 * Implements the click and init handlers of the application panel, the plug-in window and the
 * shared backdrops, and registers them. Each Reflect publishes its class and handlers under text
 * names. AddDebugWindowScripts runs these registrations for a module, after which the panel's
 * buttons can lead on to the other debug windows through DebugWindows::Open. The handlers are
 * static and keep no state: what they need comes in as the element and its window.
 */
#include "framework/diagnostics/debug/DebugWindowScripts.h"

#include <functional>

#include "framework/app/AppVersion.h"
#include "framework/app/HockeyAppHelper.h"
#include "framework/app/TrackingManager.h"
#include "framework/diagnostics/debug/DebugAdsScripts.h"
#include "framework/diagnostics/debug/DebugMarginScripts.h"
#include "framework/diagnostics/debug/DebugTrustedClockScripts.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/Application.h"

namespace Framework::Diagnostics {

namespace {

// Has to equal the namespace literal inside DebugClickable, since classes registered directly and
// those registered through that helper belong to one registry namespace.
constexpr const char* kNamespace = "Framework.Diagnostics";


}  // namespace

// The OnClick that gets registered is the empty one inherited from DebugBackdropScript; the class
// adds nothing but its own name.
void CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1");
}

// The work sits in UpdateContent, which is registered under its own name as well, so the text can
// be rebuilt by name without the window that OnInit receives.
void CalderFramework_UI_Debug_AppDebug_Root::OnInit(QRWElement* element, QRWContainer*) { UpdateContent(element); }
void CalderFramework_UI_Debug_AppDebug_Root::UpdateContent(QRWElement* element) {
    const AppVersion::DeviceInfo info = AppVersion::GetDeviceInfo();
    // One label takes both blocks: all the label lines come first, then a line break, then all the
    // value lines.
    UI::UIUtils::SetText(UI::UIUtils::FindChild(element, "Labels").get(), info.labels + "\n" + info.values, {});
}
void CalderFramework_UI_Debug_AppDebug_Root::Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root>& t) {
    t.Name(kNamespace, "CalderFramework_UI_Debug_AppDebug_Root")
        .StaticMethod("OnInit", &OnInit, {"element", "window"})
        .StaticMethod("UpdateContent", &UpdateContent, {"element"});
}

void CalderFramework_UI_Debug_Debug_Plugins_BG::Reflect(TypeBuilder<CalderFramework_UI_Debug_Debug_Plugins_BG>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_Debug_Plugins_BG");
}

// The quotes make an empty version visible as ''. The EveryPlay line is fixed text, while the
// others ask their helper on each call. Since every line brings its own leading break, the text
// starts with an empty line.
std::string CalderFramework_UI_Debug_Debug_Plugins_Root_Ids::IdsText() {
    return "\nHockeyApp: '" + HockeyAppHelper::SdkVersion() + "' '" + HockeyAppHelper::SdkName() + "'" +
           "\nEveryPlay: Unknown" + "\nAmplitude: '" + TrackingManager::GetAmplitudeVersion() + "'" +
           "\nAdjust: '" + TrackingManager::GetAdjustVersion() + "'";
}
void CalderFramework_UI_Debug_Debug_Plugins_Root_Ids::OnInit(QRWElement* element, QRWContainer*) {
    UI::UIUtils::SetText(element, IdsText(), {});
}
void CalderFramework_UI_Debug_Debug_Plugins_Root_Ids::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_Debug_Plugins_Root_Ids>& t) {
    // The name follows DebugWindows::ScriptClassName: window "Debug-Plugins" and path "Root/Ids"
    // give exactly this text. Renaming the element in the layout therefore means renaming the
    // class here.
    t.Name(kNamespace, "CalderFramework_UI_Debug_Debug_Plugins_Root_Ids").StaticMethod("OnInit", &OnInit, {"element", "window"});
}

void CalderFramework_UI_Debug_Debug_Plugins_Root_IronSource_ValidateIntegration::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_Debug_Plugins_Root_IronSource_ValidateIntegration>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_Debug_Plugins_Root_IronSource_ValidateIntegration");
}

void CalderFramework_UI_Debug_AppDebug_Root_BG::Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_BG>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_BG");
}

// Registers the OnClick inherited from DebugCloseScript, which closes the window passed to the
// handler, so no handler body is needed here.
void CalderFramework_UI_Debug_AppDebug_Root_Close::Reflect(TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_Close>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_Close");
}

// This and the sibling button handlers ignore both arguments. The window to open is a fixed name,
// which has to match the name of a window known to the toolkit; otherwise the click opens nothing.
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Advertising::OnClick(QRWElement*, QRWContainer*) {
    DebugWindows::Open("AdsDebug");
}
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Advertising::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Advertising>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Advertising");
}

// Only hides the element on mobile platforms and never shows it again; elsewhere its visibility is
// left as the layout set it.
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions::OnInit(QRWElement* element, QRWContainer*) {
    if (Engine::Application::isMobilePlatform()) UI::UIUtils::SetVisible(element, false);
}
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions::OnClick(QRWElement*, QRWContainer*) {
    DebugWindows::Open("DeprecatedVersionsDebug");
}
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions");
    // DebugClickable has already named the class and added OnClick, so only the extra init handler
    // is added here. Without this line the button would stay visible on mobile.
    t.StaticMethod("OnInit", &OnInit, {"element", "window"});
}

void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Packages::OnClick(QRWElement*, QRWContainer*) {
    DebugWindows::Open("PackageDebug");
}
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Packages::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Packages>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Packages");
}

void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Plugins::OnClick(QRWElement*, QRWContainer*) {
    // The window name keeps its "-" here; the underscore form occurs in script class names alone.
    DebugWindows::Open("Debug-Plugins");
}
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Plugins::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Plugins>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Plugins");
}

void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Social::OnClick(QRWElement*, QRWContainer*) {
    DebugWindows::Open("Debug-Social");
}
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Social::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Social>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Social");
}

void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_TrustedClock::OnClick(QRWElement*, QRWContainer*) {
    // The scripts of this window are registered by AddDebugTrustedClockScripts, which
    // AddDebugWindowScripts calls at its end.
    DebugWindows::Open("TrustedClockDebug");
}
void CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_TrustedClock::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_TrustedClock>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_TrustedClock");
}

// A class left out of this list is not registered by this function, even if it has a Reflect. The
// classes of the deprecated-versions window are not in the list; AddDeprecatedVersionsDebugScripts
// adds them.
void AddDebugWindowScripts(Module& m) {
    // The shapes of the handlers, which the native programs call as delegates: (element,
    // window) and (element).
    TypeOf<std::function<void(QRWElement*, QRWContainer*)>>();
    TypeOf<std::function<void(QRWElement*)>>();
    AddType<CalderFramework_UI_Debug_Debug_EmptyBlackScreen_BG1>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_BG>(m);
    AddType<CalderFramework_UI_Debug_Debug_Plugins_BG>(m);
    AddType<CalderFramework_UI_Debug_Debug_Plugins_Root_Ids>(m);
    AddType<CalderFramework_UI_Debug_Debug_Plugins_Root_IronSource_ValidateIntegration>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_Close>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Advertising>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_InvalidatedVersions>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Packages>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Plugins>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_Social>(m);
    AddType<CalderFramework_UI_Debug_AppDebug_Root_ScrollArea_TrustedClock>(m);
    // The two interface views are not implemented with the classes above; they are registered here
    // because they have no Add function called from this place, unlike the ads and clock scripts
    // below.
    AddType<CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root>(m);
    AddType<CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root>(m);
    AddDebugAdsScripts(m);
    AddDebugTrustedClockScripts(m);
}

}  // namespace Framework::Diagnostics
