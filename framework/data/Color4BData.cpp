#include "framework/data/Color4BData.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string Color4BData::ToString() const { return Internal::Join("; ", static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a)); }

void Color4BData::Parse(std::string_view text) {
    const auto parts = Internal::SplitParts(text, 4);
    r = Internal::ParseByte(parts[0]);
    g = Internal::ParseByte(parts[1]);
    b = Internal::ParseByte(parts[2]);
    a = Internal::ParseByte(parts[3]);
}

}  // namespace Framework::Data
