#pragma once
// A rotation of four floats; text form "X; Y; Z; W".

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class QuaternionData {
public:
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;


    // The fields joined by "; " (numbers in the invariant culture).
    std::string ToString() const;
    // The fields from the text split at ";" (blanks allowed). Too few parts, or a part that
    // is not a number of the field's type, is a FormatException (or OverflowException); the
    // fields before it keep their new values.
    void Parse(std::string_view text);

    static void Reflect(TypeBuilder<QuaternionData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::QuaternionData)
