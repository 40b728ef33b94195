#pragma once
// The application's entry component: its creation runs the start-up sequence to the end
// within that frame, then the initialisation queue runs one task at a time over the
// following frames. The game derives its own entry component from it.
//
//   Engine::GameObject::Create("Main")->AddComponent<Game::Main>();
//
// The sequence, in this order: the asset manager with its nine processors (".csv" served as
// text by a further text processor), the system core with the configuration file,
// InitializeGameConfig, the configuration's run-time references (the entry object and the UI
// camera, disabled when disableUIRootCamera is set), the framework's start, the patch
// manager, and the initialisation queue ("LoadMainScene" when a main scene is set, "QRDs",
// "Saves", "GameLogics", "CoreEnd", "FrameworkEnd", then the game's tasks), started at the end
// of the frame. When the queue ends come the game's own end handlers, then the tracking start
// (FillTrackingProperties becomes the tracking manager's user-properties filler), then the
// game-started step (local saving allowed). In each frame in which the back key (Escape)
// goes down, BackButtonProcess is called. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "core/HandlerList.h"
#include "framework/app/TrackingManager.h"
#include "framework/assets/AssetManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Framework {

class TaskQueue;

class MainBase : public Engine::Behaviour {
public:
    static constexpr const char* configFileName = "calderZedir.conf";
    static constexpr float patchRefreshDelay = 120;

    // The asset manager's processors, in their order.
    static AssetManagement::AssetManager::Processors Processors();

    // The name of a scene the first task loads additively and makes the active scene; empty:
    // no such task.
    std::string mainScene;
    // The UI camera is disabled at start.
    bool disableUIRootCamera = false;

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
    void FillRuntimeReferences();
    Engine::Routine StartOthers();
    Engine::Routine LoadMainScene();
    void InitializeTracking();
    void OnGameStarted();

    std::unique_ptr<TaskQueue> _initializationQueue;
    bool _gameStarted = false;
    Handler<TrackingManager::UserPropertyMap&> _trackingFiller;
};

}  // namespace Framework
