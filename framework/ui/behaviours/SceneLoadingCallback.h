#pragma once
// Tells its element's script the name of every scene loaded while it lives: the script
// function "OnSceneLoaded" (scene name).

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::UI {

class SceneLoadingCallback : public QuorWin::QRWAbstractBehaviour {
public:
    SceneLoadingCallback();
    ~SceneLoadingCallback() override;
    SceneLoadingCallback(const SceneLoadingCallback&) = delete;
    SceneLoadingCallback& operator=(const SceneLoadingCallback&) = delete;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SceneLoadingCallback>(); }
    static void Reflect(TypeBuilder<SceneLoadingCallback>& t);

private:
    void OnSceneLoaded(const std::string& sceneName);
    int _sceneLoadedKey = 0;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::SceneLoadingCallback)
