#include "framework/diagnostics/debug/DebugMarginScripts.h"

#include <cmath>

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"

namespace Framework::Diagnostics {

void DebugMarginView::Update(QuorWin::QRWElement* root, float extra) {
    using UI::UIUtils;
    QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance();
    manager->UpdateSafeArea();
    const Geometry::Rect working = manager->GetWorkingArea();
    const Geometry::Rect safe = manager->GetSafeArea();
    UIUtils::SetHeight(UIUtils::FindChild(root, "Top").get(), std::abs(working.yMax() - safe.yMax()) + extra);
    UIUtils::SetHeight(UIUtils::FindChild(root, "Bottom").get(), std::abs(working.yMin() - safe.yMin()) + extra);
    UIUtils::SetWidth(UIUtils::FindChild(root, "Left").get(), std::abs(working.xMax() - safe.xMax()) + extra);
    UIUtils::SetWidth(UIUtils::FindChild(root, "Right").get(), std::abs(working.xMin() - safe.xMin()) + extra);
    root->Update();
    QuorScript::Host::ScriptUtils::CallDelayed(RefreshSeconds, root->shared_from_this(), "Update", {});
}

void CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root::OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer*) {
    Update(element);
}
void CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root::Update(QuorWin::QRWElement* element) {
    DebugMarginView::Update(element, 0);
}
void CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root>& t) {
    t.Name("Framework.Diagnostics", "CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root")
        .StaticMethod("OnInit", &OnInit, {"element", "window"})
        .StaticMethod("Update", &Update, {"element"});
}

void CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root::OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer*) {
    Update(element);
}
void CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root::Update(QuorWin::QRWElement* element) {
    DebugMarginView::Update(element, Extra);
}
void CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root>& t) {
    t.Name("Framework.Diagnostics", "CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root")
        .StaticMethod("OnInit", &OnInit, {"element", "window"})
        .StaticMethod("Update", &Update, {"element"});
}

}  // namespace Framework::Diagnostics
