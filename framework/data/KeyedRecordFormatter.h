#pragma once
// Protocol records in backend MessagePack bodies. A record is marked as a MessagePack object
// by declaring its serialised members, each under a string key; members it does not list are
// not serialised:
//
//   struct LoginRequest {
//       std::string userId;
//       Platform platform = Platform::Android;
//       std::string cachedToken;  // not serialised
//       static auto MessagePackKeys() {
//           using Framework::Online::Key;
//           return Framework::Online::MessagePackObject(Key("userId", &LoginRequest::userId),
//                                                       Key("platform", &LoginRequest::platform));
//       }
//   };
//
// A record is written as a map with one entry per key, in the declared order (the key, then
// the member's value in its own form). On reading, entries may come in any order, entries
// with undeclared keys are skipped whole, a declared key may be absent (the member keeps the
// value of a default-made record), a repeated key takes its last value and nil reads as a
// default-made record; for a record without keys any value is skipped. The keys are encoded once per record type and matched on their raw
// UTF-8 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/util/MessagePackException.h"
#include "framework/data/IMessagePackFormatter.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

template <class R, class M>
struct MessagePackKey {
    using Record = R;
    using Member = M;
    std::string_view name;
    M R::*member;
};

template <class R, class M>
constexpr MessagePackKey<R, M> Key(std::string_view name, M R::*member) {
    return {name, member};
}

template <class... K>
constexpr std::tuple<K...> MessagePackObject(K... keys) {
    return std::tuple<K...>(keys...);
}

template <class R>
concept KeyedRecord = requires { std::tuple_size<decltype(R::MessagePackKeys())>::value; };

template <KeyedRecord R>
class KeyedRecordFormatter final : public IMessagePackFormatter<R> {
public:
    using Keys = decltype(R::MessagePackKeys());
    static constexpr std::size_t kCount = std::tuple_size_v<Keys>;

    KeyedRecordFormatter() : _keys(R::MessagePackKeys()) {
        std::apply([&](const auto&... k) { (_names.push_back(k.name), ...); }, _keys);
        for (std::size_t i = 0; i < kCount; ++i) {
            for (std::size_t j = 0; j < i; ++j)
                if (_names[i] == _names[j])
                    throw Base::InvalidOperationException("The record declares the MessagePack key \"" + std::string(_names[i]) + "\" twice.");
            Varnok::Serialization::MessagePackWriter w;
            w.PackString(_names[i]);
            _encoded[i] = w.TakeBytes();
        }
    }

    void Serialize(Varnok::Serialization::MessagePackWriter& writer, const R& record) const override {
        writer.PackMapHeader(static_cast<std::uint32_t>(kCount));
        WriteMembers(writer, record, std::make_index_sequence<kCount>());
    }

    R Deserialize(Varnok::Serialization::MessagePackReader& reader) const override {
        R record{};
        if constexpr (kCount == 0) {
            // A record without members: nothing reads its content, whatever value it is.
            reader.Skip();
            return record;
        }
        if (reader.PeekIsNil()) {
            reader.Skip();
            return record;
        }
        const std::uint32_t count = reader.ReadMapLength();
        for (std::uint32_t entry = 0; entry < count; ++entry) {
            const std::optional<std::string_view> key = reader.ReadStringView();
            if (!key) throw Varnok::Serialization::MessagePackException("A map key of the record is not a string.");
            const std::size_t index = IndexOf(*key, entry);
            if (index == kCount)
                reader.Skip();
            else
                kReaders[index](_keys, record, reader);
        }
        return record;
    }

private:
    using Reader = void (*)(const Keys&, R&, Varnok::Serialization::MessagePackReader&);

    template <std::size_t I>
    static void ReadMember(const Keys& keys, R& record, Varnok::Serialization::MessagePackReader& reader) {
        const auto& key = std::get<I>(keys);
        using M = typename std::remove_cvref_t<decltype(key)>::Member;
        record.*(key.member) = FormatterOf<M>().Deserialize(reader);
    }
    template <std::size_t... I>
    static constexpr std::array<Reader, kCount> MakeReaders(std::index_sequence<I...>) {
        return {&ReadMember<I>...};
    }
    static constexpr std::array<Reader, kCount> kReaders = MakeReaders(std::make_index_sequence<kCount>());

    template <std::size_t... I>
    void WriteMembers(Varnok::Serialization::MessagePackWriter& writer, const R& record, std::index_sequence<I...>) const {
        (WriteMember<I>(writer, record), ...);
    }
    template <std::size_t I>
    void WriteMember(Varnok::Serialization::MessagePackWriter& writer, const R& record) const {
        const auto& key = std::get<I>(_keys);
        using M = typename std::remove_cvref_t<decltype(key)>::Member;
        writer.PackRaw(_encoded[I]);
        FormatterOf<M>().Serialize(writer, record.*(key.member));
    }

    // The declared position of a key; entries usually come in the declared order, so the
    // entry's own position is tried first. kCount when the record does not declare it.
    std::size_t IndexOf(std::string_view key, std::size_t entry) const {
        if (entry < kCount && _names[entry] == key) return entry;
        for (std::size_t i = 0; i < kCount; ++i)
            if (_names[i] == key) return i;
        return kCount;
    }

    Keys _keys;
    std::vector<std::string_view> _names;
    std::array<std::vector<std::uint8_t>, kCount> _encoded;
};

}  // namespace Framework::Online
