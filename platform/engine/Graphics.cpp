/*
 * Draws a source target into a destination, by resampling or through shader passes, and records a
 * copy instead when the destination is null. The version with a material falls back to the plain
 * one when it finds no pass to run. Records hold handles, so a target destroyed later reads as
 * null there.
 */
#include "platform/engine/Graphics.h"

#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"

namespace Engine {

namespace {
std::vector<Graphics::ScreenCopy>& ScreenCopyRecord() {
    static std::vector<Graphics::ScreenCopy> copies;
    return copies;
}
}  // namespace

void Graphics::Blit(const RenderTexture* source, RenderTexture* destination) {
    if (source == nullptr) return;
    if (destination == nullptr) {
        ScreenCopyRecord().push_back({Handle<RenderTexture>(const_cast<RenderTexture*>(source)), {}, AllPasses});
        return;
    }
    const float w = static_cast<float>(destination->width());
    const float h = static_cast<float>(destination->height());
    // Samples at pixel centres, in coordinates from 0 to 1: for a destination 4 wide, x = 0 reads
    // at 0.125 and x = 3 at 0.875.
    for (int y = 0; y < destination->height(); ++y)
        for (int x = 0; x < destination->width(); ++x)
            destination->SetPixel(x, y, source->Sample((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h));
}

void Graphics::Blit(const RenderTexture* source, RenderTexture* destination, const Material* material, int pass) {
    if (source == nullptr) return;
    if (destination == nullptr) {
        ScreenCopyRecord().push_back({Handle<RenderTexture>(const_cast<RenderTexture*>(source)),
                                      Handle<Material>(const_cast<Material*>(material)), pass});
        return;
    }
    const Shader* shader = material != nullptr ? material->shader() : nullptr;
    if (shader != nullptr && pass == AllPasses && shader->passCount() > 0) {
        // Each pass is given the same source, not the result of the pass before it.
        for (int i = 0; i < shader->passCount(); ++i) (*shader->pass(i))(*source, *destination, *material);
        return;
    }
    const Shader::Pass* run = shader != nullptr ? shader->pass(pass) : nullptr;
    if (run == nullptr) {
        Blit(source, destination);
        return;
    }
    (*run)(*source, *destination, *material);
}

const std::vector<Graphics::ScreenCopy>& Graphics::ScreenCopies() { return ScreenCopyRecord(); }

void Graphics::ClearScreenCopies() { ScreenCopyRecord().clear(); }

}  // namespace Engine
