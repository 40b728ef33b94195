#pragma once
// The failure of a read or write of the type model: malformed wire data, a value the model
// refuses (an enumeration value that is not a member, a boolean other than 0 or 1, ...), or
// a record it does not know. It unwinds the whole read or write; the entry points of
// ProtobufSerializer catch it and answer nothing, with its message as the error text.

#include <string>

#include "platform/base/Exception.h"

namespace Framework::Data {

class ProtoException : public Base::Exception {
public:
    explicit ProtoException(std::string message) : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "ProtoException"; }
    std::string FullTypeName() const override { return "Framework.Data.ProtoException"; }
};

}  // namespace Framework::Data
