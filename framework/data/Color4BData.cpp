/*
 * Converts a four-byte colour to and from text, both in the order r, g, b, a, and describes it to
 * the type registry.
 */
#include "framework/data/Color4BData.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

// Widened to int so that a channel is joined as a number: 65 is to read "65", not the character
// "A".
std::string Color4BData::ToString() const { return Internal::Join("; ", static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a)); }

void Color4BData::Parse(std::string_view text) {
    const auto parts = Internal::SplitParts(text, 4);
    r = Internal::ParseByte(parts[0]);
    g = Internal::ParseByte(parts[1]);
    b = Internal::ParseByte(parts[2]);
    a = Internal::ParseByte(parts[3]);
}

}  // namespace Framework::Data

namespace Framework::Data {

void Color4BData::Reflect(TypeBuilder<Color4BData>& t) {
    t.Name("Framework.Data", "Color4BData")
        .Constructor<>()
        .Field("r", &Color4BData::r)
        .Field("g", &Color4BData::g)
        .Field("b", &Color4BData::b)
        .Field("a", &Color4BData::a);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::Color4BData)
