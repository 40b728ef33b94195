/*
 * Blurs a camera's picture by shrinking it and then alternating vertical and horizontal passes
 * over temporary targets. OnRenderImage relies on CheckResources for a material that fits the
 * current shader, and copies the picture plainly when it gets none. Each pass gives back its input
 * once its output is drawn, so at most two temporaries are held at a time. The material is kept
 * from one picture to the next until the shader changes or the component is destroyed.
 */
#include "framework/util/ui/BlurOptimized.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/RenderTexture.h"

namespace Framework {

bool BlurOptimized::CheckResources() {
    Engine::Shader* shader = blurShader.Get();
    if (shader == nullptr || !shader->isSupported()) return false;
    Engine::Material* m = _material.Get();
    // A material built on another shader is replaced too, so a change of blurShader takes effect
    // with the next picture.
    if (m == nullptr || m->shader() != shader) {
        if (m != nullptr) Engine::AssetObject::DestroyImmediate(m);
        m = Engine::AssetObject::Create<Engine::Material>(shader);
        m->SetHideFlags(Engine::HideFlags::DontSave);
        _material = Engine::Handle<Engine::Material>(m);
    }
    return true;
}

void BlurOptimized::OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) {
    if (!CheckResources()) {
        Engine::Graphics::Blit(source, destination);
        return;
    }
    Engine::Material* m = _material.Get();
    // A downsample of 3 gives 1/8, so a blurSize of 4 is sent as 0.5.
    const float w = std::ldexp(1.0f, -downsample);
    m->SetVector("_Parameter", {blurSize * w, -blurSize * w, 0, 0});
    source->SetFilterMode(Engine::FilterMode::Bilinear);

    // The shift can reach 0 on a small source (5 >> 3), and a target needs at least one pixel each
    // way.
    const int width = std::max(1, source->width() >> downsample);
    const int height = std::max(1, source->height() >> downsample);
    auto temporary = [&] {
        Engine::RenderTexture* t = Engine::RenderTexture::GetTemporary(width, height, 0, source->format());
        t->SetFilterMode(Engine::FilterMode::Bilinear);
        return t;
    };
    Engine::RenderTexture* rt = temporary();
    Engine::Graphics::Blit(source, rt, m, 0);

    const int passOffset = blurType == BlurType::StandardGauss ? 0 : 2;
    for (int i = 0; i < blurIterations; ++i) {
        const auto offset = static_cast<float>(i);
        // The spread widens by one per iteration: blurSize 3 with downsample 1 gives 1.5, then
        // 2.5.
        m->SetVector("_Parameter", {blurSize * w + offset, -blurSize * w - offset, 0, 0});
        Engine::RenderTexture* vertical = temporary();
        Engine::Graphics::Blit(rt, vertical, m, 1 + passOffset);
        Engine::RenderTexture::ReleaseTemporary(rt);
        rt = vertical;
        Engine::RenderTexture* horizontal = temporary();
        Engine::Graphics::Blit(rt, horizontal, m, 2 + passOffset);
        Engine::RenderTexture::ReleaseTemporary(rt);
        rt = horizontal;
    }
    Engine::Graphics::Blit(rt, destination);
    Engine::RenderTexture::ReleaseTemporary(rt);
}

void BlurOptimized::OnDestroy() {
    if (Engine::Material* m = _material.Get()) Engine::AssetObject::DestroyImmediate(m);
    _material = nullptr;
}

std::unique_ptr<Engine::Component> BlurOptimized::Clone() const {
    // The material is left out of the copy: OnDestroy destroys it outright, so a shared one would
    // vanish under the other component. The copy makes its own when it first draws.
    auto copy = std::make_unique<BlurOptimized>();
    copy->downsample = downsample;
    copy->blurSize = blurSize;
    copy->blurIterations = blurIterations;
    copy->blurType = blurType;
    copy->blurShader = blurShader;
    return copy;
}

}  // namespace Framework
