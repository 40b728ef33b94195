#pragma once
// The condition of an install filter group.

#include <any>
#include <optional>
#include <span>
#include <string>

namespace Framework::Patch {

class IPatchFilterValidator {
public:
    virtual ~IPatchFilterValidator() = default;
    virtual const std::optional<std::string>& Id() const = 0;
    virtual void Reset() = 0;
    virtual bool Validate(std::span<const std::any> parameters) = 0;
};

}  // namespace Framework::Patch
