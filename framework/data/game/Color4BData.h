#pragma once
// The game data module's colour of four bytes: a value type with the same fields and text
// form as the framework's class Framework::Data::Color4BData, and no Parse.

#include <cstdint>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/internal/TextForm.h"

namespace Game {

struct Color4BData {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    std::string ToString() const {
        return Framework::Data::Internal::Join("; ", static_cast<int>(r), static_cast<int>(g), static_cast<int>(b),
                                               static_cast<int>(a));
    }
    bool operator==(const Color4BData&) const = default;

    static void Reflect(Framework::TypeBuilder<Color4BData>& t);
};

}  // namespace Game

CELLBLOCK_EXTERN_TYPE(::Game::Color4BData)
