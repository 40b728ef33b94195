#pragma once
// The client's game flow: one per running game, a scene object of the game's first scene
// reached as a scene singleton. It owns the game state, the phase inside the gameplay state
// and their two static change events, which the rest of the client listens to.
//
// SetGameState (state, info): nothing when the state is the current one; else the state's
// entry action runs (while the previous state is still current), then the state and info are
// stored, "Game State changed to <state>" is logged at trace level under "GAME MANAGER", and
// onGameStateChanged is raised with (state, info). Entry actions:
// - MENU: in the first-time flow, with the switch startGameImmediately, or with restartGame
//   set: MATCHMAKING is set after 0.02 s with restartGame, else after the timers'
//   firstGameDelay + splashFadeInTime; restartGame is cleared.
// - MATCHMAKING: the event "MatchmakingStarted" with "Quality" (the quality level's name),
//   and a fresh match record UserData::EOGinfo.
// - INTRO / GAMEPLAY: the exit panel moves to its tutorial / match height; GAMEPLAY also
//   sets the phase COLLECT and lastLogSent = 0.
// - GAME_OVER: one more game in the profile.
// - END_OF_GAME: RESTART_GAME sets restartGame; the level scene (build index 2) is unloaded
//   after the timers' safeSwitchTime.
// SetGameplayState stores, logs and raises every time, also for the current phase.
//
// Start-up (a routine begun at creation): LOADING_SCREEN; a splash screen of the scene takes
// its durations from the timing table; the wait for the framework
// (Main::EnsureFrameworkIsLoaded); START; then, unless the active scene's name holds "Level"
// or is "Gym" or "_test", the level scene is loaded additively. When the level scene is
// unloaded it is loaded again (after a garbage collection), so every match starts on a clean
// level. While the profile exists, every frame adds its duration to UserData::PlayTime.
//
// The end of the match (GameManagerGameOver.cpp): a game-over event is the local player's
// when its actor, in the default runner's predicted frame, belongs to a local player; the
// others are ignored. A defeated inmate may first be offered a second life as a cop (the
// revive panel then ends the game or the match goes on); a win plays the cops' panel or the
// escape, a time-out the helicopter leaving, a death ends the game at once. Entering
// GAME_OVER writes the results into the profile (GameManagerResults.cpp) and reports
// "BattleEnded". The match clock and the in-match logs: GameManagerClock.cpp.
// Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "game/flow/GameStates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "game/progression/EndOfGameInfo.h"
#include "sim/state/EntityFields.h"
#include "sim/state/Events.h"
#include "sim/state/HitEffectParams.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

class GameManager : public Framework::MonoSingleton<GameManager> {
public:
    static constexpr const char* LogId = "GAME MANAGER";
    static constexpr int LevelBuildIndex = 2;
    static constexpr float RestartDelay = 0.02f;
    // How often the escape of the money mode looks whether the match has ended (seconds).
    static constexpr float EscapeCheckInterval = 0.1f;
    // From this many seconds left the in-match panel counts the match's last seconds, and
    // shows, once a match, this banner for so long.
    static constexpr std::int32_t LastSecondsShown = 29;
    static constexpr const char* LastSecondsBanner = "Less than 30 seconds left, hurry up!";
    static constexpr float LastSecondsBannerSeconds = 7;
    // Small tokens of a won match, and per kill and per league gained (lost: taken back).
    static constexpr std::int32_t VictoryTokens = 20;
    static constexpr std::int32_t TokensPerFrag = 2;
    static constexpr std::int32_t TokensPerLeague = 2;

    using OnGameStateChangedHandler = Framework::Handler<GAMESTATES, GAMESTATES_INFO>;
    using OnGameplayStateChangeHandler = Framework::Handler<GAMEPLAY_STATES>;

    GAMESTATES gameState = GAMESTATES::NONE;
    // The info of the last game-state change.
    static inline GAMESTATES_INFO lastGameStateInfoForLogging = GAMESTATES_INFO::NONE;
    GAMEPLAY_STATES gameplayState = GAMEPLAY_STATES::NONE;
    // Scene settings read by the engine-physics match world.
    Engine::LayerMask hitTestMask;
    Engine::LayerMask hitboxesMask;
    Engine::LayerMask obstaclesMask;
    Engine::LayerMask hittablesMask;
    // The object under whose transform that world makes its projectiles.
    Engine::Handle<Engine::GameObject> projectilePool;
    // Set when the end-of-game screen asks for a restart; consumed by the next MENU.
    bool restartGame = false;
    // The in-match logs: their period and first moments (seconds), and the match time of
    // the last one.
    float timeBetweenIngameLogs = 30;
    static inline float lastLogSent = 0;
    std::vector<float> otherNeededLogs{1, 5, 15};
    // The local player's game-over information.
    Match::GameOverInformation gameOverInfo;

