#pragma once
// A texture: a width, a height and 8-bit RGBA pixels, rows from the top. Made with
// AssetObject::Create<Texture2D>(width, height) (black, opaque) and filled from PNG or JPEG
// bytes with LoadImage, which serves the whole program (libpng and libjpeg-turbo behind it).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/AssetObject.h"

namespace Engine {

class Texture2D final : public AssetObject {
public:
    // The placeholder's size: bytes that do not decode give this 8 x 8 magenta and black
    // checkerboard, the same every time.
    static constexpr int placeholderSize = 8;

    Texture2D(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // width × height × 4 bytes: R, G, B, A per pixel.
    const std::vector<std::uint8_t>& GetPixels32() const { return _pixels; }

    // Decodes a PNG or JPEG image: the texture takes the image's size and pixels. Bytes that
    // are neither, or a damaged image, give the placeholder and false.
    bool LoadImage(std::span<const std::uint8_t> bytes);

private:
    void SetPlaceholder();
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
