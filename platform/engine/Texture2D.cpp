/*
 * Fills and copies 8-bit RGBA pixels held in one array, four bytes per pixel with the top row
 * first. The array's length must stay width × height × 4, so LoadImage and SetPlaceholder replace
 * size and pixels together. ReadPixels takes coordinates from the bottom left and flips the rows
 * as it writes.
 */
#include "platform/engine/Texture2D.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/internal/ImageDecoder.h"

namespace Engine {

// Negative sizes become 0, which gives an empty pixel array.
Texture2D::Texture2D(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)) {
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
    // Alpha is the fourth byte of each pixel: a 2 x 1 texture has 8 bytes, and indexes 3 and 7 are
    // set.
    for (std::size_t i = 3; i < _pixels.size(); i += 4) _pixels[i] = 255;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : Texture2D(width, height) {
    _format = format;
    _mipChain = mipChain;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() * 4 != _pixels.size()) return false;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        _pixels[i * 4] = colors[i].r;
        _pixels[i * 4 + 1] = colors[i].g;
        _pixels[i * 4 + 2] = colors[i].b;
        _pixels[i * 4 + 3] = colors[i].a;
    }
    return true;
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::active();
    if (target == nullptr) {
        Debug::LogError("ReadPixels: no render target is active.");
        return false;
    }
    const int left = static_cast<int>(source.x);
    const int bottom = static_cast<int>(source.y);
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.height);
    for (int y = 0; y < height; ++y) {
        const int sy = bottom + y;
        const int dy = destY + y;
        // Clipping is done row by row and then pixel by pixel, so a rectangle partly outside
        // either image still copies the overlap, and the index below stays within the array.
        if (sy < 0 || sy >= target->height() || dy < 0 || dy >= _height) continue;
        for (int x = 0; x < width; ++x) {
            const int sx = left + x;
            const int dx = destX + x;
            if (sx < 0 || sx >= target->width() || dx < 0 || dx >= _width) continue;
            // In a 4 x 4 texture, dx = 1 and dy = 0 land in the last stored row: ((4 - 1 - 0) * 4
            // + 1) * 4 = byte 52.
            const Color32 c(target->GetPixel(sx, sy));
            // Rows are kept from the top.
            std::uint8_t* p = &_pixels[static_cast<std::size_t>(((_height - 1 - dy) * _width + dx) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = _format == TextureFormat::RGB24 ? 255 : c.a;
        }
    }
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::optional<Internal::DecodedImage> image = Internal::DecodeImage(bytes);
    if (!image) {
        // A failed decode also replaces the old size and pixels, so callers must not expect the
        // previous image to survive.
        SetPlaceholder();
        return false;
    }
    _width = image->width;
    _height = image->height;
    _pixels = std::move(image->rgba);
    return true;
}

void Texture2D::SetPlaceholder() {
    _width = placeholderSize;
    _height = placeholderSize;
    _pixels.assign(static_cast<std::size_t>(placeholderSize * placeholderSize * 4), 0);
    for (int y = 0; y < placeholderSize; ++y) {
        for (int x = 0; x < placeholderSize; ++x) {
            std::uint8_t* p = &_pixels[static_cast<std::size_t>((y * placeholderSize + x) * 4)];
            // Halving the coordinates makes 2 x 2 squares: (0, 0) sums to 0 and is magenta, (2, 0)
            // sums to 1 and is black, (2, 2) sums to 2 and is magenta again.
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
}

}  // namespace Engine
