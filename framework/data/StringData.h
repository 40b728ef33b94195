/*
 * Wraps an optional text, so that a text never set stays distinct from an empty one.
 */
#pragma once
// One text (absent until set).

#include <optional>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class StringData {
public:
    std::optional<std::string> Content;

    static void Reflect(TypeBuilder<StringData>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::StringData)
