#pragma once
// The base of a game's scene classes: a fixed lifecycle around two reports. Whoever opens the
// scene calls Initialize (data and a ready callback); the scene reports the end of its own
// set-up with InitializeFinished, and the end of its asset loading with
// AssetsLoadingFinished. When both have arrived, in either order, the scene starts: the game
// state becomes Playing, background loading goes to low priority, the texture upload slice to
// 2 ms, and OnStart runs. Enter re-enters a scene that is already loaded. Main thread only.

#include <string>

#include "core/Action.h"
#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Framework::SceneManagement {

class BaseScene : public Engine::Behaviour {
public:
    Any Data;

    // Stores both, then OnInit.
    virtual void Initialize(Any data, Action onSceneReady);
    virtual void PrepareCaptureScreen() {}
    // Whether the scene let itself be left for the next one; false here.
    virtual bool Exit(const std::string& nextSceneName) { return (void)nextSceneName, false; }
    // The assets are loaded: the start test.
    virtual void AssetsLoadingFinished();

    // The scene's own set-up is done: the start test.
    void InitializeFinished();
    // Entering the scene again: game state Playing, upload slice 2 ms, the data stored,
    // OnEnter, then the ready callback once when given.
    void Enter(Any data, Action onSceneReady);
    void Stop() { OnStop(); }
    // Waits for the end of the frame, then calls the ready callback once when there is one.
    Engine::Routine DelayedCallback();

    const std::string& Name() const { return _name; }
    // The framework names the scene.
    void SetName(std::string name) { _name = std::move(name); }
    bool waitInitialization() const { return _waitInitialization; }
    bool waitDataLoaded() const { return _waitDataLoaded; }

    static void Reflect(TypeBuilder<BaseScene>& t);

protected:
    virtual void OnInit() {}
    virtual void OnAssetsLoaded() {}
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnEnter() {}

    Action _onSceneReady;
    bool _waitInitialization = true;
    bool _waitDataLoaded = true;

private:
    void TryStart();
    // Calls the ready callback once and forgets it.
    void CallReady();

    std::string _name;
};

}  // namespace Framework::SceneManagement
