/*
 * Registers the front end's script classes, and the function shapes they are called through, with
 * the type registry. RegisterMenusModule first registers the toolkit and progression modules, then
 * asks for the type of each shape, and last adds the classes one by one to a single module. The
 * whole sequence runs inside one call_once, so calls after a completed one do nothing. A new menu
 * script needs its header included here and an AddType line of its own.
 */
#include "game/menus/MenusModule.h"

#include <functional>
#include <mutex>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "game/menus/UI_CharactersMenu_CharacterObject_Root.h"
#include "game/menus/UI_CharactersMenu_CharacterStats_Root.h"
#include "game/menus/UI_CharactersMenu_CharacterStats_Root_BackButton.h"
#include "game/menus/UI_CharactersMenu_CharactersMenu_Root.h"
#include "game/menus/UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton.h"
#include "game/menus/UI_MainMenu_Currencies_Root.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_BattleText.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_RegularChestContainer.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_HeroMenu.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_PlayerInfosMenu.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_Settings.h"
#include "game/menus/UI_MainMenu_MainWindow_Root.h"
#include "game/menus/UI_MainMenu_SettingsMenu_BG.h"
#include "game/menus/UI_MainMenu_SettingsMenu_BG_BackButton.h"
#include "game/menus/UI_MainMenu_SettingsMenu_BG_Settings_HighButton.h"
#include "game/menus/UI_MainMenu_SettingsMenu_BG_Settings_MediumButton.h"
#include "game/menus/UI_MainMenu_SettingsMenu_BG_Settings_LowButton.h"
#include "game/menus/UI_Main_InitializationScreen_Root_BG.h"
#include "game/menus/UI_PopUpChestOpening_PopUpChestOpening_Root.h"
#include "game/menus/UI_TransitionPanel_Transition_Root.h"
#include "game/menus/UI_TrophyRoad_PopUpUnlockChara_Root.h"
#include "game/menus/UI_TrophyRoad_TrophyRoadSection_Root.h"
#include "game/menus/UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea.h"
#include "game/menus/UI_TrophyRoad_TrophyRoad_Root.h"
#include "game/menus/UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton.h"
#include "game/menus/UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea.h"
#include "game/progression/ProgressionModule.h"

