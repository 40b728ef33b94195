#pragma once
// The game's entry object, in the scene "Init": the framework's start-up component with the
// game's steps added. It survives later scene loads.
//
// - Creation: Instance = this; the start-up's analytics session hooks go to the analytics
//   manager; the framework's start-up sequence; the sound manager's start
//   (SoundManager::Instantiate without the default engine: the game plays through the clip
//   lists of its scenes), with an audio listener on its camera follower; the screen never
//   sleeps.
// - InitializeGameConfig: MainConfigGame::Init with the configuration record.
// - FillGameQueue: the save pass-phrase complements become the one complement setting; the
//   window file "UI/MainMenu" is loaded at once; with displayLoadingScreen the screen
//   "MainWindow" opens (the UI camera enabled first when disableUIRootCamera is set); the
//   task "GameSystems" is appended; OnLoadingEnd (the A/B tests) becomes the first queue-end
//   handler, before the framework's own.
// - "GameSystems": loads the six window files ("UI/MainMenu", "UI/PopUpChestOpening",
//   "UI/TrophyRoad", "UI/CharactersMenu", "UI/TransitionPanel", "UI/Widgets") and waits, at
//   the end of each frame, until the load reports back or windowFilesTimeout seconds of real
//   time have passed (then an error names the files and the task goes on); closes every
//   screen; loads "UI/DebugCalder" (and opens "AppDebug" with openDebugMenu); starts the
//   user's login; unloads the scene "Init"; sets IsInitialized; and schedules the come-back
//   notifications at every pause from then on.
// - FillTrackingProperties: the player's analytics user properties (see the .cpp).
// - A pause sends "GameDrop" with the game state (the last reason in GAME_OVER) and the
//   battle type.
//
// EnsureFrameworkIsLoaded is how every scene that can be opened first waits for the
// framework. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/TaskQueue.h"
#include "framework/app/LocalNotificationManager.h"
#include "framework/app/startup/MainBase.h"
#include "platform/engine/Routine.h"

namespace Game {

class Main : public Framework::MainBase {
public:
    static constexpr const char* InitSceneName = "Init";
    static constexpr const char* MainMenuFile = "UI/MainMenu";
    static constexpr const char* DebugFile = "UI/DebugCalder";
    static constexpr const char* LoadingScreen = "MainWindow";
    static constexpr const char* DebugScreen = "AppDebug";
    static constexpr const char* NotificationBody = "Escape NOW!";

    // The six window files of "GameSystems", in their load order.
    static std::vector<std::string> WindowFiles();

    // The entry object; null before it exists (and once it is destroyed).
    static inline Main* Instance = nullptr;
    // Set when "GameSystems" has finished.
    static inline bool IsInitialized = false;
    // The flag of the first caller of EnsureFrameworkIsLoaded that found the framework not
    // ready.
    static inline bool cancelMainSceneLoading = false;
    // Set by that first caller, so that "Init" is asked for once.
    static inline bool IsInitializing = false;
    // Puts the run's state above back as before any entry object (its destruction does this).
    static void ResetRunState();
    // How long "GameSystems" waits for the window files, in seconds of real time.
    static inline float windowFilesTimeout = 30;

    // Scene settings.
    bool displayLoadingScreen = false;
    bool openDebugMenu = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Ends at once when the framework is initialised. Otherwise the first caller records its
    // flag and, when there is no entry object, loads the scene "Init" additively; every
    // caller then waits frame by frame until the framework is initialised.
    static Engine::Routine EnsureFrameworkIsLoaded(bool cancelMainSceneLoading);

    // The end of the initialisation queue: the player's A/B tests.
    void OnLoadingEnd();
    // At a pause (pauseStatus true) of an initialised framework: the three come-back
    // notifications, due one day, two days and seven days (each plus 10 s) from now.
    void UpdateLocalNotifications(bool pauseStatus);

protected:
    void InitializeGameConfig() override;
    void FillGameQueue(Framework::TaskQueue& queue) override;
    void FillTrackingProperties(Framework::TrackingManager::UserPropertyMap& properties) override;

    // How "GameSystems" loads its window files: the UI manager's LoadQRWs.
    virtual void LoadWindowFiles(std::vector<std::string> files, std::function<void()> onFinished);
    // How "GameSystems" starts the user's login: the user object is made and its login
    // started (it goes on by itself).
    virtual void StartLogin();

private:
    Engine::Routine OnFrameworkInitialized();
    void EnableUICamera() const;

    Framework::Handler<Framework::LocalNotificationManager&> _onScheduling;
    Framework::Handler<Framework::LocalNotificationManager&> _onUnscheduling;
};

}  // namespace Game
