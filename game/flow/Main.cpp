/*
 * Adds the game's steps to the framework's start-up and tells waiting scenes when it is done.
 * Awake runs the base sequence, FillGameQueue puts the "GameSystems" task in its queue, and that
 * task's coroutine, OnFrameworkInitialized, ends by setting IsInitialized, the flag that
 * EnsureFrameworkIsLoaded polls. This run state is static, so scenes can wait before an entry
 * object exists, and it is cleared when the object is destroyed. A pause is reported to tracking
 * directly, while the notifications go through handlers that exist only once the task has run.
 */
#include "game/flow/Main.h"

#include <cmath>
#include <memory>

#include "core/CoroutineTask.h"
#include "core/Log.h"
#include "core/TaskQueue.h"
#include "framework/app/SoundManager.h"
#include "framework/app/SystemCore.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/ads/AdvertisementManager.h"
#include "framework/app/tracking/AnalyticsManager.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/user/QRUser.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainConfigGame.h"
#include "game/progression/UserData.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/engine/audio/AudioListener.h"

namespace Game {

using Framework::SystemCore;
using Framework::UI::UIManager;

namespace {

constexpr const char* LogId = "Main";

// The come-back notifications: id, title and fire delay in seconds.
struct ComeBack {
    const char* id;
    const char* title;
    double delay;
};
// Each delay is whole days plus 10 s: 86400 + 10 = 86410, 2 * 86400 + 10 = 172810 and 7 * 86400 +
// 10 = 604810.
constexpr ComeBack comeBacks[] = {
    {"comeBack24", "You're not guilty!", 86410},
    {"comeBack48", "A RIOT is happening!!", 172810},
    {"comeBack7d", "Time to ESCAPE!!", 604810},
};

// The sound system as the game plays it: through the clip lists of its scenes' engine, no
// engine of the sound records. The camera follower carries the game's ears, so that sounds
// are heard from the main camera whatever its preset.
void StartGameSound() {
    Framework::SoundManager::Instantiate(0, {}, {});
    if (Engine::Transform* follower = Framework::SoundManager::mainCameraFollower())
        follower->gameObject()->AddComponent<Engine::AudioListener>();
}

}  // namespace

std::vector<std::string> Main::WindowFiles() {
    return {"UI/MainMenu", "UI/PopUpChestOpening", "UI/TrophyRoad", "UI/CharactersMenu", "UI/TransitionPanel", "UI/Widgets"};
}

void Main::Awake() {
    // Set before the base sequence runs, so that an EnsureFrameworkIsLoaded call from then on
    // finds an entry object and does not load "Init" a second time.
    Instance = this;
    // The tracking start and end reach the analytics manager.
    Framework::AnalyticsManager::InstallStartupHooks();
    // The advertisement manager is one of the game logics, and InitAds reaches it.
    Framework::AdvertisementManager::RegisterModule();
    MainBase::Awake();
    StartGameSound();
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
}

void Main::OnDestroy() {
    MainBase::OnDestroy();
    // Exists is asked first, so the manager is not fetched when it is already gone at shutdown.
    // The handlers capture this object and must be removed before it dies, or a later pause would
    // call into freed memory.
    if (Framework::LocalNotificationManager::Exists()) {
        Framework::LocalNotificationManager* notifications = Framework::LocalNotificationManager::Instance();
        notifications->onSchedulingRegister().Remove(_onScheduling);
        notifications->onSchedulingUnregister().Remove(_onUnscheduling);
    }
    // The run of the entry object is over: a new one starts from the beginning.
    if (Instance == this) ResetRunState();
}

void Main::ResetRunState() {
    Instance = nullptr;
    IsInitialized = false;
    IsInitializing = false;
    cancelMainSceneLoading = false;
}

void Main::InitializeGameConfig() { MainConfigGame::Init(SystemCore::config()); }

void Main::EnableUICamera() const {
    if (!disableUIRootCamera) return;
    if (Engine::Camera* camera = SystemCore::config().UICamera.Get()) camera->SetEnabled(true);
}

void Main::FillGameQueue(Framework::TaskQueue& queue) {
    // The assignment replaces the whole list, so entries the record held before no longer count.
    SystemCore::config().SavePassPhraseComplements = {MainConfigGame::savePassPhraseComplement};
    UIManager::Instance()->LoadQRW(MainMenuFile);
    if (displayLoadingScreen) {
        EnableUICamera();
        UIManager::Instance()->OpenScreen(LoadingScreen);
    }
    // The routine is created only when the task calls the lambda, which holds a bare this: the
    // entry object has to outlive the queue.
    queue.Enqueue(std::make_shared<Framework::CoroutineTask>("GameSystems", [this] { return OnFrameworkInitialized(); }));
    queue.onQueueEnd().Add([this] { OnLoadingEnd(); });
}

void Main::LoadWindowFiles(std::vector<std::string> files, std::function<void()> onFinished) {
    UIManager::Instance()->LoadQRWs(files, std::move(onFinished));
}

void Main::StartLogin() { Framework::User::QRUser::Instantiate()->Login(); }

Engine::Routine Main::OnFrameworkInitialized() {
    // Shared with the load's callback, which may come after the wait gave up.
    auto isFinished = std::make_shared<bool>(false);
    LoadWindowFiles(WindowFiles(), [isFinished] { *isFinished = true; });
    // Real time, so a changed time scale does not stretch the wait: starting at 12 s with the
    // default of 30, the wait gives up at the first frame end at or after 42 s.
    const float deadline = Engine::Time::realtimeSinceStartup() + windowFilesTimeout;
    while (!*isFinished) {
        // Giving up leaves the loop but not the routine, so IsInitialized is still set further
        // down and the scenes waiting on it are not stuck.
        if (Engine::Time::realtimeSinceStartup() >= deadline) {
            std::string files;
            for (const std::string& file : WindowFiles()) files += (files.empty() ? "" : ", ") + file;
            Framework::Log::ErrorCategory(LogId, "The window files {0} did not load within {1} s; the start goes on without them", files,
                               windowFilesTimeout);
            break;
        }
        co_await Engine::EndOfFrame{};
    }
    // Closes the loading screen as well, so it has to come after the wait; the debug screen opens
    // later, or it would be closed here too.
    UIManager::Instance()->CloseAll();
    UIManager::Instance()->LoadQRW(DebugFile);
    if (openDebugMenu) {
        EnableUICamera();
        UIManager::Instance()->OpenScreen(DebugScreen);
    }
    StartLogin();
    // The unload is not awaited: IsInitialized can be true while the scene "Init" is still going
    // away.
    Engine::SceneManager::UnloadSceneAsync(InitSceneName);
    // Releases the waiters of EnsureFrameworkIsLoaded at their next frame. The login has only been
    // started by then, so this flag does not mean that the user is logged in.
    IsInitialized = true;
    Framework::LocalNotificationManager* notifications = Framework::LocalNotificationManager::Initialize();
    _onScheduling = notifications->onSchedulingRegister().Add(
        [this](Framework::LocalNotificationManager&) { UpdateLocalNotifications(true); });
    _onUnscheduling = notifications->onSchedulingUnregister().Add(
        [this](Framework::LocalNotificationManager&) { UpdateLocalNotifications(false); });
}

Engine::Routine Main::EnsureFrameworkIsLoaded(bool cancelMainSceneLoading) {
    if (IsInitialized) co_return;
    if (!IsInitializing) {
        // The parameter hides the static member of the same name, hence the qualified name. Later
        // callers never get here: if the first passes true and the second false, the flag stays
        // true.
        Main::cancelMainSceneLoading = cancelMainSceneLoading;
        if (Instance == nullptr) Engine::SceneManager::LoadSceneAsync(InitSceneName);
        // There is no co_await between the test of this flag and its setting, so two callers on
        // the main thread cannot both pass the test.
        IsInitializing = true;
    }
    while (!IsInitialized) co_await Engine::NextFrame{};
}

void Main::OnLoadingEnd() {
    if (std::shared_ptr<UserData> profile = UserData::Instance()) profile->StartAllABTest();
}

void Main::UpdateLocalNotifications(bool pauseStatus) {
    SystemCore* core = SystemCore::Instance();
    // The unregister handler passes false and ends here, as does a pause before the framework is
    // ready.
    if (core == nullptr || !core->isInitialized || !pauseStatus) return;
    Framework::LocalNotificationManager* notifications = Framework::LocalNotificationManager::Instance();
    for (const ComeBack& c : comeBacks) notifications->Send(c.id, c.title, NotificationBody)->SetFireDelayFromNow(c.delay);
}

void Main::OnApplicationPause(bool paused) {
    if (!paused) return;
    const GAMESTATES state = GameManager::GameState();
    // In GAME_OVER the state alone would not tell how the game ended, so the recorded last state
    // information is sent in its place.
    const std::string stateName =
        state == GAMESTATES::GAME_OVER ? ToString(GameManager::lastGameStateInfoForLogging) : ToString(state);
    // The battle type depends on the tutorial flag alone, not on the game state.
    Framework::TrackingManager::Instance()->LogEvent("GameDrop", {"State", stateName},
                                                     {"BattleType", UserData::isFTUE() ? "tutorial" : "online"});
}

}  // namespace Game
