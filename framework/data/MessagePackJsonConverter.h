#pragma once
// Between MessagePack bytes and JSON text, for backend bodies sent or received as JSON:
// maps become objects with the same keys (in their written order), arrays become arrays,
// strings, numbers and booleans keep their values and nil becomes null; byte strings become
// arrays of their byte values. Integers go back in their shortest MessagePack form.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::Online {

class MessagePackJsonConverter {
public:
    // The JSON text of one MessagePack item. Malformed bytes, a map key that is not a
    // string and an extension item are a MessagePackException.
    static std::string ToJson(std::span<const std::uint8_t> messagePack);
    // The MessagePack form of a JSON text; malformed JSON is a FormatException.
    static std::vector<std::uint8_t> FromJson(std::string_view json);
};

}  // namespace Framework::Online
