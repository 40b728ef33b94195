/*
 * Builds the debug windows as trees of toolkit models, which the last function gathers into one
 * list. Positions are offsets from the parent's centre with y growing upwards, so a 1334 x 750
 * root reaches from x = -667 to 667 and from y = -375 to 375. A scripted element is looked up by
 * its window's name and the slash-separated ids leading to it, so a path must change together with
 * the nesting it describes.
 */
#include "game/flow/DebugCalderWindows.h"

#include <optional>
#include <string>

#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "game/flow/DebugCalderPackageWindows.h"
#include "game/flow/WindowModels.h"

namespace Game {

using namespace Framework::QuorWin;
using namespace WindowModels;
using Framework::Diagnostics::DebugWindows;

namespace {

// The path starts below the window itself, as in Root/ScrollArea/Social. Elements without a script
// get nullopt instead of a call to this.
std::optional<std::string> Script(const char* window, const char* path) {
    return DebugWindows::ScriptClassName(window, path);
}

// A button 400 x 60 with its id as its caption, at (x, y).
std::shared_ptr<QRWButtonModel> Button(const char* window, const char* path, const char* id, float x, float y,
                                       bool scripted = true) {
    auto button = WindowElement<QRWButtonModel>(id, x, y, 400, 60, scripted ? Script(window, path) : std::nullopt,
                                                {WindowLabel("Text", 0, 0, 400, 60, id)});
    return button;
}

// The close button of a debug window, in its bottom left corner.
std::shared_ptr<QRWButtonModel> DebugCloseButton(const char* window, const char* path) {
    // For a 400 x 60 button this centre puts the left edge at -647 and the lower edge at -355,
    // which is 20 inside the root on both sides.
    return Button(window, path, "Close", -447, -325);
}

// The panel of facts with a button per debug window.
std::shared_ptr<QRWContainerModel> AppDebug() {
    const char* w = "AppDebug";
    // The buttons stand 70 apart: 60 of height and a gap of 10. The first, at y = 280, reaches
    // 310, the top of the 620 high scroll area. The last ends at -100, so three more fit, at -140,
    // -210 and -280.
    return WindowOf(
        w, {WindowElement<QRWContainerModel>(
               "Root", 0, 0, 1334, 750, Script(w, "Root"),
               {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "Root/BG")),
                WindowLabel("Labels", -247, 55, 800, 600, ""),
                WindowElement<QRWScrollAreaModel>(
                    "ScrollArea", 433, 45, 440, 620, std::nullopt,
                    {Button(w, "Root/ScrollArea/Advertising", "Advertising", 0, 280),
                     Button(w, "Root/ScrollArea/InvalidatedVersions", "InvalidatedVersions", 0, 210),
                     Button(w, "Root/ScrollArea/Packages", "Packages", 0, 140),
                     Button(w, "Root/ScrollArea/Plugins", "Plugins", 0, 70),
                     Button(w, "Root/ScrollArea/Social", "Social", 0, 0),
                     Button(w, "Root/ScrollArea/TrustedClock", "TrustedClock", 0, -70)}),
                DebugCloseButton(w, "Root/Close")})});
}

// The plug-ins' ids.
std::shared_ptr<QRWContainerModel> Plugins() {
    const char* w = "Debug-Plugins";
    // BG stands beside Root here and not inside it as in AppDebug, hence the path BG and not
    // Root/BG.
    return WindowOf(w, {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "BG")),
                        WindowElement<QRWContainerModel>(
                            "Root", 0, 0, 1334, 750, std::nullopt,
                            {WindowLabel("Ids", -197, 155, 900, 400, "", Script(w, "Root/Ids")),
                             WindowElement<QRWContainerModel>(
                                 "IronSource", -347, -105, 600, 80, std::nullopt,
                                 {Button(w, "Root/IronSource/ValidateIntegration", "ValidateIntegration", -80, 10)})})});
}

// An inset band along one edge, which the window's script sizes: anchored to that edge and
// stretched along it, it grows inwards.
std::shared_ptr<QRWImageModel> MarginBand(const char* id, float width, float height, const char* anchor) {
    // One of the two sizes starts at 0, so the band covers nothing until it is given a thickness.
    auto band = WindowElement<QRWImageModel>(id, 0, 0, width, height);
    band->Anchor = anchor;
    return band;
}

