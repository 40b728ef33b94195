/*
 * Lists the game's window files and builds the content of each in code. Layout picks the builder
 * by the file's path, gathers its windows into one list and serializes that list to bytes. The
 * builders here make the main menu, the transition and the initialisation screen; the other
 * windows come from their own sources. Positions are offsets from the centre of the parent, with y
 * pointing up, on a screen of 1334 by 750.
 */
#include "game/flow/GameWindowFiles.h"

#include <memory>

#include "core/util/Any.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "game/flow/CharactersMenuWindows.h"
#include "game/flow/DebugCalderWindows.h"
#include "game/flow/Main.h"
#include "game/flow/PopUpChestOpeningWindows.h"
#include "game/flow/WindowModels.h"
#include "game/flow/TrophyRoadWindows.h"

namespace Game {

using namespace Framework::QuorWin;

// Keeps what follows the last slash, so "UI/MainMenu" gives "MainMenu" plus the extension. A path
// without a slash is kept whole, because npos + 1 wraps round to 0.
std::string GameWindowFiles::File::FileName() const {
    return path.substr(path.rfind('/') + 1) + Framework::UI::UIManager::UIExtension;
}

const std::vector<GameWindowFiles::File>& GameWindowFiles::Files() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. Each
    // entry pairs a path, by which Layout chooses the builder, with a window name, which Layout
    // uses only when no builder matches.
    static const std::vector<File> files{
        {"UI/MainMenu", Main::LoadingScreen},
        {"UI/PopUpChestOpening", "PopUpChestOpening"},
        {"UI/TrophyRoad", "TrophyRoad"},
        {"UI/CharactersMenu", "CharactersMenu"},
        {"UI/TransitionPanel", "Transition"},
        {"UI/Widgets", "Widgets"},
        {Main::DebugFile, Main::DebugScreen},
        {"UI/Main", "InitializationScreen"},
    };
    return files;
}

