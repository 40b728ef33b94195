/*
 * Carries the client from start-up through matchmaking and the match to its end, and back to a
 * freshly loaded level. State changes go through static setters that find the manager by
 * Instance(), and an entry action may schedule the next change or a scene unload. A restart
 * travels in restartGame from END_OF_GAME to the next MENU, while the unloaded level comes back
 * through OnSceneUnloaded.
 */
#include "game/flow/GameManager.h"

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/app/TrackingManager.h"
#include "framework/diagnostics/profiling/FramerateMonitor.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/script/ScriptUtils.h"
#include "framework/util/EngineHelper.h"
#include "game/flow/Main.h"
#include "game/flow/SplashScreen.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/ExitPanel.h"
#include "game/common/MainPlayer.h"
#include "game/common/Options.h"
#include "game/progression/UserData.h"
#include "platform/base/Utf16.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game {

namespace {

// The name of the quality level in force; empty without a quality manager.
std::string QualityName() {
    const Framework::Diagnostics::QualitySettingsManager* quality = Framework::Diagnostics::QualitySettingsManager::Instance();
    return quality != nullptr ? quality->currentQualityName : std::string();
}

}  // namespace

Framework::HandlerList<GAMESTATES, GAMESTATES_INFO>& GameManager::GameStateChangedList() {
    // Built at the first call, so listeners can subscribe before a manager exists and stay
    // subscribed after one is destroyed. The gameplay list works the same way.
    static Framework::HandlerList<GAMESTATES, GAMESTATES_INFO> list;
    return list;
}

Framework::HandlerList<GAMEPLAY_STATES>& GameManager::GameplayStateChangedList() {
    static Framework::HandlerList<GAMEPLAY_STATES> list;
    return list;
}

GAMESTATES GameManager::GameState() {
    const GameManager* manager = Instance();
    return manager != nullptr ? manager->gameState : GAMESTATES::NONE;
}

GAMEPLAY_STATES GameManager::GameplayState() {
    const GameManager* manager = Instance();
    return manager != nullptr ? manager->gameplayState : GAMEPLAY_STATES::NONE;
}

void GameManager::SetGameState(GAMESTATES state, GAMESTATES_INFO info) {
    GameManager* manager = Instance();
    // The info is not compared, so a second GAME_OVER with another info is dropped. That keeps one
    // match from being counted twice.
    if (manager == nullptr || state == manager->gameState) return;
    // Code called from an entry action still reads the old state through GameState(). Entering
    // GAMEPLAY, for instance, raises the COLLECT phase before GAMEPLAY itself is current.
    manager->RunEntryAction(state, info);
    lastGameStateInfoForLogging = info;
    manager->gameState = state;
    Framework::Log::TraceCategory(LogId, "Game State changed to {0}", ToString(state));
    GameStateChangedList().Raise(state, info);
}

void GameManager::SetGameplayState(GAMEPLAY_STATES state) {
    GameManager* manager = Instance();
    if (manager == nullptr) return;
    if (state == GAMEPLAY_STATES::CHOPPER_CALLED)
        if (IExitPanel* panel = IExitPanel::current()) panel->Show();
    manager->gameplayState = state;
    Framework::Log::TraceCategory(LogId, "Gameplay State changed to {0}", ToString(state));
    GameplayStateChangedList().Raise(state);
}

void GameManager::RunEntryAction(GAMESTATES state, GAMESTATES_INFO info) {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    switch (state) {
        case GAMESTATES::MENU:
            if (UserData::isFTUE() || Options::Instance()->startGameImmediately || restartGame) {
                // A restart takes precedence, even in the first-time flow. Otherwise a first-game
                // delay of 2 and a fade of 0.5 would give 2.5 s; without a timing table the delay
                // is 0.
                const float delay = restartGame ? RestartDelay
                                    : timers != nullptr ? timers->firstGameDelay + timers->splashFadeInTime
                                                        : 0.0f;
                // The callback captures nothing and looks the manager up when it runs, so it does
                // nothing if the manager is gone by then.
                QuorScript::ScriptUtils::CallDelayed(
                    delay, [] { SetGameState(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE); });
                // Cleared after the delay is chosen, since that choice still reads it.
                restartGame = false;
            }
            break;
        case GAMESTATES::MATCHMAKING:
            Framework::TrackingManager::Instance()->LogEvent("MatchmakingStarted", {"Quality", QualityName()});
            UserData::EOGinfo = EndOfGameInfo{};
            // The match clock starts full: until the new match's first clock event, the time
            // left must not be the last match's (or none), which reads as its last minute.
            if (TimersDataAsset* clock = TimersDataAsset::Instance()) clock->currentGameTimer = clock->gameDuration;
            break;
        case GAMESTATES::INTRO:
            if (IExitPanel* panel = IExitPanel::current()) panel->MoveToTutorialHeight();
            break;
        case GAMESTATES::GAMEPLAY:
            if (IExitPanel* panel = IExitPanel::current()) panel->MoveToMatchHeight();
            SetGameplayState(GAMEPLAY_STATES::COLLECT);
            // The value is static and would otherwise keep a match time from the previous match.
            lastLogSent = 0;
            break;
        case GAMESTATES::GAME_OVER:
            UserData::SetNumberOfGames(UserData::NumberOfGames() + 1);
            UpdateEOGInfos(info);
            break;
        case GAMESTATES::END_OF_GAME:
            if (info == GAMESTATES_INFO::RESTART_GAME) restartGame = true;
            // This unload also brings the next level: once it completes, OnSceneUnloaded loads the
            // scene again.
            QuorScript::ScriptUtils::CallDelayed(timers != nullptr ? timers->safeSwitchTime() : 0.0f,
                                                            [] { Engine::SceneManager::UnloadSceneAsync(LevelBuildIndex); });
            break;
        default:
            break;
    }
}

