#pragma once
// PNG (libpng) and JPEG (libjpeg-turbo) decoding to 8-bit RGBA, rows from the top.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Internal {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The image, told apart by its signature; nothing for other or damaged bytes.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes);

}  // namespace Engine::Internal
