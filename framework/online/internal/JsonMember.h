#pragma once
// How the online records read a JSON object: a member counts only when it is present and not
// null.

#include "framework/util/JsonConverter.h"

namespace Framework::Online::Internal {

// The member's value; nullptr when it is absent or null.
inline const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace Framework::Online::Internal
