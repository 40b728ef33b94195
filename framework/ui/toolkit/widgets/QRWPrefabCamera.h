#pragma once
// The component on the camera of an object view inside a window (the camera that draws one
// 3D object into an element's picture). Code that looks for the camera drawing the scene
// leaves cameras carrying it out.
//
// Around each render of that camera it swaps the scene's ambient light: before the render
// the current ambient sky colour is kept as the base settings and the scene settings'
// colour is applied; after it the base colour is applied again, so the object is lit only
// by its own lights. The scene settings are (0, 0, 0, 0) until the component has started
// (its first frame), opaque black from then on.

#include <memory>

#include "framework/ui/toolkit/widgets/AmbientSetting.h"
#include "platform/engine/Behaviour.h"

namespace Framework::QuorWin {

class QRWPrefabCamera : public Engine::Behaviour {
public:
    const AmbientSetting& SceneSettings() const { return sceneSettings; }
    const AmbientSetting& BaseSettings() const { return baseSettings; }

    // The scene settings' colour, the base settings' colour, or the given one, as the
    // scene's ambient sky colour.
    void SetSceneSettings() const { ApplySettings(sceneSettings); }
    void Revert() const { ApplySettings(baseSettings); }
    static void ApplySettings(const AmbientSetting& settings);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<QRWPrefabCamera>(); }

protected:
    void Update() override;
    void OnPreRender() override;
    void OnPostRender() override;

private:
    bool started = false;
    AmbientSetting sceneSettings;
    AmbientSetting baseSettings;
};

}  // namespace Framework::QuorWin
