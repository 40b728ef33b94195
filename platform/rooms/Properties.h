#pragma once
// Properties: the typed key-value sets of a room and of each player in it. A value keeps
// its type across the wire: a 32-bit float, a 32-bit int, a bool, bytes or a text (UTF-8).
// Keys are texts; a set is ordered by key, so it encodes the same way every time.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Rooms {

using PropertyValue = std::variant<float, int32_t, bool, std::vector<uint8_t>, std::string>;
using Properties = std::map<std::string, PropertyValue>;

// The value's type name ("float", "int", "bool", "bytes", "text").
const char* PropertyTypeName(const PropertyValue& value);

// The size a value counts against the value-size bound: the bytes of a text or of bytes,
// 4 for a float or an int, 1 for a bool.
size_t PropertyValueSize(const PropertyValue& value);

// What a set holds: the bytes of its keys and the sizes of its values.
size_t PropertiesSize(const Properties& properties);
// What `current` (of `currentSize`) holds once `changes` are merged into it.
size_t MergedSize(const Properties& current, size_t currentSize, const Properties& changes);

// Writes every entry of `changes` into `into` (replacing equal keys).
void MergeProperties(Properties& into, const Properties& changes);

}  // namespace Rooms
