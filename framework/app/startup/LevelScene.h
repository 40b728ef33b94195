#pragma once
// A scene that loads its assets before it starts. When the component is created, its class's
// registered methods marked with AssetLoadCallbackAttribute become the callbacks of the
// storage's batches of their priorities (a later method of one priority replaces an earlier
// one); such a method takes one LoadAssetResult, and one that does not is a programming
// error ("Failed to cast <method> to <callback type>"). The class must be registered before
// the component is added, so that the registry knows its methods.
//
// Initialize subscribes to the storage's end of loading and starts the load; the scene starts
// when that end and InitializeFinished have both arrived.

#include "framework/app/startup/BaseScene.h"
#include "framework/app/startup/SceneStorage.h"

namespace Framework::SceneManagement {

class LevelScene : public BaseScene {
public:
    void Initialize(Any data, Action onSceneReady) override;
    // Unsubscribes from the storage, then the base's step (OnAssetsLoaded is not called).
    void AssetsLoadingFinished() override;

    SceneStorage& Storage() { return _storage; }

    static void Reflect(TypeBuilder<LevelScene>& t);

protected:
    void Awake() override;

private:
    SceneStorage _storage;
    Handler<> _loadedHandler;
};

}  // namespace Framework::SceneManagement
