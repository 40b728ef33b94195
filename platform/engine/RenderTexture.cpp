/*
 * Stores pixels row by row in one array and keeps a pool of temporary targets. The active target
 * and the pool are held in the runtime state as ids, not pointers, so a destroyed target resolves
 * to nullptr instead of dangling. GetTemporary and ReleaseTemporary only flip a target's in-use
 * flag when it is reused or handed back.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/internal/State.h"

namespace Engine {

namespace {

RenderTexture* Resolve(SlotId id) { return dynamic_cast<RenderTexture*>(ResolveObject(id)); }

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : _width(std::max(1, width)), _height(std::max(1, height)), _depth(depth), _format(format) {
    // Both factors are widened before multiplying, so a large target does not overflow int.
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color::clear());
}

Color RenderTexture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void RenderTexture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = color;
}

void RenderTexture::Fill(const Color& color) { std::fill(_pixels.begin(), _pixels.end(), color); }

Color RenderTexture::Sample(float u, float v) const {
    // Pixel centres sit at (i + 0.5) / size.
    const float px = u * static_cast<float>(_width) - 0.5f;
    const float py = v * static_cast<float>(_height) - 0.5f;
    if (_filterMode == FilterMode::Point)
        return GetPixel(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    // Floor, not a plain cast, which would truncate towards zero: at u = 0 and width 4, px is
    // -0.5, so x is -1 and tx 0.5, and GetPixel clamps both neighbours to the edge pixel. At u =
    // 0.5, px is 1.5 and pixels 1 and 2 mix evenly.
    const float fx = std::floor(px);
    const float fy = std::floor(py);
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    const float tx = px - fx;
    const float ty = py - fy;
    const Color bottom = Color::LerpUnclamped(GetPixel(x, y), GetPixel(x + 1, y), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

RenderTexture* RenderTexture::active() { return Resolve(Internal::State().activeTarget); }

void RenderTexture::SetActive(RenderTexture* target) { Internal::State().activeTarget = IdOf(target); }

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format) {
    std::vector<SlotId>& made = Internal::State().temporaryTargets;
    // Ids of destroyed targets go first, so the loop below can use each resolved pointer
    // unchecked.
    std::erase_if(made, [](SlotId id) { return Resolve(id) == nullptr; });
    for (SlotId id : made) {
        RenderTexture* t = Resolve(id);
        // The request is clamped as the constructor clamps it; otherwise a request for width 0
        // would never match the 1-wide target made for it.
        if (!t->_inUse && t->_width == std::max(1, width) && t->_height == std::max(1, height) &&
            t->_depth == depthBuffer && t->_format == format) {
            // A reused target gets the default filter mode back but keeps its old pixels.
            t->_inUse = true;
            t->_filterMode = FilterMode::Bilinear;
            return t;
        }
    }
    auto* t = AssetObject::Create<RenderTexture>(width, height, depthBuffer, format);
    t->_temporary = true;
    t->_inUse = true;
    made.push_back(IdOf(t));
    return t;
}

void RenderTexture::ReleaseTemporary(RenderTexture* target) {
    if (target != nullptr && target->_temporary) target->_inUse = false;
}

int RenderTexture::temporariesInUse() {
    int n = 0;
    for (SlotId id : Internal::State().temporaryTargets)
        if (const RenderTexture* t = Resolve(id); t != nullptr && t->_inUse) ++n;
    return n;
}

}  // namespace Engine
