#pragma once
// Marks on registered members for the JSON forms that read the registry: a member written
// under another name than its own, and a member left out of the JSON form. Written at
// registration with TypeBuilder::JsonName and TypeBuilder::JsonIgnore.

#include <string>
#include <utility>

#include "core/util/Attribute.h"

namespace Framework {

// The member's name in JSON.
class JsonPropertyAttribute final : public Attribute {
public:
    explicit JsonPropertyAttribute(std::string name) : _propertyName(std::move(name)) {}
    const std::string& PropertyName() const { return _propertyName; }

private:
    std::string _propertyName;
};

// The member is neither written nor read.
class JsonIgnoreAttribute final : public Attribute {};

}  // namespace Framework
