#pragma once
// An audio clip: the stand-in plays no sound, so a clip holds its encoded bytes (an MP3 or
// Ogg file as it was read), its name (the asset object's) and its length in seconds. The
// stand-in decodes nothing, so a clip made from bytes has the length 0, which the audio
// source takes as unknown: such a clip plays until it is stopped.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/AssetObject.h"

namespace Engine {

class AudioClip final : public AssetObject {
public:
    explicit AudioClip(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
    // A clip of that name and length (seconds; below 0 counts as 0), without bytes.
    AudioClip(std::string name, float length) : _length(length > 0 ? length : 0) { SetName(std::move(name)); }

    const std::vector<std::uint8_t>& bytes() const { return _bytes; }
    // Seconds; 0 when unknown.
    float length() const { return _length; }

private:
    std::vector<std::uint8_t> _bytes;
    float _length = 0;
};

}  // namespace Engine
