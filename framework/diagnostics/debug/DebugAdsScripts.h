#pragma once
// The advertising test window "AdsDebug": a button per kind of ad (rewarded video,
// interstitial, offer wall) asks the advertising front for one with no placement, no end
// callback and no wait. The root refreshes every second for as long as its elements exist,
// hidden under another window included, and writes nothing into the rows; ShowAdInfo fills
// one row's "MethodName" and "CanShow" for a caller that has the answers.

#include <string>

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/DebugWindowScripts.h"

namespace Framework::Diagnostics {

// AdsDebug/Root1.
class CalderFramework_UI_Debug_AdsDebug_Root1 {
public:
    static constexpr float RefreshSeconds = 1;
    static void OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    // One run of the refresh; the next one is scheduled on the same element.
    static void UpdateAdsInfo(QuorWin::QRWElement* element);
    // In the descendant container `containerName`: "MethodName" gets `adName`, "CanShow" the
    // answer as GetBoolString gives it.
    static void ShowAdInfo(QuorWin::QRWElement* element, const std::string& containerName, const std::string& adName,
                           bool canShow);
    static std::string GetBoolString(bool value) { return value ? "YES" : "NO"; }
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1>& t);
};

// AdsDebug/Root1/AdType1/AdShowButton: a rewarded video.
class CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton {
public:
    static void OnClick(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_AdType1_AdShowButton>& t);
};

// AdsDebug/Root1/AdType2/AdShowButton: an interstitial.
class CalderFramework_UI_Debug_AdsDebug_Root1_AdType2_AdShowButton {
public:
    static void OnClick(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_AdType2_AdShowButton>& t);
};

// AdsDebug/Root1/AdType3/AdShowButton: the offer wall.
class CalderFramework_UI_Debug_AdsDebug_Root1_AdType3_AdShowButton {
public:
    static void OnClick(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_AdType3_AdShowButton>& t);
};

// AdsDebug/Root1/BG: a click does nothing.
class CalderFramework_UI_Debug_AdsDebug_Root1_BG : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_BG>& t);
};

// AdsDebug/Root1/Close: closes the window.
class CalderFramework_UI_Debug_AdsDebug_Root1_Close : public DebugCloseScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_AdsDebug_Root1_Close>& t);
};

// Adds the classes above to the module.
void AddDebugAdsScripts(Module& module);

}  // namespace Framework::Diagnostics
