#pragma once
// A texture: a width, a height and 8-bit RGBA pixels, rows from the top. Made with
// AssetObject::Create<Texture2D>(width, height) (black, opaque) and filled from PNG or JPEG
// bytes with LoadImage, which serves the whole program (libpng and libjpeg-turbo behind it).
// ReadPixels copies from the active render target; Apply hands the pixels to the device
// (here it only counts).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/TextureFormats.h"

namespace Engine {

class Texture2D final : public AssetObject {
public:
    // The placeholder's size: bytes that do not decode give this 8 x 8 magenta and black
    // checkerboard, the same every time.
    static constexpr int placeholderSize = 8;

    Texture2D(int width, int height);
    // RGB24 keeps every alpha at 255. mipChain only records whether mipmaps were asked for.
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    int width() const { return _width; }
    int height() const { return _height; }
    // width × height × 4 bytes: R, G, B, A per pixel.
    const std::vector<std::uint8_t>& GetPixels32() const { return _pixels; }
    TextureFormat format() const { return _format; }
    bool mipChain() const { return _mipChain; }
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode value) { _filterMode = value; }

    // Copies the rectangle `source` of the active render target (pixels from its bottom
    // left) to this texture with its bottom left corner at (destX, destY) from this
    // texture's bottom left; what falls outside either is skipped. Without an active target
    // nothing is copied and false is returned (logged as an error).
    bool ReadPixels(const Rect& source, int destX, int destY);
    // One colour per pixel, rows from the top; false (nothing changed) when the count is not
    // width × height.
    bool SetPixels32(std::span<const Color32> colors);
    void Apply() { ++_applies; }
    int applyCount() const { return _applies; }

    // Decodes a PNG or JPEG image: the texture takes the image's size and pixels. Bytes that
    // are neither, or a damaged image, give the placeholder and false.
    bool LoadImage(std::span<const std::uint8_t> bytes);

private:
    void SetPlaceholder();
    int _width;
    int _height;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _mipChain = true;
    FilterMode _filterMode = FilterMode::Bilinear;
    int _applies = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
