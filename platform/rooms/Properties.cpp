/*
 * Measures property sets and merges one into another, counting key bytes plus value sizes
 * throughout.
 */
#include "platform/rooms/Properties.h"

namespace Rooms {

const char* PropertyTypeName(const PropertyValue& value) {
    // Indexed by the variant's alternative, so the names must keep the order of PropertyValue's
    // types: an int32_t has index 1, "int".
    static constexpr const char* Names[] = {"float", "int", "bool", "bytes", "text"};
    return Names[value.index()];
}

size_t PropertyValueSize(const PropertyValue& value) {
    if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&value)) {
        return bytes->size();
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return text->size();
    }
    return std::holds_alternative<bool>(value) ? 1 : 4;
}

size_t PropertiesSize(const Properties& properties) {
    size_t size = 0;
    for (const auto& [key, value] : properties) {
        size += key.size() + PropertyValueSize(value);
    }
    return size;
}

// Changes nothing, so a bound can be checked before merging. `currentSize` must equal
// PropertiesSize(current), or the subtraction may wrap. With {"hp": 5} (6) and changes {"hp":
// "full", "up": true}: 6 - 6 + 6 + 3 = 9.
size_t MergedSize(const Properties& current, size_t currentSize, const Properties& changes) {
    size_t size = currentSize;
    for (const auto& [key, value] : changes) {
        if (const auto found = current.find(key); found != current.end()) {
            size -= key.size() + PropertyValueSize(found->second);
        }
        size += key.size() + PropertyValueSize(value);
    }
    return size;
}

void MergeProperties(Properties& into, const Properties& changes) {
    for (const auto& [key, value] : changes) {
        into.insert_or_assign(key, value);
    }
}

}  // namespace Rooms
