#pragma once
// The built-in forms of primitive and standard types in backend MessagePack bodies: integers
// in their shortest form (read from any integer form that fits the target), float as the
// 32-bit and double as the 64-bit float form (either read from any number), booleans, texts
// (nil reads as the empty text), byte arrays as bin values (also read from an array of byte
// values, the form their JSON text comes back in), vectors as arrays, maps as maps, and
// optional values and shared references as nil or the value.
//
// BuiltinFormatter<T>::available tells whether T has a built-in form; element, key and value
// types are formatted by their own formatters from the default chain.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/util/MessagePackException.h"
#include "framework/data/IMessagePackFormatter.h"

namespace Framework::Online {

namespace MessagePackDetail {
[[noreturn]] void ThrowIntegerDoesNotFit(const char* target);
}  // namespace MessagePackDetail

template <class T>
struct BuiltinFormatter {
    static constexpr bool available = false;
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
struct BuiltinFormatter<T> final : IMessagePackFormatter<T> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const T& v) const override {
        if constexpr (std::is_signed_v<T>)
            w.PackInt64(v);
        else
            w.PackUInt64(v);
    }
    T Deserialize(Varnok::Serialization::MessagePackReader& r) const override {
        if constexpr (std::is_signed_v<T>) {
            const std::int64_t v = r.ReadInt64();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                MessagePackDetail::ThrowIntegerDoesNotFit(sizeof(T) == 1 ? "an 8-bit integer" : sizeof(T) == 2 ? "a 16-bit integer" : "a 32-bit integer");
            return static_cast<T>(v);
        } else {
            const std::uint64_t v = r.ReadUInt64();
            if (v > std::numeric_limits<T>::max())
                MessagePackDetail::ThrowIntegerDoesNotFit(sizeof(T) == 1 ? "an unsigned 8-bit integer" : sizeof(T) == 2 ? "an unsigned 16-bit integer" : "an unsigned 32-bit integer");
            return static_cast<T>(v);
        }
    }
};

template <>
struct BuiltinFormatter<bool> final : IMessagePackFormatter<bool> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const bool& v) const override { w.PackBoolean(v); }
    bool Deserialize(Varnok::Serialization::MessagePackReader& r) const override { return r.ReadBoolean(); }
};

template <>
struct BuiltinFormatter<float> final : IMessagePackFormatter<float> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const float& v) const override { w.PackSingle(v); }
    float Deserialize(Varnok::Serialization::MessagePackReader& r) const override { return static_cast<float>(r.ReadDouble()); }
};

template <>
struct BuiltinFormatter<double> final : IMessagePackFormatter<double> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const double& v) const override { w.PackDouble(v); }
    double Deserialize(Varnok::Serialization::MessagePackReader& r) const override { return r.ReadDouble(); }
};

template <>
struct BuiltinFormatter<std::string> final : IMessagePackFormatter<std::string> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const std::string& v) const override { w.PackString(std::string_view(v)); }
    std::string Deserialize(Varnok::Serialization::MessagePackReader& r) const override {
        const std::optional<std::string_view> text = r.ReadStringView();
        return text ? std::string(*text) : std::string();
    }
};

template <>
struct BuiltinFormatter<std::vector<std::uint8_t>> final : IMessagePackFormatter<std::vector<std::uint8_t>> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const std::vector<std::uint8_t>& v) const override { w.PackBinary(v); }
    std::vector<std::uint8_t> Deserialize(Varnok::Serialization::MessagePackReader& r) const override;
};

template <class E, class A>
    requires(!std::is_same_v<E, std::uint8_t>)
struct BuiltinFormatter<std::vector<E, A>> final : IMessagePackFormatter<std::vector<E, A>> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const std::vector<E, A>& v) const override {
        w.PackArrayHeader(static_cast<std::uint32_t>(v.size()));
        const IMessagePackFormatter<E>& element = FormatterOf<E>();
        for (const E& e : v) element.Serialize(w, e);
    }
    std::vector<E, A> Deserialize(Varnok::Serialization::MessagePackReader& r) const override {
        std::vector<E, A> items;
        if (r.PeekIsNil()) {
            r.Skip();
            return items;
        }
        const std::uint32_t n = r.ReadArrayLength();
        items.reserve(n);
        const IMessagePackFormatter<E>& element = FormatterOf<E>();
        for (std::uint32_t i = 0; i < n; ++i) items.push_back(element.Deserialize(r));
        return items;
    }
};

// std::map and std::unordered_map.
template <class M>
struct MapFormatter : IMessagePackFormatter<M> {
    static constexpr bool available = true;
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const M& m) const override {
        w.PackMapHeader(static_cast<std::uint32_t>(m.size()));
        const IMessagePackFormatter<K>& key = FormatterOf<K>();
        const IMessagePackFormatter<V>& value = FormatterOf<V>();
        for (const auto& [k, v] : m) {
            key.Serialize(w, k);
            value.Serialize(w, v);
        }
    }
    M Deserialize(Varnok::Serialization::MessagePackReader& r) const override {
        M m;
        if (r.PeekIsNil()) {
            r.Skip();
            return m;
        }
        const std::uint32_t n = r.ReadMapLength();
        const IMessagePackFormatter<K>& key = FormatterOf<K>();
        const IMessagePackFormatter<V>& value = FormatterOf<V>();
        for (std::uint32_t i = 0; i < n; ++i) {
            K k = key.Deserialize(r);
            m.insert_or_assign(std::move(k), value.Deserialize(r));
        }
        return m;
    }
};
template <class K, class V, class C, class A>
struct BuiltinFormatter<std::map<K, V, C, A>> final : MapFormatter<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct BuiltinFormatter<std::unordered_map<K, V, H, E, A>> final : MapFormatter<std::unordered_map<K, V, H, E, A>> {};

// std::optional and std::shared_ptr: nil for none.
template <class P, class V>
struct NullableFormatter : IMessagePackFormatter<P> {
    static constexpr bool available = true;
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const P& v) const override {
        if (!v) {
            w.PackNil();
            return;
        }
        FormatterOf<V>().Serialize(w, *v);
    }
    P Deserialize(Varnok::Serialization::MessagePackReader& r) const override {
        if (r.PeekIsNil()) {
            r.Skip();
            return P();
        }
        if constexpr (std::is_same_v<P, std::shared_ptr<V>>)
            return std::make_shared<V>(FormatterOf<V>().Deserialize(r));
        else
            return P(FormatterOf<V>().Deserialize(r));
    }
};
template <class V>
struct BuiltinFormatter<std::optional<V>> final : NullableFormatter<std::optional<V>, V> {};
template <class V>
struct BuiltinFormatter<std::shared_ptr<V>> final : NullableFormatter<std::shared_ptr<V>, V> {};

}  // namespace Framework::Online
