/*
 * Swaps the scene's ambient sky colour for one camera's render and puts it back right afterwards.
 */
#include "framework/ui/toolkit/widgets/QRWPrefabCamera.h"

#include "platform/engine/RenderSettings.h"

namespace Framework::QuorWin {

void QRWPrefabCamera::ApplySettings(const AmbientSetting& settings) {
    Engine::RenderSettings::SetAmbientSkyColor(settings.AmbientColor);
}

void QRWPrefabCamera::Update() {
    if (started) return;
    started = true;
    sceneSettings = AmbientSetting(Engine::Color(0, 0, 0, 1));
}

void QRWPrefabCamera::OnPreRender() {
    // Read before the swap; otherwise Revert would bring back the scene settings' own colour.
    baseSettings = AmbientSetting(Engine::RenderSettings::ambientSkyColor());
    SetSceneSettings();
}

void QRWPrefabCamera::OnPostRender() { Revert(); }

}  // namespace Framework::QuorWin
