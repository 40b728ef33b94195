/*
 * Moves the camera between two targets in every frame: OnPreRender points it at the texture, and
 * OnRenderImage releases it and copies the picture to the screen. Start has to run first, as it
 * fills the handles for the camera, material and texture that both steps use.
 */
#include "framework/diagnostics/render/RenderUpsample.h"

#include <cmath>

#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Vector4.h"

namespace Framework::Diagnostics {

int RenderUpsample::Scaled(int screenSize) const {
    // Rounds to the nearest pixel, halves to even in the default rounding mode: 0.5 of 1125 is
    // 562.5 and gives 562.
    return static_cast<int>(std::nearbyint(Downsample * static_cast<float>(screenSize)));
}

void RenderUpsample::Start() {
    _cam = Engine::Handle<Engine::Camera>(gameObject()->GetComponent<Engine::Camera>());
    // Only logged; the later steps test the camera handle and skip their camera calls.
    if (!_cam.IsAlive()) Log::Error("RenderUpsample on {0} has no camera", gameObject()->name());
    _upscaleMat = Engine::Handle<Engine::Material>(Engine::AssetObject::Create<Engine::Material>(Engine::Shader::Find(upscaleShaderName)));
    _rt = Engine::Handle<Engine::RenderTexture>(
        Engine::AssetObject::Create<Engine::RenderTexture>(Scaled(Engine::Screen::width()), Scaled(Engine::Screen::height()), 24));
}

void RenderUpsample::OnPreRender() {
    // Needed in each frame, because OnRenderImage clears the target again.
    if (Engine::Camera* cam = _cam.Get()) cam->SetTargetTexture(_rt.Get());
}

void RenderUpsample::OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) {
    (void)destination;  // the copy always goes to the screen
    _rt = Engine::Handle<Engine::RenderTexture>(source);
    // Released before the null check below, so a frame without a picture does not leave the camera
    // on the texture.
    if (Engine::Camera* cam = _cam.Get()) cam->SetTargetTexture(nullptr);
    if (source == nullptr) return;
    source->SetFilterMode(FilterMode);
    if (Engine::Material* mat = _upscaleMat.Get()) {
        mat->SetVector(textureSizeProperty, Engine::Vector4(static_cast<float>(Scaled(Engine::Screen::width())),
                                                            static_cast<float>(Scaled(Engine::Screen::height())), 0, 0));
    }
    if (UseUpscale) Engine::Graphics::Blit(source, nullptr, _upscaleMat.Get(), Engine::Graphics::AllPasses);
    else Engine::Graphics::Blit(source, nullptr);
}

}  // namespace Framework::Diagnostics
