#include "platform/engine/Texture2D.h"

#include <algorithm>

#include "platform/engine/internal/ImageDecoder.h"

namespace Engine {

Texture2D::Texture2D(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)) {
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
    for (std::size_t i = 3; i < _pixels.size(); i += 4) _pixels[i] = 255;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::optional<Internal::DecodedImage> image = Internal::DecodeImage(bytes);
    if (!image) {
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
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
}

}  // namespace Engine
