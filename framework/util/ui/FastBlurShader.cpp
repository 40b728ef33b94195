/*
 * Implements the blur passes as functions that compute every destination pixel, and bundles them
 * into a shader that can be found by name. Each pass takes its spread from the material, turns it
 * into a step in the source's 0-to-1 coordinates and lets EachPixel walk the destination. The
 * caller must therefore set "_Parameter" before drawing a pass.
 */
#include "framework/util/ui/FastBlurShader.h"

#include <array>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"

namespace Framework {

namespace {

// The weights add up to 1 (2 × (0.0205 + 0.0855 + 0.232) + 0.324), so an evenly coloured area
// keeps its brightness.
constexpr std::array<float, 7> kWeights = {0.0205f, 0.0855f, 0.232f, 0.324f, 0.232f, 0.0855f, 0.0205f};

float Spread(const Engine::Material& material) { return material.GetVector("_Parameter").x; }

// Calls draw(u, v) for the centre of every destination pixel and stores what it returns.
template <class Draw>
void EachPixel(Engine::RenderTexture& destination, Draw&& draw) {
    // Adding half a pixel aims at pixel centres: with a width of 4, x = 0 gives u = 0.125 and x =
    // 3 gives 0.875.
    const float w = static_cast<float>(destination.width());
    const float h = static_cast<float>(destination.height());
    for (int y = 0; y < destination.height(); ++y)
        for (int x = 0; x < destination.width(); ++x)
            destination.SetPixel(x, y, draw((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h));
}

void Accumulate(Engine::Color& sum, const Engine::Color& c, float weight) {
    sum.r += c.r * weight;
    sum.g += c.g * weight;
    sum.b += c.b * weight;
    sum.a += c.a * weight;
}

void Downsample(const Engine::RenderTexture& source, Engine::RenderTexture& destination, const Engine::Material& m) {
    // With no spread, a source 100 pixels wide gives du = 0.5 / 100 = 0.005; the four weights of
    // 0.25 below make the result a mean.
    const float offset = 0.5f + Spread(m);
    const float du = offset / static_cast<float>(source.width());
    const float dv = offset / static_cast<float>(source.height());
    EachPixel(destination, [&](float u, float v) {
        Engine::Color sum;
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f}) Accumulate(sum, source.Sample(u + sx * du, v + sy * dv), 0.25f);
        return sum;
    });
}

// A pass along one axis (dx, dy is 1, 0 or 0, 1).
Engine::Shader::Pass GaussPass(float dx, float dy) {
    // The direction is captured by value because the returned pass outlives this call.
    return [dx, dy](const Engine::RenderTexture& source, Engine::RenderTexture& destination, const Engine::Material& m) {
        const float spread = Spread(m);
        const float du = dx * spread / static_cast<float>(source.width());
        const float dv = dy * spread / static_cast<float>(source.height());
        EachPixel(destination, [&](float u, float v) {
            Engine::Color sum;
            // k from 0 to 6 becomes taps -3 to 3, with the heaviest weight on the centre. At
            // spread 0 all seven taps read the same point, so the pass adds no blur of its own.
            for (int k = 0; k < 7; ++k) {
                const auto tap = static_cast<float>(k - 3);
                Accumulate(sum, source.Sample(u + tap * du, v + tap * dv), kWeights[static_cast<std::size_t>(k)]);
            }
            return sum;
        });
    };
}

}  // namespace

Engine::Shader* FastBlurShader::Find() {
    if (Engine::Shader* shader = Engine::Shader::Find(shaderName)) return shader;
    // The position in this list is the pass index that BlurOptimized draws with, so reordering the
    // entries would change which axis or form it gets.
    std::vector<Engine::Shader::Pass> passes = {Downsample, GaussPass(0, 1), GaussPass(1, 0), GaussPass(0, 1),
                                                GaussPass(1, 0)};
    return Engine::AssetObject::Create<Engine::Shader>(shaderName, std::move(passes));
}

}  // namespace Framework
