/*
 * Converts a four-channel colour to and from text, both in the order R, G, B, A, and describes it
 * to the type registry.
 */
#include "framework/data/Color4Data.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string Color4Data::ToString() const { return Internal::Join("; ", R, G, B, A); }

void Color4Data::Parse(std::string_view text) {
    const auto parts = Internal::SplitParts(text, 4);
    R = Internal::ParseInt(parts[0]);
    G = Internal::ParseInt(parts[1]);
    B = Internal::ParseInt(parts[2]);
    // Alpha is read from the text like the others; the default of 255 does not stand in for a
    // missing fourth part.
    A = Internal::ParseInt(parts[3]);
}

}  // namespace Framework::Data

namespace Framework::Data {

void Color4Data::Reflect(TypeBuilder<Color4Data>& t) {
    t.Name("Framework.Data", "Color4Data")
        .Constructor<>()
        .Field("R", &Color4Data::R)
        .Field("G", &Color4Data::G)
        .Field("B", &Color4Data::B)
        .Field("A", &Color4Data::A);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::Color4Data)
