#include "core/util/MessagePackItem.h"

#include <limits>
#include <string>

#include "platform/base/Exception.h"

namespace Varnok::Serialization {

MessagePackItem MessagePackItem::UInt(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return MessagePackItem(static_cast<std::int64_t>(value));
    return MessagePackItem(value);
}

template <class T>
const T& MessagePackItem::Get(Kind wanted) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw Base::InvalidCastException(std::string("The MessagePack item is ") + KindName(kind()) + ", not " +
                                     KindName(wanted) + ".");
}

bool MessagePackItem::AsBool() const { return Get<bool>(Kind::Bool); }
std::int64_t MessagePackItem::AsInt() const { return Get<std::int64_t>(Kind::Int); }
std::uint64_t MessagePackItem::AsUInt() const { return Get<std::uint64_t>(Kind::UInt); }
double MessagePackItem::AsFloat() const { return Get<double>(Kind::Float); }
const std::string& MessagePackItem::AsString() const { return Get<std::string>(Kind::String); }
const MessagePackItem::Bytes& MessagePackItem::AsBinary() const { return Get<Bytes>(Kind::Binary); }
const MessagePackExtension& MessagePackItem::AsExtension() const {
    return Get<MessagePackExtension>(Kind::Extension);
}
const MessagePackItem::Items& MessagePackItem::AsArray() const { return Get<Items>(Kind::Array); }
const MessagePackItem::Pairs& MessagePackItem::AsMap() const { return Get<Pairs>(Kind::Map); }

const char* MessagePackItem::KindName(Kind kind) {
    switch (kind) {
        case Kind::Nil: return "nil";
        case Kind::Bool: return "a boolean";
        case Kind::Int: return "an integer";
        case Kind::UInt: return "an unsigned integer";
        case Kind::Float: return "a float";
        case Kind::String: return "a string";
        case Kind::Binary: return "a byte string";
        case Kind::Extension: return "an extension";
        case Kind::Array: return "an array";
        case Kind::Map: return "a map";
    }
    return "an unknown item";
}

}  // namespace Varnok::Serialization