// A view of the four unsafe margins.
std::shared_ptr<QRWContainerModel> MarginView(const char* window) {
    // Root alone carries a script, so sizing all four bands falls to it. The two windows built
    // here differ in name, and with it in the script looked up.
    return WindowOf(window, {WindowElement<QRWContainerModel>(
                                "Root", 0, 0, 1334, 750, Script(window, "Root"),
                                {MarginBand("Top", 1334, 0, "Top, Left, Right"), MarginBand("Bottom", 1334, 0, "Bottom, Left, Right"),
                                 MarginBand("Left", 0, 750, "Top, Bottom, Left"), MarginBand("Right", 0, 750, "Top, Bottom, Right")})});
}

// One advertising row: the ad's name, whether it can be shown, and its show button.
std::shared_ptr<QRWContainerModel> AdRow(const char* window, const char* id, float y, const char* title) {
    // For AdType1 this gives Root1/AdType1/AdShowButton. The prefix must equal the id of the
    // container in AdsDebug, and the string must outlive the c_str() pointer passed below.
    const std::string path = std::string("Root1/") + id + "/AdShowButton";
    // The cells leave gaps of 20 in a row reaching from -500 to 500: Title ends at -200,
    // MethodName spans -180 to 120, CanShow 140 to 260 and the button 280 to 480.
    return WindowElement<QRWContainerModel>(
        id, -147, y, 1000, 80, std::nullopt,
        {WindowLabel("Title", -350, 0, 300, 80, title), WindowLabel("MethodName", -30, 0, 300, 80, ""),
         WindowLabel("CanShow", 200, 0, 120, 80, ""),
         WindowElement<QRWButtonModel>("AdShowButton", 380, 0, 200, 80, Script(window, path.c_str()),
                                       {WindowLabel("Text", 0, 0, 200, 80, "Show")})});
}

// The advertising test: a row per kind of ad.
std::shared_ptr<QRWContainerModel> AdsDebug() {
    const char* w = "AdsDebug";
    // Rows are 80 high and 100 apart; the first reaches y = 355, 20 below the top edge.
    return WindowOf(w, {WindowElement<QRWContainerModel>(
                           "Root1", 0, 0, 1334, 750, Script(w, "Root1"),
                           {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "Root1/BG")),
                            AdRow(w, "AdType1", 315, "Rewarded video"), AdRow(w, "AdType2", 215, "Interstitial"),
                            AdRow(w, "AdType3", 115, "Offer wall"), DebugCloseButton(w, "Root1/Close")})});
}

// The trusted-clock inspector: two columns of rows and the online switch.
std::shared_ptr<QRWContainerModel> TrustedClockDebug() {
    const char* w = "TrustedClockDebug";
    // Texts and Values share their y and height, so that a line of one can stand level with its
    // counterpart in the other.
    return WindowOf(w, {WindowElement<QRWContainerModel>(
                           "Root", 0, 0, 1334, 750, Script(w, "Root"),
                           {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "Root/BG")),
                            WindowLabel("Texts", -447, 55, 400, 600, ""), WindowLabel("Values", 23, 55, 500, 600, ""),
                            WindowElement<QRWImageModel>("Toggle", 393, 295, 120, 120, Script(w, "Root/Toggle")),
                            DebugCloseButton(w, "Root/Close")})});
}

}  // namespace

std::vector<std::shared_ptr<QRWContainerModel>> DebugCalderWindows() {
    const char* black = "Debug-EmptyBlackScreen";
    std::vector<std::shared_ptr<QRWContainerModel>> windows = {
        AppDebug(),
        WindowOf(black, {WindowElement<QRWImageModel>("BG1", 0, 0, 1334, 750, Script(black, "BG1"))}),
        WindowOf("Debug-Social", {WindowLabel("Title", -347, 325, 600, 60, "Social")}), Plugins(),
        MarginView("IPhoneInterfaceDebug"), MarginView("IPhoneSafeAreaDebug"), AdsDebug(), TrustedClockDebug()};
    // The package windows come after the eight above, in the order their own function gives.
    for (auto& window : DebugCalderPackageWindows()) windows.push_back(std::move(window));
    return windows;
}

}  // namespace Game
