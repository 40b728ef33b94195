#pragma once
// Plain values from MessagePack items: an array becomes a list (std::vector<Framework::Any>),
// a map a dictionary from string (Framework::Dictionary<std::string, Framework::Any>), nil
// an absent Any, and a scalar its value: bool, std::int64_t (std::uint64_t above the signed
// range), double, std::string, a byte string as std::vector<std::uint8_t>, an extension as
// MessagePackExtension.

#include "core/util/Any.h"
#include "core/util/MessagePackItem.h"
#include "core/util/MessagePackReader.h"

namespace Varnok::Serialization {

class MessageUtils {
public:
    // A map key that is not a string is an InvalidCastException, a nil key an
    // ArgumentNullException, a key that appears twice an ArgumentException.
    static Framework::Any ToObject(const MessagePackItem& item);
    // The next complete item of the reader, converted by ToObject.
    static Framework::Any ObjectFromMessage(MessagePackReader& reader);
};

}  // namespace Varnok::Serialization
