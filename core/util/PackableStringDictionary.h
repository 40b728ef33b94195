#pragma once
// A self-packing dictionary from string to string: a MessagePack map of string keys and
// string values, or nil when it holds no dictionary. A nil value read from other writers
// becomes the empty text.

#include "core/util/internal/PackableDictionary.h"

namespace Varnok::Serialization {

namespace Internal {
struct StringValues {
    static void Pack(MessagePackWriter& writer, const std::string& value) { writer.PackString(value); }
    static std::string Read(MessagePackReader& reader) { return reader.ReadString().value_or(std::string()); }
};
}  // namespace Internal

class PackableStringDictionary : public Internal::PackableDictionary<std::string, Internal::StringValues> {
public:
    using PackableDictionary::PackableDictionary;
};

}  // namespace Varnok::Serialization
