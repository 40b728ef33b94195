#pragma once
// A 3D vector; text form "X; Y; Z".

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "platform/engine/Vector3.h"

namespace Framework::Data {

class Vector3Data {
public:
    float X = 0;
    float Y = 0;
    float Z = 0;

    Vector3Data() = default;
    Vector3Data(float x, float y, float z) : X(x), Y(y), Z(z) {}

    // The fields joined by "; " (numbers in the invariant culture).
    std::string ToString() const;
    // The fields from the text split at ";" (blanks allowed). Too few parts, or a part that
    // is not a number of the field's type, is a FormatException (or OverflowException); the
    // fields before it keep their new values.
    void Parse(std::string_view text);
    // The engine vector of the same X, Y, Z.
    Engine::Vector3 ToVector3() const { return {X, Y, Z}; }

    static void Reflect(TypeBuilder<Vector3Data>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::Vector3Data)
