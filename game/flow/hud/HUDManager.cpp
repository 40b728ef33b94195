/*
 * Carries the small actions behind the display's buttons and ties the display to the game's events
 * for as long as it lives. Awake subscribes to the game state, the in-match phase and the
 * connection state, and OnDestroy takes the same three subscriptions back. The match-flow actions
 * leave the three roots alone: they check the current game state and then set a new game or
 * connection state, while the subscribed handlers do the redrawing.
 */
#include "game/flow/hud/HUDManager.h"

#include "framework/app/TrackingManager.h"
#include "framework/ui/screens/UIManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LockstepManager.h"
#include "game/common/CameraRig.h"
#include "game/progression/UserData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Haptics.h"

namespace Game {

// The panel is a member, so the host pointer it gets here stays valid for the panel's whole life.
HUDManager::HUDManager() { gameplay.SetHost(this); }

HUDManager* HUDManager::Instance() {
    // A scene without the display's layout still takes its calls.
    canBeInstantiated = true;
    return MonoSingleton::Instance();
}

void HUDManager::Awake() {
    // The display is present from its creation on (Exists), not only once something asked for it.
    if (!Exists()) _instance.Set(this);
    _onGameState = GameManager::onGameStateChanged().Add(
        [this](GAMESTATES state, GAMESTATES_INFO info) { OnGameStateChanged(state, info); });
    _onGameplayState = GameManager::onGameplayStateChanged().Add([this](GAMEPLAY_STATES phase) { OnGameplayStateChanged(phase); });
    _onConnectionState = LockstepManager::onConnectionStateChanged().Add(
        [this](CONNECTION_STATE state, CONNECTION_STATE_INFO info) { OnConnectionStateChanged(state, info); });
    // ShowRoots later shows and hides the roots through their enabled flag, and the fade works
    // through alpha. Neither activates an object, so one saved inactive in the scene would never
    // appear without this step.
    for (Engine::LayoutSurface* root : {gameplayRoot.Get(), connectionRoot.Get(), gameOverRoot.Get()})
        if (root != nullptr) root->gameObject()->SetActive(true);
    if (Engine::UI::FadeGroup* cover = fade.Get()) cover->gameObject()->SetActive(true);
}

// The handlers capture a bare `this` and the events are static, so a handler left behind would
// call into a destroyed display.
void HUDManager::OnDestroy() {
    GameManager::onGameStateChanged().Remove(_onGameState);
    GameManager::onGameplayStateChanged().Remove(_onGameplayState);
    LockstepManager::onConnectionStateChanged().Remove(_onConnectionState);
}

void HUDManager::StartGame() {
    if (GameManager::GameState() != GAMESTATES::MENU) return;
    GameManager::SetGameState(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE);
    Framework::UI::UIManager::Instance()->CloseAll();
}

// Sets the connection state, not the game state; USER_CANCELED tells this apart from a lost
// connection.
void HUDManager::CancelMatchmaking() {
    if (GameManager::GameState() == GAMESTATES::MENU) return;
    LockstepManager::SetConnectionState(CONNECTION_STATE::DISCONNECTING, CONNECTION_STATE_INFO::USER_CANCELED);
}

void HUDManager::LaunchGame() {
    if (LockstepManager* lockstep = LockstepManager::Instance()) lockstep->LaunchGame();
}

// The state check comes before the log call, so a press outside GAME_OVER is neither tracked nor
// acted on.
void HUDManager::ReturnHome() {
    if (GameManager::GameState() != GAMESTATES::GAME_OVER) return;
    Framework::TrackingManager::Instance()->LogEvent("MenuEndOfGameExit", Framework::TrackingManager::Properties{});
    GameManager::SetGameState(GAMESTATES::END_OF_GAME, GAMESTATES_INFO::NONE);
}

void HUDManager::RestartGame() {
    if (GameManager::GameState() != GAMESTATES::GAME_OVER) return;
    Framework::TrackingManager::Instance()->LogEvent("MenuEndOfGameRestart", Framework::TrackingManager::Properties{});
    gameplay.RestartGame();
    // Same target state as ReturnHome; only RESTART_GAME tells listeners that another match is
    // wanted.
    GameManager::SetGameState(GAMESTATES::END_OF_GAME, GAMESTATES_INFO::RESTART_GAME);
}

void HUDManager::OpenPopUp(Engine::GameObject* popUp) {
    if (popUp == nullptr) return;
    // Activated before the trigger is fired, so that "Open" reaches an animator on an active
    // object.
    popUp->SetActive(true);
    if (auto* animator = popUp->GetComponent<Engine::Animator>()) animator->SetTrigger("Open");
}

void HUDManager::ClosePopUp(Engine::GameObject* popUp) {
    if (popUp == nullptr) return;
    if (auto* animator = popUp->GetComponent<Engine::Animator>())
        animator->SetTrigger("Close");
    else
        popUp->SetActive(false);
}

// Adds to the stored amount: with 30 coins, a value of -10 stores 20.
void HUDManager::ChangeCoinsValue(int value) { UserData::SetCoins(UserData::Coins() + value); }

void HUDManager::SetPseudo(const std::string& pseudo) { UserData::SetPseudo(pseudo); }

void HUDManager::Haptic() { Engine::Haptics::Pulse(); }

void HUDManager::ResetAll() { GameManager::ResetAll(); }

void HUDManager::CyclePresets() {
    if (ICameraRig* rig = ICameraRig::current()) rig->CyclePresets();
}

}  // namespace Game
