#pragma once
// Records described in the type model but not marked with MessagePack keys: a map from the
// names of their public instance fields and readable properties (in declaration order) to
// their values. Values are booleans, integers, floats, texts, enumeration members (as their
// names) and nested described records (as maps); a member of another type is a
// NotSupportedException. Reading matches the names exactly, skips entries of names the type
// does not have (or cannot write), and leaves absent members as a default-made record has them.

#include <type_traits>

#include "core/util/Registration.h"
#include "framework/data/IMessagePackFormatter.h"

namespace Framework::Online {

class PublicMemberMap {
public:
    static void Write(Varnok::Serialization::MessagePackWriter& writer, const Any& record);
    // Fills the record that `target` refers to.
    static void Read(Varnok::Serialization::MessagePackReader& reader, const Any& target);
};

template <class T>
concept DescribedRecord = std::is_class_v<T> && std::is_default_constructible_v<T> &&
                          (Framework::Internal::HasReflect<T> || Framework::Internal::HasDescription<T>);

template <DescribedRecord T>
class PublicMemberMapFormatter final : public IMessagePackFormatter<T> {
public:
    void Serialize(Varnok::Serialization::MessagePackWriter& writer, const T& value) const override {
        PublicMemberMap::Write(writer, Any::Ref(const_cast<T*>(&value)));
    }
    T Deserialize(Varnok::Serialization::MessagePackReader& reader) const override {
        T value{};
        PublicMemberMap::Read(reader, Any::Ref(&value));
        return value;
    }
};

}  // namespace Framework::Online
