#pragma once
// Enumeration values in backend MessagePack bodies: the text of the member's name, read back
// from that text. The names come from the enumeration's description in the type model and are
// encoded once. A value without a name is written as its number in decimal, and such a text
// is read back as that number; any other text is a MessagePackException.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/MessagePackException.h"
#include "core/util/Registration.h"
#include "framework/data/IMessagePackFormatter.h"

namespace Framework::Online {

template <class E>
    requires std::is_enum_v<E>
class EnumAsStringFormatter final : public IMessagePackFormatter<E> {
public:
    EnumAsStringFormatter() {
        for (const EnumValue& v : TypeOf<E>()->GetEnumValues()) {
            Varnok::Serialization::MessagePackWriter w;
            w.PackString(v.name);
            _members.push_back({v.value, v.name, w.TakeBytes()});
        }
    }

    void Serialize(Varnok::Serialization::MessagePackWriter& writer, const E& value) const override {
        const auto number = static_cast<std::int64_t>(value);
        for (const Member& m : _members) {
            if (m.value == number) {
                writer.PackRaw(m.encoded);
                return;
            }
        }
        writer.PackString(std::to_string(number));
    }

    E Deserialize(Varnok::Serialization::MessagePackReader& reader) const override {
        const std::optional<std::string_view> text = reader.ReadStringView();
        if (!text) throw Varnok::Serialization::MessagePackException("Nil is not a value of " + TypeOf<E>()->Name() + ".");
        for (const Member& m : _members)
            if (m.name == *text) return static_cast<E>(m.value);
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (text->empty() || error != std::errc() || end != text->data() + text->size() ||
            number != static_cast<std::int64_t>(static_cast<E>(number)))
            throw Varnok::Serialization::MessagePackException("\"" + std::string(*text) + "\" is not a member of " +
                                                              TypeOf<E>()->Name() + ".");
        return static_cast<E>(number);
    }

private:
    struct Member {
        std::int64_t value;
        std::string name;
        std::vector<std::uint8_t> encoded;
    };
    std::vector<Member> _members;
};

}  // namespace Framework::Online
