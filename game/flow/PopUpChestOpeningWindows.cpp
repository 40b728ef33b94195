/*
 * Builds the chest layouts as trees of element records, children nested inside the call that makes
 * their parent, with every position measured from the parent's centre. One builder makes both
 * chest buttons, and the gauge builder serves those buttons and the token card. The ids and script
 * classes are joined from the chest kind and the parent's class prefix, so renaming a part here
 * changes the names that scripts are found by.
 */
#include "game/flow/PopUpChestOpeningWindows.h"

#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "game/flow/WindowModels.h"

namespace Game::PopUpChestOpeningWindows {

using namespace Framework::QuorWin;
using namespace WindowModels;

namespace {

// A gauge with its "tokens/price" label.
std::shared_ptr<QRWProgressBarModel> ChestWindowsGauge(std::string id, float x, float y, float width, float height) {
    return WindowElement<QRWProgressBarModel>(std::move(id), x, y, width, height, std::nullopt,
                                              {WindowLabel("GaugeText", 0, 0, width, height, "0/0")});
}

// One chest button: its shaking chest on its background (at the button's centre, where the
// button's script puts it back when it stops shaking), its gauge below and its bubble above.
std::shared_ptr<QRWButtonModel> ChestWindowsButton(const std::string& kind, float x, const std::string& menuClass) {
    using C = QRWContainerModel;
    // For "Regular" under the main menu's prefix the class ends in
    // "_ChestsMenu_RegularChestContainer". The picture spans y -45 to 45 and the gauge -65 to -45,
    // so they touch and the gauge ends on the button's lower edge (130 / 2 = 65). The bubble spans
    // 75 to 175, outside the button and 10 above it.
    return WindowElement<QRWButtonModel>(
        kind + "ChestContainer", x, 0, 180, 130, menuClass + "_" + kind + "ChestContainer",
        {WindowElement<C>(kind + "ShakeAnimContain", 0, 0, 180, 90, std::nullopt,
                          {WindowElement<QRWImageModel>(kind + "BGChest", 0, 0, 180, 90)}),
         ChestWindowsGauge(kind + "ChestTokensGauge", 0, -55, 180, 20),
         WindowElement<C>("InfosBubbleContainer" + kind, 0, 125, 220, 100, std::nullopt,
                          {WindowLabel("InfosBubbleText", 0, 0, 220, 100, "Not enough tokens")})});
}

}  // namespace

std::shared_ptr<QRWContainerModel> ChestsMenu(const std::string& parentClass) {
    const std::string menuClass = parentClass + "_ChestsMenu";
    // The buttons are flush with the menu's ends: -510 - 90 = -600 and 510 + 90 = 600, half of the
    // width 1200.
    return WindowElement<QRWContainerModel>(
        "ChestsMenu", 0, 0, 1200, 130, std::nullopt,
        {ChestWindowsButton("Regular", -510, menuClass), ChestWindowsButton("Big", 510, menuClass)});
}

// The pop-up: the chest, the coins or the card in the middle of the screen, and the token
// particles, which start from the middle.
std::vector<std::shared_ptr<QRWContainerModel>> Windows() {
    using C = QRWContainerModel;
    // The halves meet at the container's centre, the bottom from y -200 to 0 and the top from 0 to
    // 200.
    auto chest = WindowElement<C>("ContainerChest", 0, 25, 400, 400, std::nullopt,
                                  {WindowElement<QRWImageModel>("ChestBottom", 0, -100, 400, 200),
                                   WindowElement<QRWImageModel>("ChestTop", 0, 100, 400, 200)});
    auto coins = WindowElement<C>("ContainerSoftCurrency", 0, 25, 400, 300, std::nullopt,
                                  {WindowElement<QRWImageModel>("CoinsIcon", 0, 50, 200, 200),
                                   WindowLabel("CoinsNumber", 0, -110, 400, 80, "0")});
    // From top to bottom the title spans y 215 to 275, the image -95 to 205, the number -165 to
    // -105 and the progress row -245 to -185. In that row the level picture covers x -250 to -190
    // and the gauge -180 to 250, which leaves a gap of 10; a wider gauge needs its centre moved
    // too.
    auto card = WindowElement<C>(
        "ContainerStuff", 0, 0, 600, 550, std::nullopt,
        {WindowLabel("StuffTitle", 0, 245, 600, 60, ""), WindowElement<QRWImageModel>("StuffImage", 0, 55, 300, 300),
         WindowElement<C>("NumberContainer", 0, -135, 200, 60, std::nullopt, {WindowLabel("StuffNumber", 0, 0, 200, 60, "+0")}),
         WindowElement<C>("ProgressContainer", 0, -215, 500, 60, std::nullopt,
                          {WindowElement<QRWImageModel>("BGLevel", -220, 0, 60, 60),
                           ChestWindowsGauge("StuffProgressBar", 35, 0, 430, 40)})});
    // The chest, coins and card are siblings that overlap around the middle of the root.
    return {WindowOf("PopUpChestOpening",
                     {WindowElement<C>("Root", 0, 0, 1334, 750, "UI_PopUpChestOpening_PopUpChestOpening_Root",
                                       {chest, coins, card, WindowElement<C>("TokensParticle", 0, 0, 100, 100)})})};
}

}  // namespace Game::PopUpChestOpeningWindows
