#pragma once
// The application's entry component: its creation runs the start-up sequence to the end
// within that frame, then the initialisation queue runs one task at a time over the
// following frames. The game derives its own entry component from it.
//
//   Engine::GameObject::Create("Main")->AddComponent<Game::Main>();
//
// Its creation first sends local notifications to the Android plug-in
// (LocalNotificationAdapter_Android::Install).
// The creation records the local time and the screen's resolution. The sequence is sixteen
// steps, each timed under its mark in Profiler(), in this order: "InitialSetups" (push and
// crash start; no engine stack traces on plain messages and warnings; the Java bridge's debug
// output off; the "lastLoadScene" log property of every scene loaded from then on;
// HandleUnhandledException for every exception that escapes a behaviour, routine or task;
// background loading at high priority; 60 frames per second; the on-screen keyboard shows its
// input line), "Tweens" (no recycling, safe mode, errors only; room for 100 tweens and 30
// sequences), "AssetManager" (nine processors, ".csv" served as text by a further text
// processor), "SystemCore.Instantiate" (with the configuration file), "InitializeGameConfig",
// "InitReporter" (the on-screen log viewer: `reporter`, else one found in the scenes, else a
// new one on the entry object, with its message receiver; circles no longer open it and errors
// do not force it open), "InitFinger" (the touch hub "Finger", from the
// template "Actions/Finger" when there is one), "InitUI", "TrustedClock.Instantiate",
// "TrustedClock.UpdateNetworkTimeOffset", "HockeyAppHelper", "UI Config" (the configuration's
// run-time references: the entry object and component, "UI Root", its camera, disabled when
// disableUIRootCamera is set, and "Main Camera"), "InitializeFramework", "InitPatchManager",
// "InitializationQueue" ("LoadMainScene" when a main scene is set, "QRDs", "Saves",
// "GameLogics", "CoreEnd", "FrameworkEnd", then the game's tasks) and "StartOthers" (the queue
// starts at the end of the frame). Services of other libraries are reached through
// StartupHooks. Each task's first frame and time are kept in TaskTimings().
//
// "FrameworkEnd" is OnFrameworkInitialized: launch events, local notifications, push
// messaging, then the event "Framework Initialized" with "duration", the seconds since the
// creation. When the queue ends come the game's own end handlers, then InitializeTracking
// (FillTrackingProperties becomes the tracking manager's user-properties filler, the
// analytics session and attribution start, useTrackingService is copied to the manager), then OnGameStarted (local saving allowed, the
// event "Loading End" with its "duration"). In each frame in which the back key (Escape) goes
// down, BackButtonProcess is called; the destruction ends the analytics session. Main thread
// only.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/ProfilerHelper.h"
#include "framework/app/IAdvertisementAdapter.h"
#include "framework/app/TrackingManager.h"
#include "framework/assets/AssetManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/LogViewer.h"
#include "platform/engine/Screen.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Routine.h"

namespace Framework {

class TaskQueue;

class MainBase : public Engine::Behaviour {
public:
    static constexpr const char* configFileName = "calderZedir.conf";
    static constexpr float patchRefreshDelay = 120;
    static constexpr const char* fingerTemplate = "Actions/Finger";

    // One task of the initialisation queue: the frame it started in and the milliseconds
    // from its start to the moment it finished (0 while it runs).
    struct TaskTiming {
        std::string name;
        int firstFrame = 0;
        double milliseconds = 0;
        bool finished = false;
    };

    // The asset manager's processors, in their order.
    static AssetManagement::AssetManager::Processors Processors();

    // The name of a scene the first task loads additively and makes the active scene; empty:
    // no such task.
    std::string mainScene;
    // The UI camera is disabled at start.
    bool disableUIRootCamera = false;
    // Analytics events also go to the backend's event service; copied to the tracking
    // manager when tracking starts.
    bool useTrackingService = false;
    // The on-screen log viewer; found or made by the "InitReporter" step when not set.
    Engine::Handle<Engine::LogViewer> reporter;

    MainBase() = default;
    ~MainBase() override;

    // Creation: runs PrepareGameLoading and marks the object to survive scene loads.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The UI start-up step: a scene object named "UI Root" is kept across scene loads and
    // nothing else happens; otherwise a copy of the resource template "Utils/Prefabs/UIRoot"
    // is kept across scene loads, named "UI Root", and the window manager is made. A missing
    // template is logged and nothing is made.
    static void InitUI();

    // The initialisation queue (built by the sequence), and whether it has ended.
    TaskQueue* InitializationQueue() const { return _initializationQueue.get(); }
    bool GameStarted() const { return _gameStarted; }
    // The sequence's marks with their times, in their order.
    const ProfilerHelper& Profiler() const { return _profiler; }
    // The queue's tasks in the order they started.
    const std::vector<TaskTiming>& TaskTimings() const { return _taskTimings; }
    // The device's local time at the creation, and seconds since then.
    const Base::DateTime& StartDate() const { return _startDate; }
    // The screen's resolution at the creation.
    const Engine::Resolution& InitialResolution() const { return _initialResolution; }
    double SecondsSinceStart() const;

    // Logs an exception that escaped a behaviour, routine or task, with the sender's text and
    // type name as its intro; without an exception, the intro alone.
    static void HandleUnhandledException(const std::string& sender, const std::string& senderType,
                                         const std::exception_ptr& exception);
    // Shows the on-screen log viewer, or switches its forced error display on; nothing without
    // a viewer. Nothing in the framework calls them.
    static void ToggleReporter();
    static void ForceReporterPop();
    // Installs adsAdapter when the advertisement manager has none.
    void InitAds();
    // The ad network's adapter that InitAds hands over; none in this program.
    std::shared_ptr<IAdvertisementAdapter> adsAdapter;

protected:
    virtual void InitializeGameConfig() {}
    // Appends the game's own tasks (and queue-end handlers) to the queue.
    virtual void FillGameQueue(TaskQueue& queue) { (void)queue; }
    // The back key went down in this frame.
    virtual void BackButtonProcess() {}
    // Adds the game's analytics user properties (to a map the tracking manager has just
    // cleared).
    virtual void FillTrackingProperties(TrackingManager::UserPropertyMap& properties) { (void)properties; }

    void PrepareGameLoading();
    void InitPatchManager();
    void BuildInitializationQueue();

private:
    void InitialSetups();
    void InitReporter();
    void InitFinger();
    void FillRuntimeReferences();
    void WatchTasks(TaskQueue& queue);
    Engine::Routine StartOthers();
    Engine::Routine LoadMainScene();
    void OnFrameworkInitialized();
    void InitializeTracking();
    void OnGameStarted();

    std::unique_ptr<TaskQueue> _initializationQueue;
    bool _gameStarted = false;
    Handler<TrackingManager::UserPropertyMap&> _trackingFiller;
    ProfilerHelper _profiler{"Start-up"};
    Base::DateTime _startDate;
    Engine::Resolution _initialResolution;
    int _unhandledExceptionKey = -1;
    std::vector<TaskTiming> _taskTimings;
    int _sceneLoadedKey = -1;
};

}  // namespace Framework
