#pragma once
// A text resource: a file's bytes, also read as UTF-8 text.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/AssetObject.h"

namespace Engine {

class TextAsset final : public AssetObject {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& text() const { return _text; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(_text.data()), _text.size()};
    }

private:
    std::string _text;
};

}  // namespace Engine
