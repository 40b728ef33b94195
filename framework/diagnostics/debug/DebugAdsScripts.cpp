#include "framework/diagnostics/debug/DebugAdsScripts.h"

#include "framework/app/AdvertisingFront.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/utils/UIUtils.h"

namespace Framework::Diagnostics {

using UI::UIUtils;

void CalderFramework_UI_Debug_AdsDebug_Root1::OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer*) {
    UpdateAdsInfo(element);
}
void CalderFramework_UI_Debug_AdsDebug_Root1::UpdateAdsInfo(QuorWin::QRWElement* element) {
    // The rows are left as the layout has them: which answers go where is for a caller of
    // ShowAdInfo to decide.
    QuorScript::Host::ScriptUtils::CallDelayed(RefreshSeconds, element->shared_from_this(), "UpdateAdsInfo", {});
}
void CalderFramework_UI_Debug_AdsDebug_Root1::ShowAdInfo(QuorWin::QRWElement* element, const std::string& containerName,
                                                         const std::string& adName, bool canShow) {
    const UIUtils::ElementPtr row = UIUtils::FindChild(element, containerName);
    if (!row) return;
    UIUtils::SetText(UIUtils::FindChild(row.get(), "MethodName").get(), adName, {});
    UIUtils::SetText(UIUtils::FindChild(row.get(), "CanShow").get(), GetBoolString(canShow), {});
}
void CalderFramework_UI_Debug_AdsDebug_Root1::Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1>& t) {
    t.Name("Framework.Diagnostics", "CalderFramework_UI_Debug_AdsDebug_Root1")
        .StaticMethod("OnInit", &OnInit, {"element", "window"})
        .StaticMethod("UpdateAdsInfo", &UpdateAdsInfo, {"element"})
        .StaticMethod("ShowAdInfo", &ShowAdInfo, {"element", "containerName", "adName", "canShow"})
        .StaticMethod("GetBoolString", &GetBoolString, {"value"});
}

void CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton::OnClick(QuorWin::QRWElement*, QuorWin::QRWContainer*) {
    AdvertisingFront::ShowRewardedVideo("", nullptr, 0);
}
void CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton");
}

void CalderFramework_UI_Debug_AdsDebug_Root1_AdType2_AdShowButton::OnClick(QuorWin::QRWElement*, QuorWin::QRWContainer*) {
    AdvertisingFront::ShowInterstitial("", nullptr, 0);
}
void CalderFramework_UI_Debug_AdsDebug_Root1_AdType2_AdShowButton::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_AdType2_AdShowButton>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AdsDebug_Root1_AdType2_AdShowButton");
}

void CalderFramework_UI_Debug_AdsDebug_Root1_AdType3_AdShowButton::OnClick(QuorWin::QRWElement*, QuorWin::QRWContainer*) {
    AdvertisingFront::ShowOfferWall("");
}
void CalderFramework_UI_Debug_AdsDebug_Root1_AdType3_AdShowButton::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_AdType3_AdShowButton>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AdsDebug_Root1_AdType3_AdShowButton");
}

void CalderFramework_UI_Debug_AdsDebug_Root1_BG::Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_BG>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AdsDebug_Root1_BG");
}

void CalderFramework_UI_Debug_AdsDebug_Root1_Close::Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_Close>& t) {
    DebugClickable(t, "CalderFramework_UI_Debug_AdsDebug_Root1_Close");
}

void AddDebugAdsScripts(Module& m) {
    AddType<CalderFramework_UI_Debug_AdsDebug_Root1>(m);
    AddType<CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton>(m);
    AddType<CalderFramework_UI_Debug_AdsDebug_Root1_AdType2_AdShowButton>(m);
    AddType<CalderFramework_UI_Debug_AdsDebug_Root1_AdType3_AdShowButton>(m);
    AddType<CalderFramework_UI_Debug_AdsDebug_Root1_BG>(m);
    AddType<CalderFramework_UI_Debug_AdsDebug_Root1_Close>(m);
}

}  // namespace Framework::Diagnostics
