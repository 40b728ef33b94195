#pragma once
// A true-type font asset (a .ttf or .otf file as it was read). The stand-in draws nothing, so
// a font only holds its name and its file's bytes. The engine's built-in fonts come from
// Resources::GetBuiltinFont.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AssetObject.h"

namespace Engine {

class Font final : public AssetObject {
public:
    explicit Font(std::string name, std::vector<std::uint8_t> bytes = {}) : _bytes(std::move(bytes)) {
        SetName(std::move(name));
    }
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
