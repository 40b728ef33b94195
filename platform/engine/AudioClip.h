#pragma once
// An audio clip: the stand-in plays no sound, so a clip only holds its encoded bytes (an
// MP3 or Ogg file as it was read).

#include <cstdint>
#include <vector>

#include "platform/engine/AssetObject.h"

namespace Engine {

class AudioClip final : public AssetObject {
public:
    explicit AudioClip(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
