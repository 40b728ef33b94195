#pragma once
// A colour of four channels 0 to 255 (alpha 255 unless given); text form "R; G; B; A".

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class Color4Data {
public:
    std::int32_t R = 0;
    std::int32_t G = 0;
    std::int32_t B = 0;
    std::int32_t A = 255;

    Color4Data() = default;
    Color4Data(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a = 255) : R(r), G(g), B(b), A(a) {}

    // The fields joined by "; " (numbers in the invariant culture).
    std::string ToString() const;
    // The fields from the text split at ";" (blanks allowed). Too few parts, or a part that
    // is not a number of the field's type, is a FormatException (or OverflowException); the
    // fields before it keep their new values.
    void Parse(std::string_view text);

    static void Reflect(TypeBuilder<Color4Data>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::Color4Data)
