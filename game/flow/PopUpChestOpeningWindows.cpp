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

// One chest button: its shaking chest on its background, its gauge and its bubble.
std::shared_ptr<QRWButtonModel> ChestWindowsButton(const std::string& kind, float x, const std::string& menuClass) {
    using C = QRWContainerModel;
    return WindowElement<QRWButtonModel>(
        kind + "ChestContainer", x, 0, 180, 130, menuClass + "_" + kind + "ChestContainer",
        {WindowElement<C>(kind + "ShakeAnimContain", 0, 0, 180, 90, std::nullopt,
                          {WindowElement<QRWImageModel>(kind + "BGChest", 0, 0, 180, 90)}),
         ChestWindowsGauge(kind + "ChestTokensGauge", 0, 95, 180, 35),
         WindowElement<C>("InfosBubbleContainer" + kind, 0, -110, 220, 100, std::nullopt,
                          {WindowLabel("InfosBubbleText", 0, 0, 220, 100, "Not enough tokens")})});
}

}  // namespace

std::shared_ptr<QRWContainerModel> ChestsMenu(const std::string& parentClass) {
    const std::string menuClass = parentClass + "_ChestsMenu";
    return WindowElement<QRWContainerModel>(
        "ChestsMenu", -400, 0, 1200, 130, std::nullopt,
        {ChestWindowsButton("Regular", 0, menuClass), ChestWindowsButton("Big", 1020, menuClass)});
}

std::vector<std::shared_ptr<QRWContainerModel>> Windows() {
    using C = QRWContainerModel;
    auto chest = WindowElement<C>("ContainerChest", 467, 150, 400, 400, std::nullopt,
                                  {WindowElement<QRWImageModel>("ChestBottom", 0, 200, 400, 200),
                                   WindowElement<QRWImageModel>("ChestTop", 0, 0, 400, 200)});
    auto coins = WindowElement<C>("ContainerSoftCurrency", 467, 200, 400, 300, std::nullopt,
                                  {WindowElement<QRWImageModel>("CoinsIcon", 100, 0, 200, 200),
                                   WindowLabel("CoinsNumber", 0, 220, 400, 80, "0")});
    auto card = WindowElement<C>(
        "ContainerStuff", 367, 100, 600, 550, std::nullopt,
        {WindowLabel("StuffTitle", 0, 0, 600, 60, ""), WindowElement<QRWImageModel>("StuffImage", 150, 70, 300, 300),
         WindowElement<C>("NumberContainer", 200, 380, 200, 60, std::nullopt, {WindowLabel("StuffNumber", 0, 0, 200, 60, "+0")}),
         WindowElement<C>("ProgressContainer", 50, 460, 500, 60, std::nullopt,
                          {WindowElement<QRWImageModel>("BGLevel", 0, 0, 60, 60),
                           ChestWindowsGauge("StuffProgressBar", 70, 10, 430, 40)})});
    return {WindowOf("PopUpChestOpening",
                     {WindowElement<C>("Root", 0, 0, 1334, 750, "UI_PopUpChestOpening_PopUpChestOpening_Root",
                                       {chest, coins, card, WindowElement<C>("TokensParticle", 667, 375, 100, 100)})})};
}

}  // namespace Game::PopUpChestOpeningWindows
