#include "game/flow/TrophyRoadWindows.h"

#include <string>
#include <utility>

#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"

namespace Game {

using namespace Framework::QuorWin;

namespace {

using TrophyRoadModels = std::vector<std::shared_ptr<QRWElementModel>>;

// Where an element sits in its parent (its centre) and its size, in layout units.
struct TrophyRoadRect {
    float x, y, width, height;
};

// A record of the model class with the id, the rectangle and the children.
template <class Model>
std::shared_ptr<Model> TrophyRoadPart(const char* id, TrophyRoadRect rect, TrophyRoadModels children = {}) {
    auto model = std::make_shared<Model>();
    model->Id = id;
    model->X = rect.x, model->Y = rect.y, model->Width = rect.width, model->Height = rect.height;
    model->Children = std::move(children);
    return model;
}

// The record with the script of its class, named after its place in the layout.
template <class Model>
std::shared_ptr<Model> TrophyRoadScripted(std::shared_ptr<Model> model, const std::string& elementClass) {
    model->Script = "@" + elementClass;
    return model;
}

std::shared_ptr<QRWLabelModel> TrophyRoadText(const char* id, TrophyRoadRect rect, const char* text) {
    auto label = TrophyRoadPart<QRWLabelModel>(id, rect);
    label->Text = text;
    return label;
}

constexpr TrophyRoadRect TrophyRoadScreen{0, 0, 1334, 750};

// The road: the sections are made inside "TrophyRoadArea", whose horizontal scrolling the bar
// "TrophyRoadScrollBar" follows.
std::shared_ptr<QRWContainerModel> TrophyRoadWindow() {
    const std::string root = "UI_TrophyRoad_TrophyRoad_Root";
    auto area = TrophyRoadScripted(TrophyRoadPart<QRWScrollAreaModel>("TrophyRoadArea", {0, -20, 1334, 520}),
                                   root + "_Background_TrophyRoadArea");
    area->ScrollMovement = QRWScrollMovement::Horizontal;
    area->ScrollHorizontalId = "TrophyRoadScrollBar";
    auto bar = TrophyRoadPart<QRWScrollBarModel>("TrophyRoadScrollBar", {0, -320, 1000, 20});
    bar->Direction = QRWScrollBarDirection::LeftToRight;
    auto back = TrophyRoadScripted(TrophyRoadPart<QRWButtonModel>("BackButton", {-600, 320, 100, 80}),
                                   root + "_Background_ForegroundContainer_BackButton");
    auto background = TrophyRoadPart<QRWImageModel>(
        "Background", TrophyRoadScreen,
        {TrophyRoadPart<QRWContainerModel>("ForegroundContainer", TrophyRoadScreen, {back}), area, bar});
    return TrophyRoadPart<QRWContainerModel>(
        "TrophyRoad", TrophyRoadScreen,
        {TrophyRoadScripted(TrophyRoadPart<QRWContainerModel>("Root", TrophyRoadScreen, {background}), root)});
}

// One section: its range's progress (the best trophies as the slider "SecondaryValue"), the
// pointer at the current trophies, the reward's pictures and title, and the click area that
// claims it.
std::shared_ptr<QRWContainerModel> TrophyRoadSectionWindow() {
    const std::string root = "UI_TrophyRoad_TrophyRoadSection_Root";
    constexpr TrophyRoadRect whole{0, 0, 300, 440};
    auto progress = TrophyRoadPart<QRWProgressBarModel>(
        "ProgressTrophyRoad", {0, -140, 300, 30}, {TrophyRoadPart<QRWProgressBarModel>("SecondaryValue", {0, 0, 300, 30})});
    auto pointer = TrophyRoadPart<QRWImageModel>("TrophyPointer", {0, -180, 60, 40},
                                                 {TrophyRoadText("TrophiesNumber", {0, 0, 60, 40}, "0")});
    auto click = TrophyRoadScripted(TrophyRoadPart<QRWButtonModel>("ClickArea", whole),
                                    root + "_ForegroundContainer_ClickArea");
    auto sectionRoot = TrophyRoadScripted(
        TrophyRoadPart<QRWContainerModel>(
            "Root", whole,
            {TrophyRoadPart<QRWImageModel>("Background", whole), progress,
             TrophyRoadText("EndValue", {120, -110, 60, 30}, "0"), pointer,
             TrophyRoadPart<QRWImageModel>("RewardIcon", {0, 40, 160, 160}),
             TrophyRoadPart<QRWImageModel>("TopChestIcon", {0, 40, 160, 80}),
             TrophyRoadPart<QRWImageModel>("CharacterIcon", {0, 40, 200, 200}),
             TrophyRoadText("RewardTitle", {0, 170, 280, 40}, ""),
             TrophyRoadPart<QRWImageModel>("CollectedIcon", {100, 150, 60, 60}),
             TrophyRoadPart<QRWContainerModel>("ForegroundContainer", whole,
                                               {click, TrophyRoadText("CollectText", {0, -80, 280, 40}, "")})}),
        root);
    return TrophyRoadPart<QRWContainerModel>("TrophyRoadSection", whole, {sectionRoot});
}

// The pop-up of an unlocked character, over the road: a click closes it once it is clickable.
std::shared_ptr<QRWContainerModel> TrophyRoadUnlockWindow() {
    auto front = TrophyRoadPart<QRWContainerModel>("FrontContainer", {0, 20, 400, 400},
                                                   {TrophyRoadPart<QRWImageModel>("CharaIcon", {0, 0, 400, 400}),
                                                    TrophyRoadPart<QRWImageModel>("LockImage", {0, 0, 400, 400})});
    auto root = TrophyRoadScripted(
        TrophyRoadPart<QRWButtonModel>(
            "Root", TrophyRoadScreen,
            {TrophyRoadPart<QRWImageModel>("Background", TrophyRoadScreen),
             TrophyRoadPart<QRWContainerModel>("HaloParticles", {0, 20, 500, 500}), front,
             TrophyRoadText("RewardUnlockedTitle", {0, 280, 900, 70}, ""),
             TrophyRoadText("Description", {0, -250, 900, 50}, "")}),
        "UI_TrophyRoad_PopUpUnlockChara_Root");
    return TrophyRoadPart<QRWContainerModel>("PopUpUnlockChara", TrophyRoadScreen, {root});
}

}  // namespace

std::vector<std::shared_ptr<QRWContainerModel>> TrophyRoadWindows() {
    return {TrophyRoadWindow(), TrophyRoadSectionWindow(), TrophyRoadUnlockWindow()};
}

}  // namespace Game
