#include "framework/data/Vector2Data.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string Vector2Data::ToString() const { return Internal::Join("; ", X, Y); }

void Vector2Data::Parse(std::string_view text) {
    const auto parts = Internal::SplitParts(text, 2);
    X = Internal::ParseFloat(parts[0]);
    Y = Internal::ParseFloat(parts[1]);
}

}  // namespace Framework::Data

namespace Framework::Data {

void Vector2Data::Reflect(TypeBuilder<Vector2Data>& t) {
    t.Name("Framework.Data", "Vector2Data")
        .Constructor<>()
        .Field("X", &Vector2Data::X)
        .Field("Y", &Vector2Data::Y);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::Vector2Data)