namespace Game {

void RegisterMenusModule() {
    static std::once_flag once;
    // Callers that arrive while another thread is registering wait here until it has finished, so
    // whoever returns normally finds the registration complete. If something inside throws, the
    // flag stays unset and the next call starts again from the first step. Nothing called from the
    // lambda may call RegisterMenusModule itself: entering call_once again on the same flag can
    // deadlock.
    std::call_once(once, [] {
        // The two modules underneath go first: the shapes and classes below are built on the
        // toolkit's QRWElement and QRWContainer and on the progression code's CharacterStruct.
        Framework::QuorWin::RegisterToolkitModule();
        RegisterProgressionModule();
        using Framework::QuorWin::QRWContainer;
        using Framework::QuorWin::QRWElement;
        // The shapes of the scripts' functions, which the native programs call as delegates:
        // (element), (element, window), (element, window, data), (element, state).
        Framework::TypeOf<std::function<void(QRWElement*)>>();
        // The character card's OnClick has this shape. The value TypeOf returns is not used here;
        // the call is made for its effect.
        Framework::TypeOf<std::function<void(QRWElement*, QRWContainer*)>>();
        Framework::TypeOf<std::function<void(QRWElement*, QRWContainer*, Framework::Any)>>();
        // Each signature is a C++ type of its own, so one entry does not cover another: bool,
        // std::int32_t and float as last parameter make three different std::function types,
        // listed separately here and below.
        Framework::TypeOf<std::function<void(QRWElement*, bool)>>();
        // The chest pop-up's: (element, amount), (root, element, step), (root, gauge, ratio),
        // (root, gauge, character, total).
        Framework::TypeOf<std::function<void(QRWElement*, std::int32_t)>>();
        Framework::TypeOf<std::function<void(QRWElement*, QRWElement*, std::int32_t)>>();
        Framework::TypeOf<std::function<void(QRWElement*, QRWElement*, float)>>();
        // The const reference is part of the signature: the same shape with a std::string by value
        // would be another type.
        Framework::TypeOf<std::function<void(QRWElement*, QRWElement*, const std::string&, std::int32_t)>>();
        // (element, data), (element, element).
        Framework::TypeOf<std::function<void(QRWElement*, Framework::Any)>>();
        Framework::TypeOf<std::function<void(QRWElement*, QRWElement*)>>();
        // The characters menu's: (element, window, character), (element, character), and the
        // stat animation's (root, container, gain text, gauge label[, gain]).
        Framework::TypeOf<std::function<void(QRWElement*, QRWContainer*, const CharacterStruct&)>>();
        // The shape of SetStats, LevelUpChara and SelectCharacter in the character stats window;
        // the one before it, with the window in the middle, is that of OnDataBind in both the
        // character card and the stats window.
        Framework::TypeOf<std::function<void(QRWElement*, const CharacterStruct&)>>();
        // The shape of AnimStatLevelUp; the next one, without the gain, is that of StopAnimation,
        // which is called by name after a delay.
        Framework::TypeOf<std::function<void(QRWElement*, QRWElement*, QRWElement*, QRWElement*, std::int32_t)>>();
        Framework::TypeOf<std::function<void(QRWElement*, QRWElement*, QRWElement*, QRWElement*)>>();
        // The AddType calls below share this reference, so the classes all land in one module. Its
        // name is also the first argument that the character card and the stats window pass to
        // Name in their Reflect.
        Framework::Module& module = Framework::TypeRegistry::Instance().AddModule("Game");
        Framework::AddType<UI_MainMenu_MainWindow_Root>(module);
        Framework::AddType<UI_MainMenu_Currencies_Root>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_BottomMenu_BattleText>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_BottomMenu_PlayButton>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_HeroMenu>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_LeftMenu_CharactersButton>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_PlayerInfosMenu>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_PlayerInfosMenu_Profil_Pseudo>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_Settings>(module);
        Framework::AddType<UI_MainMenu_SettingsMenu_BG>(module);
        Framework::AddType<UI_MainMenu_SettingsMenu_BG_BackButton>(module);
        Framework::AddType<UI_MainMenu_SettingsMenu_BG_Settings_HighButton>(module);
        Framework::AddType<UI_MainMenu_SettingsMenu_BG_Settings_MediumButton>(module);
        Framework::AddType<UI_MainMenu_SettingsMenu_BG_Settings_LowButton>(module);
        Framework::AddType<UI_TransitionPanel_Transition_Root>(module);
        Framework::AddType<UI_Main_InitializationScreen_Root_BG>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_RegularChestContainer>(module);
        Framework::AddType<UI_MainMenu_MainMenu_Root_BottomMenu_ChestsMenu_BigChestContainer>(module);
        Framework::AddType<UI_PopUpChestOpening_PopUpChestOpening_Root>(module);
        Framework::AddType<UI_TrophyRoad_TrophyRoad_Root>(module);
        Framework::AddType<UI_TrophyRoad_TrophyRoad_Root_Background_ForegroundContainer_BackButton>(module);
        Framework::AddType<UI_TrophyRoad_TrophyRoad_Root_Background_TrophyRoadArea>(module);
        Framework::AddType<UI_TrophyRoad_TrophyRoadSection_Root>(module);
        Framework::AddType<UI_TrophyRoad_TrophyRoadSection_Root_ForegroundContainer_ClickArea>(module);
        Framework::AddType<UI_TrophyRoad_PopUpUnlockChara_Root>(module);
        Framework::AddType<UI_CharactersMenu_CharacterObject_Root>(module);
        Framework::AddType<UI_CharactersMenu_CharactersMenu_Root>(module);
        Framework::AddType<UI_CharactersMenu_CharactersMenu_Root_FrontContainer_BackButton>(module);
        // This class binds its clicks and delayed calls by method name, so it relies on being
        // registered before its window is bound.
        Framework::AddType<UI_CharactersMenu_CharacterStats_Root>(module);
        Framework::AddType<UI_CharactersMenu_CharacterStats_Root_BackButton>(module);
    });
}

}  // namespace Game
