#pragma once
// Renders its object's camera at a scale of the screen size (Downsample per axis) into a
// texture and copies the picture to the screen, through the upscaling shader "Hidden/2xBR"
// when UseUpscale is set, plainly otherwise. The shader reads the rendered size from its
// vector "texture_size" (x width, y height). The texture is made once, when the component
// starts, from the screen size of that moment; from the first rendered frame on it is the
// picture the camera's image step receives. Needs a camera on its object. Main thread only.

#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/TextureFormats.h"

namespace Framework::Diagnostics {

class RenderUpsample : public Engine::ImageEffect {
public:
    static constexpr const char* upscaleShaderName = "Hidden/2xBR";
    static constexpr const char* textureSizeProperty = "texture_size";

    float Downsample = 1;
    Engine::Handle<Engine::RenderTexture> _rt;
    bool UseUpscale = false;
    Engine::FilterMode FilterMode = Engine::FilterMode::Bilinear;

    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;

protected:
    void Start() override;
    void OnPreRender() override;

private:
    // The render size of one axis of the screen.
    int Scaled(int screenSize) const;

    Engine::Handle<Engine::Camera> _cam;
    Engine::Handle<Engine::Material> _upscaleMat;
};

}  // namespace Framework::Diagnostics
