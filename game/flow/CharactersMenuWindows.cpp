/*
 * Builds the element trees of the character screens in code: ids, places, sizes and the script
 * class of the elements that have one. The carousel holds an empty scroll area, the card is a
 * separate model, and the stats window repeats one block of elements per stat. Texts such as "0/0"
 * and "Name" are starting values. Ids and script names are plain strings that must agree wherever
 * they are repeated.
 */
#include "game/flow/CharactersMenuWindows.h"

#include <string>

#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "game/flow/WindowModels.h"

namespace Game {

using namespace Framework::QuorWin;
using namespace WindowModels;

namespace {

using C = QRWContainerModel;

// The carousel: the cards scroll sideways under the buttons that act on the focused one.
// The content's margins let the first and the last card stand in the middle of the view.
std::shared_ptr<QRWContainerModel> CharactersMenuCarousel() {
    // The script class of Root; the back button's class adds the ids on the way to it,
    // FrontContainer and BackButton.
    const std::string root = "UI_CharactersMenu_CharactersMenu_Root";
    auto area = WindowElement<QRWScrollAreaModel>("CharacterScrollArea", 0, 25, 1334, 460);
    // Must equal the id of the scroll bar placed in Root below, which is a sibling of the area and
    // not its child.
    area->ScrollHorizontalId = "CharacterScrollBar";
    area->ScrollMovement = QRWScrollMovement::Horizontal;
    // Half of what a 300-wide card leaves free in the 1334-wide view: (1334 - 300) / 2 = 517.
    // Change it with either width.
    area->ContentOffsetX = 517;
    area->SoftnessX = 40;
    auto front = WindowElement<C>(
        "FrontContainer", 0, 0, 1334, 750, std::nullopt,
        {WindowElement<QRWButtonModel>("BackButton", -597, 305, 100, 100, root + "_FrontContainer_BackButton"),
         WindowElement<QRWButtonModel>("SelectButton", -110, -310, 200, 90, std::nullopt,
                                       {WindowElement<QRWImageModel>("ButtonOff", 0, 0, 200, 90)}),
         WindowElement<QRWButtonModel>("StatsButton", 110, -310, 200, 90)});
    return WindowOf("CharactersMenu",
                    {WindowElement<C>("Root", 0, 0, 1334, 750, root,
                                      {area, WindowElement<QRWScrollBarModel>("CharacterScrollBar", 0, -235, 600, 20), front})});
}

// One card: the character's picture (behind its lock while locked), name, token bar and level.
std::shared_ptr<QRWContainerModel> CharactersMenuCard() {
    // Made without WindowOf, unlike the two windows. The spotlight, picture and lock share one
    // place and size, so they lie over each other. Counting x from centres, the level box spans
    // -150 to -90 and the token bar -90 to 150, which together fill the card's width of 300.
    return WindowElement<C>(
        "CharacterObject", 0, 0, 300, 420, std::nullopt,
        {WindowElement<C>(
            "Root", 0, 0, 300, 420, "UI_CharactersMenu_CharacterObject_Root",
            {WindowElement<QRWImageModel>("SpotLight", 0, 60, 300, 300), WindowElement<QRWImageModel>("CharacterImage", 0, 60, 300, 300),
             WindowElement<QRWImageModel>("Lock", 0, 60, 300, 300), WindowElement<QRWImageModel>("NewIcon", 125, 185, 50, 50),
             WindowLabel("Name", 0, -110, 300, 40, "Name"),
             WindowElement<QRWProgressBarModel>("ProgressBarTokens", 30, -155, 240, 30),
             WindowLabel("TokensText", 30, -155, 240, 30, "0/0"),
             WindowElement<C>("HeroLevel", -120, -155, 60, 50, std::nullopt, {WindowLabel("LevelText", 0, 0, 60, 50, "1")})})});
}

// A stat: its gauge with the value, the next level's value behind it and the back of its
// fill; the preview of the next level's gain, and the gain shown after a level-up.
ElementList CharacterStatsStat(const std::string& name, float y) {
    // For "Speed" the outer ids become SpeedGauge, SpeedLevelUpContainer and SpeedValueEarned,
    // while Value, SecondaryValue and ForegroundBack are the same in each gauge, so those ids
    // alone do not tell the stats apart. The preview and the earned gain occupy the same spot, so
    // showing both at once would overlap them.
    return {WindowElement<QRWProgressBarModel>(name + "Gauge", 233, y, 400, 40, std::nullopt,
                                               {WindowLabel("Value", -160, 0, 80, 40, "0"),
                                                WindowElement<QRWProgressBarModel>("SecondaryValue", 0, 0, 400, 40),
                                                WindowElement<QRWImageModel>("ForegroundBack", 0, 0, 400, 40)}),
            WindowElement<C>(name + "LevelUpContainer", 503, y, 120, 40, std::nullopt,
                             {WindowLabel(name + "ValueLevelUp", 0, 0, 120, 40, "+ 0")}),
            WindowLabel(name + "ValueEarned", 503, y, 120, 40, "+0")};
}

// The stats window: the character, its stats and the level-up.
std::shared_ptr<QRWContainerModel> CharacterStatsWindow() {
    const std::string root = "UI_CharactersMenu_CharacterStats_Root";
    // One flat list under Root, to which the stat rows are added below. Counted from centres, the
    // picture spans -517 to -117; the level text starts at that left edge and the token bar ends
    // at that right edge.
    ElementList children{
        WindowElement<QRWButtonModel>("BackButton", -597, 305, 100, 100, root + "_BackButton"),
        WindowElement<QRWImageModel>("CoinsIcon", 362, 335, 50, 50),
        WindowLabel("CoinsNumber", 522, 335, 250, 50, "0"),
        WindowElement<QRWImageModel>("Halo", -317, 25, 500, 500),
        WindowElement<QRWImageModel>("SpotLight", -317, 25, 400, 400),
        WindowElement<QRWImageModel>("CharacterImage", -317, 25, 400, 400),
        WindowElement<QRWImageModel>("Lock", -317, 25, 400, 400),
        WindowLabel("Name", -317, -210, 400, 50, "Name"),
        WindowLabel("LevelText", -487, -265, 60, 40, "1"),
        WindowElement<QRWProgressBarModel>("ProgressBarTokens", -282, -265, 330, 40),
        WindowLabel("TokensText", -282, -265, 330, 40, "0/0"),
        WindowElement<QRWButtonModel>("SelectButton", 133, -270, 200, 90),
        WindowElement<QRWButtonModel>("UpgradeButton", 353, -270, 200, 90, std::nullopt,
                                      {WindowElement<QRWImageModel>("ButtonOn", 0, 0, 200, 90),
                                       WindowLabel("Price", 0, 0, 200, 90, "0")}),
    };
    float y = 155;  // the rows downwards, 100 apart
    // Speed lands at 155, Health at 55 and Power at -45. The strings become id prefixes, so
    // changing one renames its elements.
    for (const char* stat : {"Speed", "Health", "Power"}) {
        for (auto& element : CharacterStatsStat(stat, y)) children.push_back(element);
        y -= 100;
    }
    // The list is moved from here and must not be used afterwards.
    return WindowOf("CharacterStats", {WindowElement<C>("Root", 0, 0, 1334, 750, root, std::move(children))});
}

}  // namespace

// The card is an entry of its own beside the two windows, not a child of the carousel.
std::vector<std::shared_ptr<QRWContainerModel>> CharactersMenuWindows() {
    return {CharactersMenuCarousel(), CharactersMenuCard(), CharacterStatsWindow()};
}

}  // namespace Game
