#pragma once
// The application's entry component: its creation runs the start-up sequence to the end
// within that frame, then the initialisation queue runs one task at a time over the
// following frames. The game derives its own entry component from it.
//
//   Engine::GameObject::Create("Main")->AddComponent<Game::Main>();
//
// The sequence, in this order: the asset manager with its nine processors (".csv" served as
// text by a further text processor), the system core with the configuration file,
// InitializeGameConfig, the framework's start, the patch manager, and the initialisation
// queue ("LoadMainScene" when a main scene is set, "QRDs", "Saves", "GameLogics", "CoreEnd",
// then the game's tasks), started at the end of the frame. When the queue ends, after the
// game's own end handlers, local saving is allowed. Main thread only.

#include <functional>
#include <memory>
#include <string>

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

    // The name of a scene the first task loads; empty: no such task.
    std::string mainScene;

    MainBase() = default;
    ~MainBase() override;

    // Creation: runs PrepareGameLoading and marks the object to survive scene loads.
    void Awake() override;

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

    void PrepareGameLoading();
    void InitPatchManager();
    void BuildInitializationQueue();

private:
    Engine::Routine StartOthers();
    Engine::Routine LoadMainScene();

    std::unique_ptr<TaskQueue> _initializationQueue;
    bool _gameStarted = false;
};

}  // namespace Framework
