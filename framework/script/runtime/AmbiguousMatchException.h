#pragma once
// More than one host member fits a binding equally well.

#include <string>

#include "platform/base/Exception.h"

namespace QuorScript {

class AmbiguousMatchException : public Base::Exception {
public:
    explicit AmbiguousMatchException(std::string message = "Ambiguous match found.")
        : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "AmbiguousMatchException"; }
    std::string FullTypeName() const override { return "System.Reflection.AmbiguousMatchException"; }
};

}  // namespace QuorScript
