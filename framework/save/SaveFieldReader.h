#pragma once
// Reads the value at a "."-separated path of a source.

#include <string>

#include "core/util/Any.h"

namespace Framework::Save {

class SaveFieldReader {
public:
    virtual ~SaveFieldReader() = default;
    // The value at the path; absent for an absent source or a null value. A path that does
    // not fit the source is an ArgumentException.
    virtual Any Read(const Any& source, const std::string& path) const = 0;
};

}  // namespace Framework::Save
