#include "platform/rooms/Properties.h"

namespace Rooms {

const char* PropertyTypeName(const PropertyValue& value) {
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

void MergeProperties(Properties& into, const Properties& changes) {
    for (const auto& [key, value] : changes) {
        into.insert_or_assign(key, value);
    }
}

}  // namespace Rooms
