#pragma once
// A JSON text that cannot be read, or a value that cannot be written, where the caller has to
// hear about it (the raising operations of JsonUtils). The message is the JSON library's.

#include <string>

#include "platform/base/Exception.h"

namespace Framework {

class JsonException : public Base::Exception {
public:
    explicit JsonException(std::string message = "Error reading or writing JSON.") : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "JsonException"; }
};

}  // namespace Framework
