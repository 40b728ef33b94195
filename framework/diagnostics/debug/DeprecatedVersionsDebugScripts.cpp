/*
 * Drives the window that lists versions and lets a developer flip each one between active and
 * deprecated per platform. The root first asks the deprecation rule to refresh its data, and the
 * completion callback then reads the two bounds and binds one row per version. Each row asks the
 * rule for the state of every platform and shows it on a button, whose click sends the opposite
 * state back to the rule. Callbacks reach the handlers by their registered names, so those strings
 * and the Reflect entries have to stay equal.
 */
#include "framework/diagnostics/debug/DeprecatedVersionsDebugScripts.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/app/AppVersion.h"
#include "framework/app/SystemCore.h"
#include "framework/diagnostics/debug/DebugVersionRange.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/base/Exception.h"

namespace Framework::Diagnostics {

using QuorScript::Host::ScriptUtils;
using UI::UIUtils;

namespace {

constexpr const char* kVersionsNamespace = "Framework.Diagnostics";

// Looked up anew on each use instead of being kept. Null is a normal result that callers must
// check; it has already been logged by then.
IDeprecationSystem* DeprecatedVersionsRule() {
    IDeprecationSystem* rule = SystemCore::deprecationSystem;
    if (rule == nullptr) Log::WarningCategory(DebugVersionRange::LogId, "No forced-update rule is installed");
    return rule;
}

const std::string& DeprecatedVersionsEditText(QRWElement* root, const std::string& id) {
    // The cast of a null pointer gives null, so a missing child and a child of another type both
    // end in the exception below.
    auto* edit = dynamic_cast<QuorWin::QRWEditText*>(UIUtils::FindChild(root, id).get());
    if (edit == nullptr) throw Base::NullReferenceException("No edit text '" + id + "' in the window");
    return edit->Text();
}

// Maps the integer that travels through the script calls back to the element name of that
// platform. A value outside the Platforms table throws, so the result is never null.
const char* DeprecatedVersionsElementOf(int platform) {
    for (const auto& p : DeprecatedVersionsWindow::Platforms)
        if (static_cast<int>(p.platform) == platform) return p.element;
    throw Base::ArgumentOutOfRangeException("platform");
}

}  // namespace

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root::OnInit(QRWElement* element, QRWContainer*) {
    UpdateContent(element);
}

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root::UpdateContent(QRWElement* element) {
    IDeprecationSystem* rule = DeprecatedVersionsRule();
    if (rule == nullptr) return;
    // The list is not built here but in OnContentUpdated, when the rule reports back. Without a
    // rule that callback is never requested and the scroll area keeps what it shows.
    rule->UpdateDeprecationInfo(ScriptUtils::CreateAction(element->shared_from_this(), "OnContentUpdated", {}));
}

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root::OnContentUpdated(QRWElement* element) { UpdateContentImpl(element); }

// Reads the bounds at the time of the callback, so text edited while the refresh was running
// counts.
void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root::UpdateContentImpl(QRWElement* element) {
    const std::optional<std::vector<std::string>> versions = DebugVersionRange::Versions(
        DeprecatedVersionsEditText(element, "FromEditText"), DeprecatedVersionsEditText(element, "ToEditText"));
    // Refused bounds leave the rows already bound in place; the warning has been logged by
    // Versions.
    if (!versions) return;
    std::vector<Any> rows;
    rows.reserve(versions->size());
    // Each row carries its version as a std::string, the type OnDataBind unpacks.
    for (const std::string& version : *versions) rows.emplace_back(version);
    UIUtils::BindScrollArea(UIUtils::FindChild(element, "ScrollArea").get(), rows, DeprecatedVersionsWindow::RowTemplate,
                            true, false, 0);
}

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root>& t) {
    t.Name(kVersionsNamespace, "CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root")
        .StaticMethod("OnInit", &OnInit, {"element", "window"})
        .StaticMethod("UpdateContent", &UpdateContent, {"element"})
        .StaticMethod("OnContentUpdated", &OnContentUpdated, {"element"})
        .StaticMethod("UpdateContentImpl", &UpdateContentImpl, {"element"});
}

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_BG::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_BG>& t) {
    t.Name(kVersionsNamespace, "CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_BG")
        .StaticMethod("OnClick", &OnClick, {"element", "window"});
}

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Close::OnClick(QRWElement*, QRWContainer* window) {
    DebugWindows::Close(window);
}
void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Close::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Close>& t) {
    t.Name(kVersionsNamespace, "CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Close")
        .StaticMethod("OnClick", &OnClick, {"element", "window"});
}

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Environment::OnInit(QRWElement* element, QRWContainer*) {
    UIUtils::SetText(element, "Environment: [ffff00]" + AppVersion::Environment(), {});
}
void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Environment::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Environment>& t) {
    t.Name(kVersionsNamespace, "CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Environment")
        .StaticMethod("OnInit", &OnInit, {"element", "window"});
}

void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Refresh::OnClick(QRWElement* element, QRWContainer*) {
    // Relies on the button being a direct child of the root, as UpdateContent is registered on the
    // root's script. Calling by name takes the same path as opening the window: refresh first,
    // rows afterwards.
    if (element->Parent() != nullptr) element->Parent()->CallFunction("UpdateContent", {});
}
void CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Refresh::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Refresh>& t) {
    t.Name(kVersionsNamespace, "CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Refresh")
        .StaticMethod("OnClick", &OnClick, {"element", "window"});
}

void CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root::OnDataBind(QRWElement* element, QRWContainer*, Any data) {
    // Data that is not a string is treated as an empty version; the row is still bound rather than
    // failing.
    const std::string* text = data.TryGet<std::string>();
    const std::string version = text ? *text : std::string();
    UIUtils::SetText(UIUtils::FindChild(element, "Version").get(), version, {});
    for (const auto& p : DeprecatedVersionsWindow::Platforms) BindContent(element, static_cast<int>(p.platform), version);
}

// Brings one platform button in line with the rule. It is called when the row is bound, after a
// click and after a finished change, so the display has one source. The caption is more than
// decoration: OnPlatformClick reads it back to decide what to do, so the texts here and there must
// change together.
void CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root::BindContent(QRWElement* element, int platform,
                                                                        const std::string& version) {
    const auto button = UIUtils::FindChild(element, DeprecatedVersionsElementOf(platform));
    if (!button) throw Base::NullReferenceException("No platform element in the row");
    IDeprecationSystem* rule = DeprecatedVersionsRule();
    // Leaves before BindClick, so without a rule the button keeps its earlier caption and gets no
    // new click binding.
    if (rule == nullptr) return;
    // Asked before the version's state, so no state is shown while the rule is still updating its
    // data.
    if (rule->IsUpdatingDeprecationInfo()) {
        UIUtils::SetText(button.get(), "Waiting...", {});
        UIUtils::SetColor(button.get(), "999999");
    } else if (rule->IsVersionDeprecated(static_cast<Engine::RuntimePlatform>(platform), version)) {
        UIUtils::SetText(button.get(), "Deprecated", {});
        UIUtils::SetColor(button.get(), "FF0000");
    } else {
        UIUtils::SetText(button.get(), "Active", {});
        UIUtils::SetColor(button.get(), "00FF00");
    }
    // The button itself goes along as a reference: it holds this binding.
    button->BindClick(element->shared_from_this(), "OnPlatformClick", {Any::Ref(button.get()), Any(platform), Any(version)});
}

void CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root::OnPlatformClick(QRWElement* element, QRWElement* button,
                                                                            int platform, const std::string& version) {
    const std::string caption = UIUtils::GetText(button);
    // "Waiting..." or any other caption gives a null rule, so the click changes nothing and just
    // redraws the button through BindContent. The parentheses are not needed because || binds
    // tighter than the conditional.
    IDeprecationSystem* rule = caption == "Deprecated" || caption == "Active" ? DeprecatedVersionsRule() : nullptr;
    if (rule != nullptr) {
        const auto updated = ScriptUtils::CreateGenericAction<int, std::string, bool>(element->shared_from_this(),
                                                                                        "OnPlatformUpdated");
        // The third argument is the wanted state: a click on "Active" passes true and deprecates
        // the version, a click on "Deprecated" passes false and lifts it.
        rule->DeprecateVersion(static_cast<Engine::RuntimePlatform>(platform), version, caption == "Active",
                               [updated](Engine::RuntimePlatform p, const std::string& v, bool deprecated) {
                                   // The handler is registered with a plain int for the platform,
                                   // so the enum is converted before the call.
                                   updated(static_cast<int>(p), v, deprecated);
                               });
    }
    // Redraws at once with what the rule says now; OnPlatformUpdated redraws again when the change
    // is reported.
    BindContent(element, platform, version);
}

// The reported flag is ignored: BindContent asks the rule again, so the button shows the rule's
// current state.
void CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root::OnPlatformUpdated(QRWElement* element, int platform,
                                                                              const std::string& version, bool) {
    BindContent(element, platform, version);
}

void CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root>& t) {
    // The parameter order matters for OnPlatformClick: the element comes first, followed by the
    // three values BindContent passes to BindClick.
    t.Name(kVersionsNamespace, "CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root")
        .StaticMethod("OnDataBind", &OnDataBind, {"element", "window", "data"})
        .StaticMethod("BindContent", &BindContent, {"element", "platform", "version"})
        .StaticMethod("OnPlatformClick", &OnPlatformClick, {"element", "button", "platform", "version"})
        .StaticMethod("OnPlatformUpdated", &OnPlatformUpdated, {"element", "platform", "version", "deprecated"});
}

void AddDeprecatedVersionsDebugScripts(Module& m) {
    // The handler shapes of BindContent, OnPlatformClick and OnPlatformUpdated, in that order. A
    // change to one of those signatures needs the same change here.
    TypeOf<std::function<void(QRWElement*, int, const std::string&)>>();
    TypeOf<std::function<void(QRWElement*, QRWElement*, int, const std::string&)>>();
    TypeOf<std::function<void(QRWElement*, int, const std::string&, bool)>>();
    AddType<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root>(m);
    AddType<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_BG>(m);
    AddType<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Close>(m);
    AddType<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Environment>(m);
    AddType<CalderFramework_UI_Debug_DeprecatedVersionsDebug_Root_Refresh>(m);
    AddType<CalderFramework_UI_Debug_DeprecatedVersionsWidget_Root>(m);
}

}  // namespace Framework::Diagnostics
