#pragma once
// The heads-up display's manager, one scene object of the game's first scene reached as a
// scene singleton (one with no layout is made on first use, so that a scene without the
// display takes its calls and shows nothing). From the game state, the in-match phase and
// the connection state it switches between three UI roots (connection screen, in-match
// panel, game-over screen), runs the full-screen fade, writes the connection and
// matchmaking texts (with a simulated count of found players), shows the phase banners and
// colours the match clock. It also carries the small actions of the menus and buttons.
// The in-match panel is the member `gameplay`.
//
// Delayed steps go through the update loop's delayed calls and are never cancelled: a step
// scheduled for one state still runs after a quick change to another. Every text here is a
// fixed English string. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "game/flow/ConnectionStates.h"
#include "game/flow/GameStates.h"
#include "game/flow/hud/GameplayUI.h"
#include "platform/engine/Handle.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class HUDManager : public Framework::MonoSingleton<HUDManager> {
public:
    static constexpr const char* WaitingForPlayers = "WAITING FOR PLAYERS...";
    static constexpr const char* MenuScreen = "MainWindow";
    static constexpr float CollectBannerDelay = 20;

    HUDManager();
    // The scene's display; one without a layout is made when the scene has none.
    static HUDManager* Instance();

    Engine::Handle<Engine::LayoutSurface> gameplayRoot;
    Engine::Handle<Engine::LayoutSurface> connectionRoot;
    Engine::Handle<Engine::LayoutSurface> gameOverRoot;
    // The full-screen cover: alpha 0 is transparent, 1 hides the screen.
    Engine::Handle<Engine::UI::FadeGroup> fade;
    Engine::Handle<Engine::UI::Text> statusText;
    Engine::Handle<Engine::UI::Text> playerCountText;
    Engine::Handle<Engine::GameObject> launchGameBtn;
    Engine::Handle<Engine::UI::Text> gameVersionText;
    Engine::Handle<Engine::UI::Text> countDownText;
    Engine::Handle<Engine::GameObject> cancelMMBtn;
    GameplayUI gameplay;
    Engine::RoutineHandle fadeLerpRoutine;
    // Countdown values at which one more simulated player counts as found.
    std::vector<float> mmFakeCountTimers;
    int fakeCounter = 0;

    // The menu's Play: only in MENU, to MATCHMAKING, every screen closed.
    void StartGame();
    // Unless in MENU: the connection is closed as the user's cancel.
    void CancelMatchmaking();
    void LaunchGame();
    // The end-of-game screen's home and restart buttons: only in GAME_OVER.
    void ReturnHome();
    void RestartGame();
    // Activates the pop-up (firing "Open" on its animator); closing fires "Close" and leaves
    // an animated pop-up active, and deactivates any other.
    void OpenPopUp(Engine::GameObject* popUp);
    void ClosePopUp(Engine::GameObject* popUp);
    // The profile's coins changed by the value (which may be negative).
    void ChangeCoinsValue(int value);
    void SetPseudo(const std::string& pseudo);
    // One short haptic pulse.
    void Haptic();
    void ResetAll();
    void CyclePresets();

    // Fades: one routine at a time, each from the current alpha.
    void Fade(float duration);
    void FadeIn();
    void FadeOut();
    void EnableUICamera(bool enable);

    void UpdatePlayersTexts(const std::string& status, bool updateCount);
    void UpdateConnectionBtn();
    void UpdateCountDown(float seconds);
    // Draws the countdown values at which simulated players are found: playerMax less 1 or 2.
    void BuildFakeCount(float timer, int playerMax);

    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);
    void OnGameplayStateChanged(GAMEPLAY_STATES phase);
    void OnConnectionStateChanged(CONNECTION_STATE state, CONNECTION_STATE_INFO info);

    void Awake() override;
    void OnDestroy() override;
    // The in-match panel's per-frame step.
    void Update() override { gameplay.Update(); }

private:
    void StartFade(Engine::Routine routine);
    Engine::Routine FadeInSteps();
    Engine::Routine FadeOutSteps();
    Engine::Routine FadeRoutine(float duration);
    Engine::Routine FadeInRoutine();
    Engine::Routine FadeOutRoutine();
    void SetAlpha(float alpha);
    float Alpha() const;
    // Rendering of the three roots.
    void ShowRoots(bool connection, bool gameplay, bool gameOver);
    void HideLaunchControls(bool showCancel);

    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
    Framework::Handler<GAMEPLAY_STATES> _onGameplayState;
    Framework::Handler<CONNECTION_STATE, CONNECTION_STATE_INFO> _onConnectionState;
};

}  // namespace Game
