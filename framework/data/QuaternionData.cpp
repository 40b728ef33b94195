/*
 * Converts a rotation to text and back. ToString and Parse must keep the same field order, as the
 * text carries no names.
 */
#include "framework/data/QuaternionData.h"

#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string QuaternionData::ToString() const { return Internal::Join("; ", X, Y, Z, W); }

void QuaternionData::Parse(std::string_view text) {
    // "0; 0.5; 0; 1" gives X 0, Y 0.5, Z 0 and W 1; splitting comes before the first assignment.
    const auto parts = Internal::SplitParts(text, 4);
    X = Internal::ParseFloat(parts[0]);
    Y = Internal::ParseFloat(parts[1]);
    Z = Internal::ParseFloat(parts[2]);
    W = Internal::ParseFloat(parts[3]);
}

}  // namespace Framework::Data

namespace Framework::Data {

void QuaternionData::Reflect(TypeBuilder<QuaternionData>& t) {
    t.Name("Framework.Data", "QuaternionData")
        .Constructor<>()
        .Field("X", &QuaternionData::X)
        .Field("Y", &QuaternionData::Y)
        .Field("Z", &QuaternionData::Z)
        .Field("W", &QuaternionData::W);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::QuaternionData)
