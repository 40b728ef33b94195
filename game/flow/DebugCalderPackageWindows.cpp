/*
 * Builds two debug windows and a row model for each, as trees of elements with ids, places and
 * script classes. Two helpers carry the shared parts: PackageWindowScript asks DebugWindows for an
 * element's class from its window and its path of ids, and PackageWindowButton makes a captioned
 * button with such a class. The scroll areas start empty and the row models stand beside the
 * windows in the result, so the lists are not filled here.
 */
#include "game/flow/DebugCalderPackageWindows.h"

#include <optional>
#include <string>

#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "game/flow/WindowModels.h"

namespace Game {

using namespace Framework::QuorWin;
using namespace WindowModels;
using Framework::Diagnostics::DebugWindows;

namespace {

std::optional<std::string> PackageWindowScript(const char* window, const char* path) {
    return DebugWindows::ScriptClassName(window, path);
}

// The path and the id are given separately and must agree: the path ends in the id, as
// "Root/Patches/Remove" does for "Remove". The caption label covers the whole button, whose height
// is 60 throughout.
std::shared_ptr<QRWButtonModel> PackageWindowButton(const char* window, const char* path, const char* id, float x,
                                                    float y, float width, const char* caption) {
    return WindowElement<QRWButtonModel>(id, x, y, width, 60, PackageWindowScript(window, path),
                                         {WindowLabel("Text", 0, 0, width, 60, caption)});
}

// The patch line, the package and group lists and the download line.
std::shared_ptr<QRWContainerModel> PackageDebugWindow() {
    // Serves both as the window's id and as the window part of each script class, which keeps the
    // two the same.
    const char* w = "PackageDebug";
    // Counted from centres, the two lists span -647 to -7 and 13 to 653, which leaves 20 between
    // them; the Close button ends at 653 too. Patches has no script class of its own, yet its id
    // is part of the path of the button inside it.
    return WindowOf(
        w, {WindowElement<QRWContainerModel>(
               "Root", 0, 0, 1334, 750, PackageWindowScript(w, "Root"),
               {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, PackageWindowScript(w, "Root/BG")),
                WindowLabel("PatchStatus", -297, 330, 700, 50, ""),
                WindowElement<QRWContainerModel>(
                    "Patches", 173, 325, 200, 60, std::nullopt,
                    {PackageWindowButton(w, "Root/Patches/Remove", "Remove", 0, 0, 200, "Remove patch")}),
                PackageWindowButton(w, "Root/Refresh", "Refresh", 378, 325, 170, "Refresh"),
                PackageWindowButton(w, "Root/Close", "Close", 568, 325, 170, "Close"),
                WindowLabel("Packages", -327, 265, 640, 40, "Packages"),
                WindowElement<QRWScrollAreaModel>("ScrollAreaPackages", -327, -25, 640, 540),
                WindowLabel("Groups", 333, 265, 640, 40, "Groups"),
                WindowElement<QRWScrollAreaModel>("ScrollAreaGroups", 333, -25, 640, 540),
                WindowLabel("Current", 3, -335, 1300, 40, "")})});
}

// One package or group: its name, status and version, the button and the progress.
std::shared_ptr<QRWContainerModel> PackageWidgetTemplate() {
    const char* w = "PackageWidget";
    // The width of 620 fits the 640 of the package and group lists. Name, Status and Control take
    // -300 to -40, -30 to 130 and 140 to 300, and the progress bar runs under the name. The script
    // class sits on the inner RootWidget, not on the outer element.
    return WindowElement<QRWContainerModel>(
        w, 0, 0, 620, 80, std::nullopt,
        {WindowElement<QRWContainerModel>(
            "RootWidget", 0, 0, 620, 80, PackageWindowScript(w, "RootWidget"),
            {WindowLabel("Name", -170, 15, 260, 40, ""), WindowLabel("Status", 50, 15, 160, 40, ""),
             WindowLabel("Version", 50, -20, 160, 30, ""),
             PackageWindowButton(w, "RootWidget/Control", "Control", 220, 0, 160, "Download"),
             WindowElement<QRWProgressBarModel>("Progress", -170, -20, 260, 20)})});
}

// The range of versions typed in, the environment and the rows.
std::shared_ptr<QRWContainerModel> DeprecatedVersionsDebugWindow() {
    const char* w = "DeprecatedVersionsDebug";
    // Both edit fields are made ahead of the tree because their starting text is set through Text
    // after they are built.
    auto from = WindowElement<QRWEditTextModel>("FromEditText", -497, 255, 300, 60);
    from->Text = "1.0.9";
    auto to = WindowElement<QRWEditTextModel>("ToEditText", -177, 255, 300, 60);
    to->Text = "1.0.0";
    return WindowOf(
        w, {WindowElement<QRWContainerModel>(
               "Root", 0, 0, 1334, 750, PackageWindowScript(w, "Root"),
               {WindowElement<QRWImageModel>("BG", 0, 0, 1334, 750, PackageWindowScript(w, "Root/BG")),
                WindowLabel("Environment", -297, 330, 700, 50, "", PackageWindowScript(w, "Root/Environment")), from, to,
                PackageWindowButton(w, "Root/Refresh", "Refresh", 378, 255, 170, "Refresh"),
                PackageWindowButton(w, "Root/Close", "Close", 568, 325, 170, "Close"),
                WindowElement<QRWScrollAreaModel>("ScrollArea", 3, -75, 1300, 560)})});
}

// One version: its text and a button per platform.
std::shared_ptr<QRWContainerModel> DeprecatedVersionsWidgetTemplate() {
    const char* w = "DeprecatedVersionsWidget";
    // Unlike those of PackageWindowButton, these buttons get no script class and start with an
    // empty caption. Each is 260 wide and placed 280 after the one before, which leaves 20 between
    // them.
    const auto platform = [](const char* id, float x) {
        return WindowElement<QRWButtonModel>(id, x, 0, 260, 60, std::nullopt, {WindowLabel("Text", 0, 0, 260, 60, "")});
    };
    return WindowElement<QRWContainerModel>(
        w, 0, 0, 1280, 80, std::nullopt,
        {WindowElement<QRWContainerModel>("Root", 0, 0, 1280, 80, PackageWindowScript(w, "Root"),
                                          {WindowLabel("Version", -480, 0, 300, 60, ""), platform("Windows", -180),
                                           platform("Android", 100), platform("IPhone", 380)})});
}

}  // namespace

std::vector<std::shared_ptr<QRWContainerModel>> DebugCalderPackageWindows() {
    return {PackageDebugWindow(), PackageWidgetTemplate(), DeprecatedVersionsDebugWindow(),
            DeprecatedVersionsWidgetTemplate()};
}

}  // namespace Game
