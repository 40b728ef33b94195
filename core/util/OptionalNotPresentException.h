#pragma once
// Raised by Optional::OrThrow() when no value is present.

#include <string>

#include "platform/base/Exception.h"

namespace Varnok::Core {

class OptionalNotPresentException : public Base::Exception {
public:
    OptionalNotPresentException()
        : Base::Exception("Exception of type 'Varnok.Core.OptionalNotPresentException' was thrown.") {}
    std::string TypeName() const override { return "OptionalNotPresentException"; }
    std::string FullTypeName() const override { return "Varnok.Core.OptionalNotPresentException"; }
};

}  // namespace Varnok::Core
