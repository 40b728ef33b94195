#pragma once
// A render target: what a camera draws into instead of the screen, and what image effects
// and Graphics::Blit read and write. Pixels are four float channels, rows from the bottom
// (x and y as on the screen); nothing is drawn but the cameras' clear colour and what blits
// write.
//
// Temporary targets: GetTemporary hands out an idle temporary of the same size, depth and
// format when there is one, else a new one; ReleaseTemporary hands it back for reuse. Idle
// temporaries are kept until Runtime::Reset. The active target is the one ReadPixels reads.

#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Color.h"
#include "platform/engine/TextureFormats.h"

namespace Engine {

class RenderTexture final : public AssetObject {
public:
    // Sizes below 1 are taken as 1. Cleared to transparent black.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const { return _width; }
    int height() const { return _height; }
    // Bits of the depth buffer (0, 16 or 24).
    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode value) { _filterMode = value; }

    // Coordinates outside the target are clamped to its edge.
    Color GetPixel(int x, int y) const;
    // Nothing outside the target.
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);
    // At texture coordinates (0, 0 the bottom left corner, 1, 1 the top right), between pixel
    // centres as the filter mode says, clamped to the edges.
    Color Sample(float u, float v) const;

    bool isTemporary() const { return _temporary; }

    static RenderTexture* active();
    // nullptr: none (the screen).
    static void SetActive(RenderTexture* target);

    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Hands a temporary back; nullptr and targets that are no temporaries are ignored.
    static void ReleaseTemporary(RenderTexture* target);
    // Temporaries handed out and not handed back.
    static int temporariesInUse();

private:
    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    FilterMode _filterMode = FilterMode::Bilinear;
    bool _temporary = false;
    bool _inUse = false;
    std::vector<Color> _pixels;
};

}  // namespace Engine
