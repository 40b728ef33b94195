#pragma once
// The blur image effect: put on a camera's object, it blurs what the camera renders.
//
// For each picture: without a usable shader (none set, or unsupported) the picture goes
// through unchanged. Otherwise, with w = 1 / 2^downsample, the material's "_Parameter" is
// (blurSize × w, −blurSize × w, 0, 0); the picture is drawn through pass 0 into a target of
// its size shifted right by `downsample` (same format, at least 1 x 1); then each iteration
// i sets "_Parameter" to (blurSize × w + i, −blurSize × w − i, 0, 0) and draws through the
// vertical pass (1, or 3 for SgxGauss) and then the horizontal one (2, or 4) into fresh
// temporaries, handing the old ones back; the last one is copied to the output. Every
// target is sampled bilinearly. The material is made on the first picture and freed with
// the component.

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"

namespace Framework {

class BlurOptimized : public Engine::ImageEffect {
public:
    enum class BlurType { StandardGauss = 0, SgxGauss = 1 };

    int downsample = 1;
    float blurSize = 3.0f;
    int blurIterations = 2;
    BlurType blurType = BlurType::StandardGauss;
    Engine::Handle<Engine::Shader> blurShader;

    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;
    // The material the passes read (nullptr before the first picture).
    Engine::Material* material() const { return _material.Get(); }

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnDestroy() override;

private:
    // The shader is usable; makes the material when missing.
    bool CheckResources();
    Engine::Handle<Engine::Material> _material;
};

}  // namespace Framework
