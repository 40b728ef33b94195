#pragma once
// A wait that did not see the expected state in time (the file utilities' waits for the file
// system to show a change).

#include <string>

#include "platform/base/Exception.h"

namespace Framework {

class TimeoutException : public Base::Exception {
public:
    explicit TimeoutException(std::string message = "The operation has timed out.")
        : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "TimeoutException"; }
};

}  // namespace Framework
