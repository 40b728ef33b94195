#pragma once
// A colour of three channels 0 to 255; text form "R; G; B".

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class Color3Data {
public:
    std::int32_t R = 0;
    std::int32_t G = 0;
    std::int32_t B = 0;

    Color3Data() = default;
    Color3Data(std::int32_t r, std::int32_t g, std::int32_t b) : R(r), G(g), B(b) {}

    // The fields joined by "; " (numbers in the invariant culture).
    std::string ToString() const;
    // The fields from the text split at ";" (blanks allowed). Too few parts, or a part that
    // is not a number of the field's type, is a FormatException (or OverflowException); the
    // fields before it keep their new values.
    void Parse(std::string_view text);

    static void Reflect(TypeBuilder<Color3Data>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::Color3Data)