    static Framework::EventAccess<GAMESTATES, GAMESTATES_INFO> onGameStateChanged() {
        return {GameStateChangedList(), Framework::EventAccess<GAMESTATES, GAMESTATES_INFO>::Adding::Combine};
    }
    static Framework::EventAccess<GAMEPLAY_STATES> onGameplayStateChanged() {
        return {GameplayStateChangedList(), Framework::EventAccess<GAMEPLAY_STATES>::Adding::Combine};
    }

    // The singleton's states; NONE without a game manager.
    static GAMESTATES GameState();
    static GAMEPLAY_STATES GameplayState();
    // On the singleton; nothing without one.
    static void SetGameState(GAMESTATES state, GAMESTATES_INFO info);
    static void SetGameplayState(GAMEPLAY_STATES state);
    void SetGameOver(GAMESTATES_INFO info) { SetGameState(GAMESTATES::GAME_OVER, info); }

    // The key with the largest score above 0 (the first of equal ones in the map's order);
    // "" when no score is above 0.
    static std::string FindBestWeapon(const EndOfGameInfo::WeaponScores& scores);
    // The results of the match in the record and the profile, then "BattleEnded"; run on
    // entering GAME_OVER, once the game is counted.
    void UpdateEOGInfos(GAMESTATES_INFO info);
    // "BattleEnded" of the record; league is the league after the match.
    void SendEOGEvent(GAMESTATES_INFO info, std::int32_t league);
    // "InGameLogs" at that match time (seconds).
    void FTUELogDuringGame(float timeSpent);
    // The cops' panel, then COP_VICTORY after the length of its clip.
    void ShowCopsVictory();
    // The local inmate escaped: the escape's end sequence, then VICTORY.
    Engine::Routine AnimVictory();
    // The helicopter left: its panel and camera, then the info.
    Engine::Routine ShowGameOverChopperLeft(Match::ACTOR_TYPE actorType, GAMESTATES_INFO info);

    // The actor's nickname: its non-zero characters in order (a zero is skipped, not an end).
    static std::string GetActorNicknameAsString(const Match::ActorFields& actor);
    // The main player of the engine-physics world dies (a debug reset); nothing without one.
    static void ResetAll();
    // A routine on this object: unloads toUnload (when unload is set) and waits for it,
    // loads the scene toLoad additively and waits for it, then waits for the end of the frame.
    void UnloadAndLoad(bool unload, Engine::Scene toUnload, std::string toLoad);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The editor's view: the two states read-only.
    static void Reflect(Framework::TypeBuilder<GameManager>& t);

private:
    static Framework::HandlerList<GAMESTATES, GAMESTATES_INFO>& GameStateChangedList();
    static Framework::HandlerList<GAMEPLAY_STATES>& GameplayStateChangedList();

    void RunEntryAction(GAMESTATES state, GAMESTATES_INFO info);
    Engine::Routine StartUp();
    Engine::Routine UnloadAndLoadRoutine(bool unload, Engine::Scene toUnload, std::string toLoad);
    void OnSceneUnloaded(const Engine::Scene& scene);
    // The end of the match and the match clock, as the simulation reports them.
    void OnGameOver(const Match::EventOnGameOver& event);
    void OnTimerChanged(const Match::EventOnTimerChanged& event);
    // The local player's game over, its actor of that type.
    void OnLocalGameOver(Match::ACTOR_TYPE actorType);
    // Whether the local player, of that type, is offered a life as a cop.
    bool OffersRevive(Match::ACTOR_TYPE actorType) const;

    // The simulation's least match time left for the revive offer (seconds), read with the
    // game over.
    float _reviveLimitSeconds = 0;
    std::int64_t _gameOverSubscription = 0;
    std::int64_t _timerSubscription = 0;
    int _sceneUnloadedKey = 0;
    // The properties of the last analytics event, written over in place by the next one so
    // that a log during the match builds them without allocating (GameManagerAnalytics.cpp).
    std::vector<std::pair<std::string, std::string>> _eventProperties;
};

}  // namespace Game
