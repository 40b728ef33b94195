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

std::optional<std::string> Script(const char* window, const char* path) {
    return DebugWindows::ScriptClassName(window, path);
}

std::shared_ptr<QRWButtonModel> Button(const char* window, const char* path, const char* id, float y,
                                       bool scripted = true) {
    auto button = WindowElement<QRWButtonModel>(id, 20, y, 400, 60, scripted ? Script(window, path) : std::nullopt,
                                                {WindowLabel("Text", 0, 0, 400, 60, id)});
    return button;
}

// The panel of facts with a button per debug window.
std::shared_ptr<QRWContainerModel> AppDebug() {
    const char* w = "AppDebug";
    return WindowOf(
        w, {WindowElement<QRWContainerModel>(
               "Root", 0, 0, 1334, 750, Script(w, "Root"),
               {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "Root/BG")),
                WindowLabel("Labels", 20, 20, 800, 600, ""),
                WindowElement<QRWScrollAreaModel>(
                    "ScrollArea", 880, 20, 440, 620, std::nullopt,
                    {Button(w, "Root/ScrollArea/Advertising", "Advertising", 0),
                     Button(w, "Root/ScrollArea/InvalidatedVersions", "InvalidatedVersions", 70),
                     Button(w, "Root/ScrollArea/Packages", "Packages", 140),
                     Button(w, "Root/ScrollArea/Plugins", "Plugins", 210),
                     Button(w, "Root/ScrollArea/Social", "Social", 280),
                     Button(w, "Root/ScrollArea/TrustedClock", "TrustedClock", 350)}),
                Button(w, "Root/Close", "Close", 670)})});
}

// The plug-ins' ids.
std::shared_ptr<QRWContainerModel> Plugins() {
    const char* w = "Debug-Plugins";
    return WindowOf(w, {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "BG")),
                        WindowElement<QRWContainerModel>(
                            "Root", 0, 0, 1334, 750, std::nullopt,
                            {WindowLabel("Ids", 20, 20, 900, 400, "", Script(w, "Root/Ids")),
                             WindowElement<QRWContainerModel>(
                                 "IronSource", 20, 440, 600, 80, std::nullopt,
                                 {Button(w, "Root/IronSource/ValidateIntegration", "ValidateIntegration", 0)})})});
}

// A view of the four unsafe margins.
std::shared_ptr<QRWContainerModel> MarginView(const char* window) {
    return WindowOf(window, {WindowElement<QRWContainerModel>(
                                "Root", 0, 0, 1334, 750, Script(window, "Root"),
                                {WindowElement<QRWImageModel>("Top", 0, 0, 1334, 0),
                                 WindowElement<QRWImageModel>("Bottom", 0, 750, 1334, 0),
                                 WindowElement<QRWImageModel>("Left", 0, 0, 0, 750),
                                 WindowElement<QRWImageModel>("Right", 1334, 0, 0, 750)})});
}

// One advertising row: the ad's name, whether it can be shown, and its show button.
std::shared_ptr<QRWContainerModel> AdRow(const char* window, const char* id, float y, const char* title) {
    const std::string path = std::string("Root1/") + id + "/AdShowButton";
    return WindowElement<QRWContainerModel>(
        id, 20, y, 1000, 80, std::nullopt,
        {WindowLabel("Title", 0, 0, 300, 80, title), WindowLabel("MethodName", 320, 0, 300, 80, ""),
         WindowLabel("CanShow", 640, 0, 120, 80, ""),
         WindowElement<QRWButtonModel>("AdShowButton", 780, 0, 200, 80, Script(window, path.c_str()),
                                       {WindowLabel("Text", 0, 0, 200, 80, "Show")})});
}

// The advertising test: a row per kind of ad.
std::shared_ptr<QRWContainerModel> AdsDebug() {
    const char* w = "AdsDebug";
    return WindowOf(w, {WindowElement<QRWContainerModel>(
                           "Root1", 0, 0, 1334, 750, Script(w, "Root1"),
                           {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "Root1/BG")),
                            AdRow(w, "AdType1", 20, "Rewarded video"), AdRow(w, "AdType2", 120, "Interstitial"),
                            AdRow(w, "AdType3", 220, "Offer wall"), Button(w, "Root1/Close", "Close", 670)})});
}

// The trusted-clock inspector: two columns of rows and the online switch.
std::shared_ptr<QRWContainerModel> TrustedClockDebug() {
    const char* w = "TrustedClockDebug";
    return WindowOf(w, {WindowElement<QRWContainerModel>(
                           "Root", 0, 0, 1334, 750, Script(w, "Root"),
                           {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, Script(w, "Root/BG")),
                            WindowLabel("Texts", 20, 20, 400, 600, ""), WindowLabel("Values", 440, 20, 500, 600, ""),
                            WindowElement<QRWImageModel>("Toggle", 1000, 20, 120, 120, Script(w, "Root/Toggle")),
                            Button(w, "Root/Close", "Close", 670)})});
}

}  // namespace

std::vector<std::shared_ptr<QRWContainerModel>> DebugCalderWindows() {
    const char* black = "Debug-EmptyBlackScreen";
    std::vector<std::shared_ptr<QRWContainerModel>> windows = {
        AppDebug(),
        WindowOf(black, {WindowElement<QRWImageModel>("BG1", 0, 0, 1334, 750, Script(black, "BG1"))}),
        WindowOf("Debug-Social", {WindowLabel("Title", 20, 20, 600, 60, "Social")}), Plugins(),
        MarginView("IPhoneInterfaceDebug"), MarginView("IPhoneSafeAreaDebug"), AdsDebug(), TrustedClockDebug()};
    for (auto& window : DebugCalderPackageWindows()) windows.push_back(std::move(window));
    return windows;
}

}  // namespace Game
