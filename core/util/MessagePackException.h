#pragma once
// The failure of reading MessagePack data: the bytes end inside an item, hold another kind
// of item than the one asked for, announce more content than there are bytes left, or nest
// deeper than the reader allows. The reader that throws it has not moved on.

#include <string>
#include <utility>

#include "platform/base/Exception.h"

namespace Varnok::Serialization {

class MessagePackException : public Base::FormatException {
public:
    explicit MessagePackException(std::string message) : Base::FormatException(std::move(message)) {}
    std::string TypeName() const override { return "MessagePackException"; }
};

}  // namespace Varnok::Serialization
