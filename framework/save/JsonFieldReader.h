#pragma once
// The field reader of parsed JSON (a Json tree held by an Any). Each path part names a
// member of an object or the index of an array element. The value reached becomes a plain
// value: an integer as a 64-bit integer, any other number as a double, a flag as a bool, a
// text that is an ISO 8601 date as a date (in the kind it names), another text as a text;
// an object or array stays a Json tree; null is absent.

#include "framework/save/SaveFieldReader.h"

namespace Framework::Save {

class JsonFieldReader final : public SaveFieldReader {
public:
    // A source that is not a Json tree is an InvalidCastException; a missing member or
    // element an ArgumentException naming the path.
    Any Read(const Any& source, const std::string& path) const override;
};

}  // namespace Framework::Save
