#pragma once
// The JSON converter of a value made of named float components (vectors, colours): written as
// an object of those components in their order, read by taking every member whose name is a
// component's (other members are skipped; missing components are 0).

#include <any>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <typeindex>

#include "framework/util/JsonConverter.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Parse.h"

namespace Framework::Internal {

// A float as the JSON number with its shortest decimal text (0.1f is written 0.1, not
// 0.10000000149011612).
inline Json FloatNumber(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    *end = '\0';
    return Json(std::strtod(text, nullptr));
}

inline double ReadDouble(const Json& token) {
    if (token.is_number()) return token.get<double>();
    if (token.is_string()) return Base::ParseDouble(token.get<std::string>(), Base::Culture::Invariant());
    throw Base::FormatException("Could not read a number from " + token.dump());
}

template <class T, std::size_t N>
class ComponentJsonConverter : public JsonConverter {
public:
    struct Component {
        const char* name;
        float T::*member;
    };

    explicit ComponentJsonConverter(std::array<Component, N> components) : _components(components) {}

    bool CanConvert(std::type_index objectType) const override { return objectType == std::type_index(typeid(T)); }

    std::any ReadJson(const Json& reader, std::type_index, const std::any&) const override { return Read(reader); }

    void WriteJson(Json& writer, const std::any& value) const override {
        if (!value.has_value()) {
            writer = nullptr;
            return;
        }
        Write(writer, std::any_cast<const T&>(value));
    }

    // Typed forms of the two operations.
    T Read(const Json& reader) const {
        T value{};
        for (const Component& c : _components) value.*c.member = 0;
        if (!reader.is_object()) return value;
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            for (const Component& c : _components) {
                if (it.key() == c.name) value.*c.member = static_cast<float>(ReadDouble(*it));
            }
        }
        return value;
    }
    void Write(Json& writer, const T& value) const {
        writer = Json::object();
        for (const Component& c : _components) writer[c.name] = FloatNumber(value.*c.member);
    }

private:
    std::array<Component, N> _components;
};

}  // namespace Framework::Internal
