#include "framework/data/Color4Data.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string Color4Data::ToString() const { return Internal::Join("; ", R, G, B, A); }

void Color4Data::Parse(std::string_view text) {
    const auto parts = Internal::SplitParts(text, 4);
    R = Internal::ParseInt(parts[0]);
    G = Internal::ParseInt(parts[1]);
    B = Internal::ParseInt(parts[2]);
    A = Internal::ParseInt(parts[3]);
}

}  // namespace Framework::Data
