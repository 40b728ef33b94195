#pragma once
// One complete MessagePack item as it was read, nested content included: nil, a boolean, an
// integer, a float, a text, a byte string, an extension (type code and bytes), an array of
// items or a map of item pairs in their written order.
//
// Integers keep their value, not their wire form: every value in the signed 64-bit range is
// an Int, and only unsigned values above it are a UInt. Floats of either width are held as
// a double.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Varnok::Serialization {

// An extension item: an application-defined type code and its bytes.
struct MessagePackExtension {
    std::int8_t type = 0;
    std::vector<std::uint8_t> data;
    friend bool operator==(const MessagePackExtension&, const MessagePackExtension&) = default;
};

class MessagePackItem {
public:
    enum class Kind : std::uint8_t { Nil, Bool, Int, UInt, Float, String, Binary, Extension, Array, Map };
    using Bytes = std::vector<std::uint8_t>;
    using Items = std::vector<MessagePackItem>;
    using Pairs = std::vector<std::pair<MessagePackItem, MessagePackItem>>;

    // Nil.
    MessagePackItem() = default;

    static MessagePackItem Bool(bool value) { return MessagePackItem(value); }
    static MessagePackItem Int(std::int64_t value) { return MessagePackItem(value); }
    // A value in the signed range becomes an Int.
    static MessagePackItem UInt(std::uint64_t value);
    static MessagePackItem Float(double value) { return MessagePackItem(value); }
    static MessagePackItem String(std::string value) { return MessagePackItem(std::move(value)); }
    static MessagePackItem Binary(Bytes value) { return MessagePackItem(std::move(value)); }
    static MessagePackItem Extension(std::int8_t type, Bytes data) {
        return MessagePackItem(MessagePackExtension{type, std::move(data)});
    }
    static MessagePackItem Array(Items items) { return MessagePackItem(std::move(items)); }
    static MessagePackItem Map(Pairs pairs) { return MessagePackItem(std::move(pairs)); }

    Kind kind() const { return static_cast<Kind>(_value.index()); }
    bool IsNil() const { return kind() == Kind::Nil; }

    // The content of an item of that kind; another kind is an InvalidCastException.
    bool AsBool() const;
    std::int64_t AsInt() const;
    std::uint64_t AsUInt() const;
    double AsFloat() const;
    const std::string& AsString() const;
    const Bytes& AsBinary() const;
    const MessagePackExtension& AsExtension() const;
    const Items& AsArray() const;
    const Pairs& AsMap() const;

    // The kind as messages name it ("nil", "an integer", "an array", ...).
    static const char* KindName(Kind kind);

    friend bool operator==(const MessagePackItem&, const MessagePackItem&) = default;

private:
    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Bytes,
                               MessagePackExtension, Items, Pairs>;
    template <class T>
    explicit MessagePackItem(T value) : _value(std::in_place_type<T>, std::move(value)) {}
    template <class T>
    const T& Get(Kind wanted) const;

    Value _value;
};

}  // namespace Varnok::Serialization
