/*
 * Converts a three-channel colour to and from text, both in the order R, G, B, and describes it to
 * the type registry.
 */
#include "framework/data/Color3Data.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string Color3Data::ToString() const { return Internal::Join("; ", R, G, B); }

// Channels are assigned one by one: "10; 20; x" sets R and G, then fails with B unchanged.
void Color3Data::Parse(std::string_view text) {
    const auto parts = Internal::SplitParts(text, 3);
    R = Internal::ParseInt(parts[0]);
    G = Internal::ParseInt(parts[1]);
    B = Internal::ParseInt(parts[2]);
}

}  // namespace Framework::Data

namespace Framework::Data {

void Color3Data::Reflect(TypeBuilder<Color3Data>& t) {
    t.Name("Framework.Data", "Color3Data")
        .Constructor<>()
        .Field("R", &Color3Data::R)
        .Field("G", &Color3Data::G)
        .Field("B", &Color3Data::B);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::Color3Data)
