#pragma once
// A 2D vector; text form "X; Y".

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class Vector2Data {
public:
    float X = 0;
    float Y = 0;

    Vector2Data() = default;
    Vector2Data(float x, float y) : X(x), Y(y) {}

    // The fields joined by "; " (numbers in the invariant culture).
    std::string ToString() const;
    // The fields from the text split at ";" (blanks allowed). Too few parts, or a part that
    // is not a number of the field's type, is a FormatException (or OverflowException); the
    // fields before it keep their new values.
    void Parse(std::string_view text);

    static void Reflect(TypeBuilder<Vector2Data>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::Vector2Data)
