#include "framework/data/Vector3Data.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string Vector3Data::ToString() const { return Internal::Join("; ", X, Y, Z); }

void Vector3Data::Parse(std::string_view text) {
    const auto parts = Internal::SplitParts(text, 3);
    X = Internal::ParseFloat(parts[0]);
    Y = Internal::ParseFloat(parts[1]);
    Z = Internal::ParseFloat(parts[2]);
}

}  // namespace Framework::Data

namespace Framework::Data {

void Vector3Data::Reflect(TypeBuilder<Vector3Data>& t) {
    t.Name("Framework.Data", "Vector3Data")
        .Constructor<>()
        .Field("X", &Vector3Data::X)
        .Field("Y", &Vector3Data::Y)
        .Field("Z", &Vector3Data::Z);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::Vector3Data)
