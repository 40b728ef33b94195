#pragma once
// A colour of four bytes; text form "r; g; b; a".

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class Color4BData {
public:
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;


    // The fields joined by "; " (numbers in the invariant culture).
    std::string ToString() const;
    // The fields from the text split at ";" (blanks allowed). Too few parts, or a part that
    // is not a number of the field's type, is a FormatException (or OverflowException); the
    // fields before it keep their new values.
    void Parse(std::string_view text);

    static void Reflect(TypeBuilder<Color4BData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::Color4BData)