namespace {

using namespace WindowModels;

// "UI/MainMenu": the main window, which opens the main menu and the currencies bar over
// each other, and the settings. The player's panel stands in the top left corner, the coins
// in the top right with the settings button below them, the hero in the middle, the
// characters button on the left and the play button with the chests along the bottom.
std::vector<std::shared_ptr<QRWContainerModel>> MainMenuWindows() {
    using C = QRWContainerModel;
    // The start of the action names in this window. They repeat the path of the element through
    // its parents, so moving or renaming an element means changing its name here too.
    const std::string menu = "UI_MainMenu_MainMenu_Root";
    auto mainWindow = WindowOf(Main::LoadingScreen, {WindowElement<C>("Root", 0, 0, 1334, 750, "UI_MainMenu_MainWindow_Root")});
    // The bar touches the top right corner: 467 + 200 is 667, half the width, and 335 + 40 is 375,
    // half the height.
    auto currencies = WindowOf(
        "Currencies", {WindowElement<C>("Root", 467, 335, 400, 80, "UI_MainMenu_Currencies_Root",
                                        {WindowElement<QRWImageModel>("CoinsIcon", -165, 0, 50, 50),
                                         WindowLabel("CoinsNumber", 20, 0, 300, 50, "0")})});
    // The hero is one large button, and its children are placed from its own centre. The token
    // text has the same rectangle as the progress bar, so the count reads over the bar; the level
    // stands to the left of it.
    auto hero = WindowElement<QRWButtonModel>(
        "HeroMenu", 0, 0, 400, 450, menu + "_HeroMenu",
        {WindowElement<QRWPrefabModel>("Hero", 0, 45, 300, 360), WindowElement<QRWImageModel>("ShadowCop", 125, -55, 150, 160),
         WindowElement<QRWPrefabModel>("Cop", 125, -55, 150, 160),
         WindowElement<QRWProgressBarModel>("ProgressBarTokens", 0, -160, 300, 30),
         WindowLabel("TokensText", 0, -160, 300, 30, "0/0"), WindowLabel("LevelText", -175, -160, 50, 30, "1")});
    // Placed flush with the top left corner: -417 - 250 is -667 and 275 + 100 is 375. The trophy
    // road button carries the icons of a reward at its left end and of the next one at its right,
    // each chest top covering the upper half of its reward icon.
    auto player = WindowElement<C>(
        "PlayerInfosMenu", -417, 275, 500, 200, menu + "_PlayerInfosMenu",
        {WindowElement<C>("Profil", -90, 60, 300, 60,
                          std::nullopt, {WindowElement<QRWEditTextModel>("Pseudo", 0, 0, 300, 60, menu + "_PlayerInfosMenu_Profil_Pseudo")}),
         WindowLabel("TrophyNumber", 155, 60, 170, 60, "0"), WindowLabel("LevelText", -210, 0, 60, 40, "1"),
         WindowElement<QRWProgressBarModel>("TrophyGauge", 35, 0, 410, 40),
         WindowElement<QRWButtonModel>(
             "TrophyRoad", 0, -65, 480, 70, menu + "_PlayerInfosMenu_TrophyRoad",
             {WindowElement<C>("RewardTrophyRoad", -205, 0, 70, 70, std::nullopt,
                               {WindowElement<QRWImageModel>("RewardIcon", 0, 0, 70, 70),
                                WindowElement<QRWImageModel>("TopChestIcon", 0, 17.5f, 70, 35)}),
              WindowElement<QRWImageModel>("NextRewardIcon", 205, 0, 70, 70),
              WindowElement<QRWImageModel>("NextTopChestIcon", 205, 17.5f, 70, 35)})});
    // The left and bottom groups touch their screen edges: -567 - 100 is -667 and -310 - 65 is
    // -375. The settings button reaches up to 275, which leaves 20 below the currencies bar, whose
    // lower edge is at 295. A change to either rectangle has to keep that gap.
    auto mainMenu = WindowOf(
        "MainMenu",
        {WindowElement<C>(
            "Root", 0, 0, 1334, 750, std::nullopt,
            {player, hero,
             WindowElement<C>("LeftMenu", -567, -25, 200, 300, std::nullopt,
                              {WindowElement<QRWButtonModel>("CharactersButton", 0, 90, 160, 120, menu + "_LeftMenu_CharactersButton",
                                                             {WindowElement<QRWImageModel>("NewIconCharacter", 60, 40, 40, 40)})}),
             WindowElement<C>("BottomMenu", 0, -310, 400, 130, std::nullopt,
                              {WindowElement<QRWButtonModel>("PlayButton", 0, 20, 300, 90, menu + "_BottomMenu_PlayButton"),
                               WindowLabel("BattleText", 0, -45, 300, 40, "online", menu + "_BottomMenu_BattleText"),
                               PopUpChestOpeningWindows::ChestsMenu(menu + "_BottomMenu")}),
             WindowElement<QRWButtonModel>("Settings", 607, 235, 80, 80, menu + "_Settings")})});
    // The background is itself a full-screen button and the parent of all the rest, so it takes
    // the clicks that land outside the panel. The three quality rows are 70 high and 90 apart,
    // which leaves gaps of 20 and fills the panel's 250 exactly. The back button starts at 333,
    // just right of the panel's edge at 300.
    const std::string settings = "UI_MainMenu_SettingsMenu_BG";
    auto settingsMenu = WindowOf(
        "SettingsMenu",
        {WindowElement<QRWButtonModel>(
            "BG", 0, 0, 1334, 750, settings,
            {WindowElement<QRWButtonModel>("BackButton", 373, 185, 80, 80, settings + "_BackButton"),
             WindowElement<C>("Settings", 0, 0, 600, 250, std::nullopt,
                              {WindowElement<QRWImageModel>("HighButton", 0, 90, 600, 70, settings + "_Settings_HighButton"),
                               WindowElement<QRWImageModel>("MediumButton", 0, 0, 600, 70, settings + "_Settings_MediumButton"),
                               WindowElement<QRWImageModel>("LowButton", 0, -90, 600, 70, settings + "_Settings_LowButton")})})});
    // Layout keeps this order in the file.
    return {mainWindow, mainMenu, currencies, settingsMenu};
}

// "UI/TransitionPanel": the full-screen fade of the switches between windows.
std::vector<std::shared_ptr<QRWContainerModel>> TransitionWindows() {
    // The root is a button of the full screen size, so it covers the whole window under the image.
    // The window's name is the one the table gives for this path.
    return {WindowOf("Transition", {WindowElement<QRWButtonModel>(
                                         "Root", 0, 0, 1334, 750, "UI_TransitionPanel_Transition_Root",
                                         {WindowElement<QRWImageModel>("TransitionImage", 0, 0, 1334, 750)})})};
}

// "UI/Main": the initialisation screen, a full-screen background that takes the clicks.
std::vector<std::shared_ptr<QRWContainerModel>> MainWindows() {
    return {WindowOf("InitializationScreen",
                     {WindowElement<QRWContainerModel>(
                         "Root", 0, 0, 1334, 750, std::nullopt,
                         {WindowElement<QRWButtonModel>("BG", 0, 0, 1334, 750, "UI_Main_InitializationScreen_Root_BG")})})};
}

}  // namespace

// Compares the path with each known file in turn, so a new entry in Files() needs a branch here to
// get any content. The windows are built afresh on each call.
std::optional<std::vector<std::uint8_t>> GameWindowFiles::Layout(const File& file) {
    // Held by a shared pointer because the list is handed to the serializer wrapped in an Any.
    auto windows = std::make_shared<QRWWindowManager::WindowList>();
    if (file.path == "UI/MainMenu") {
        for (auto& window : MainMenuWindows()) windows->push_back(window);
    } else if (file.path == PopUpChestOpeningWindows::Path) {
        for (auto& window : PopUpChestOpeningWindows::Windows()) windows->push_back(window);
    } else if (file.path == "UI/CharactersMenu") {
        for (auto& window : CharactersMenuWindows()) windows->push_back(window);
    } else if (file.path == "UI/TransitionPanel") {
        for (auto& window : TransitionWindows()) windows->push_back(window);
    } else if (file.path == "UI/Main") {
        for (auto& window : MainWindows()) windows->push_back(window);
    } else if (file.path == "UI/TrophyRoad") {
        for (auto& window : TrophyRoadWindows()) windows->push_back(window);
    } else if (file.path == Main::DebugFile) {
        for (auto& window : DebugCalderWindows()) windows->push_back(window);
    } else {
        // A path that no branch names still gives a valid file: one window under the table's name,
        // with no elements in it.
        windows->push_back(WindowOf(file.window, {}));
    }
    // The serializer's result is passed on as it comes, so the caller has to allow for an empty
    // optional.
    return Framework::Data::ProtobufSerializer().Write(Framework::Any::Shared(windows));
}

}  // namespace Game