std::string GameManager::GetActorNicknameAsString(const Match::ActorFields& actor) {
    // The units are collected first and converted together, because a character outside the basic
    // plane takes two UTF-16 units that must stay a pair. The units A, 0, B give AB.
    std::u16string units;
    for (const char16_t unit : actor.nickname)
        if (unit != 0) units.push_back(unit);
    return Base::Utf16::ToUtf8(units);
}

void GameManager::ResetAll() {
    if (IActor* player = MainPlayer::Get()) player->Die(nullptr, "");
}

void GameManager::UnloadAndLoad(bool unload, Engine::Scene toUnload, std::string toLoad) {
    StartCoroutine(UnloadAndLoadRoutine(unload, std::move(toUnload), std::move(toLoad)));
}

// The scene and the name are taken by value, so the coroutine owns them across its waits, when the
// caller's arguments may be gone.
Engine::Routine GameManager::UnloadAndLoadRoutine(bool unload, Engine::Scene toUnload, std::string toLoad) {
    if (unload) {
        const Engine::AsyncOperation unloading = Engine::SceneManager::UnloadSceneAsync(toUnload);
        co_await unloading;
    }
    const Engine::AsyncOperation loading = Engine::SceneManager::LoadSceneAsync(toLoad);
    co_await loading;
    co_await Engine::EndOfFrame{};
}

void GameManager::Awake() {
    // Comes first because the start-up routine and the hooks below reach the manager through
    // Instance().
    _instance.Set(this);
    TimersDataAsset::useFastTimers = Options::Instance()->simulationCheats.useFastTimers;
    // These two hooks hold no pointer to the manager but ask for it on each call, so they can
    // outlive it: the first then reports NONE and the second does nothing.
    Framework::Diagnostics::FramerateMonitor::gameState = [] { return static_cast<std::int32_t>(GameState()); };
    Framework::Diagnostics::FramerateMonitor::gameOver = [] {
        if (GameManager* manager = Instance()) manager->SetGameOver(GAMESTATES_INFO::DIED);
    };
    // The next three callbacks capture this, so their keys are kept and OnDestroy must remove them
    // before the object goes away.
    _gameOverSubscription = Match::EventOnGameOver::OnRaised.Add([this](Match::EventOnGameOver& e) { OnGameOver(e); });
    _timerSubscription = Match::EventOnTimerChanged::OnRaised.Add([this](Match::EventOnTimerChanged& e) { OnTimerChanged(e); });
    _sceneUnloadedKey = Engine::SceneManager::AddSceneUnloaded([this](const Engine::Scene& scene) { OnSceneUnloaded(scene); });
    StartCoroutine(StartUp());
}

void GameManager::OnDestroy() {
    Match::EventOnGameOver::OnRaised.Remove(_gameOverSubscription);
    Match::EventOnTimerChanged::OnRaised.Remove(_timerSubscription);
    Engine::SceneManager::RemoveSceneUnloaded(_sceneUnloadedKey);
}

Engine::Routine GameManager::StartUp() {
    SetGameState(GAMESTATES::LOADING_SCREEN, GAMESTATES_INFO::NONE);
    SplashScreen* splash = Engine::FindObjectOfType<SplashScreen>();
    // The table is fetched just when a splash screen was found, so the one test below covers both
    // pointers.
    const TimersDataAsset* timers = splash != nullptr ? TimersDataAsset::Instance() : nullptr;
    if (timers != nullptr) {
        splash->fadeInTime = timers->splashFadeInTime;
        splash->displayTime = timers->splashDisplayTime;
        splash->fadeOutTime = timers->splashFadeOutTime;
    }
    co_await Main::EnsureFrameworkIsLoaded(true);
    SetGameState(GAMESTATES::START, GAMESTATES_INFO::NONE);
    const std::string active = Engine::SceneManager::GetActiveScene().name();
    // A name such as Level_01 means a level is already open, and loading would add a second one.
    if (active.find("Level") != std::string::npos) co_return;
    if (active != "Gym" && active != "_test") Engine::SceneManager::LoadSceneAsync(LevelBuildIndex);
}

void GameManager::OnSceneUnloaded(const Engine::Scene& scene) {
    // The handler hears of other scenes too; without this test, unloading one through
    // UnloadAndLoad would load another level.
    if (scene.buildIndex() != LevelBuildIndex) return;
    Framework::EngineHelper::GC();
    Engine::SceneManager::LoadSceneAsync(LevelBuildIndex);
}

void GameManager::Update() {
    if (UserData::Instance()) UserData::SetPlayTime(UserData::PlayTime() + Engine::Time::deltaTime());
}

void GameManager::Reflect(Framework::TypeBuilder<GameManager>& t) {
    using Framework::Diagnostics::ReadOnlyAttribute;
    t.Name("Game", "GameManager")
        .Field("gameState", &GameManager::gameState)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("gameplayState", &GameManager::gameplayState)
        .Attribute(ReadOnlyAttribute::Make());
}

}  // namespace Game
