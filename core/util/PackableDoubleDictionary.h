#pragma once
// A self-packing dictionary from string to double: a MessagePack map of string keys and
// 64-bit float values, or nil when it holds no dictionary.

#include "core/util/internal/PackableDictionary.h"

namespace Varnok::Serialization {

namespace Internal {
struct DoubleValues {
    static void Pack(MessagePackWriter& writer, double value) { writer.PackDouble(value); }
    static double Read(MessagePackReader& reader) { return reader.ReadDouble(); }
};
}  // namespace Internal

class PackableDoubleDictionary : public Internal::PackableDictionary<double, Internal::DoubleValues> {
public:
    using PackableDictionary::PackableDictionary;
};

}  // namespace Varnok::Serialization
