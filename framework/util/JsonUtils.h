#pragma once
// The framework's one set of JSON settings and the functions around the JSON library
// (nlohmann-json over ordered objects): text and file serialisation, parsing with or without
// logging, filling an existing object, and reading values out of a parsed tree by a
// "/"-separated path.
//
// A type takes part through the JSON library's own hooks, `to_json(Json&, const T&)` and
// `from_json(const Json&, T&)`. The shared settings are applied to the tree around them:
// - writing: object members that are null, false or 0 (the default of their type) are left
//   out, at every depth (array elements stay);
// - reading: object members that are null are removed before the value is read, so a
//   from_json that reads only the members present leaves those members unchanged.
// Numbers and dates are written without regard to the current culture.
//
//   struct Score { int points = 0; std::string name; };
//   void to_json(Framework::Json& j, const Score& s) { j = {{"points", s.points}, {"name", s.name}}; }
//   JsonUtils::Serialize(Score{});                   // {"name":""}
//   Score s = JsonUtils::Deserialize<Score>(text);   // logs and gives Score{} on bad text

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/util/JsonConverter.h"
#include "core/util/Vector2.h"
#include "framework/util/JsonException.h"
#include "framework/util/internal/ComponentJsonConverter.h"
#include "platform/base/Culture.h"
#include "platform/base/Parse.h"
#include "platform/engine/Vector3.h"

namespace Framework {

// What the serialiser leaves out.
struct JsonSerializerSettings {
    // Null members are not written, and a null read for a member leaves it unchanged.
    bool ignoreNullValues = true;
    // Members equal to their type's default (0, false, null) are not written.
    bool ignoreDefaultValues = true;
};

class JsonUtils {
public:
    // Converters of two-, three- and four-component float values: JSON objects of "x", "y";
    // "x", "y", "z"; and "r", "g", "b", "a". Reading starts from zero components and takes the
    // members with those exact names (numbers, or texts holding numbers).
    template <class TVector = Geometry::Vector2>
    class Vector2Converter final : public Internal::ComponentJsonConverter<TVector, 2> {
    public:
        Vector2Converter() : Internal::ComponentJsonConverter<TVector, 2>({{{"x", &TVector::x}, {"y", &TVector::y}}}) {}
    };
    template <class TVector = Engine::Vector3>
    class Vector3Converter final : public Internal::ComponentJsonConverter<TVector, 3> {
    public:
        Vector3Converter()
            : Internal::ComponentJsonConverter<TVector, 3>({{{"x", &TVector::x}, {"y", &TVector::y}, {"z", &TVector::z}}}) {}
    };
    template <class TColor>
    class ColorConverter final : public Internal::ComponentJsonConverter<TColor, 4> {
    public:
        ColorConverter()
            : Internal::ComponentJsonConverter<TColor, 4>(
                  {{{"r", &TColor::r}, {"g", &TColor::g}, {"b", &TColor::b}, {"a", &TColor::a}}}) {}
    };

    // The separator of tree paths.
    static constexpr std::string_view separators = "/";

    // The shared settings (main thread; change them only at start-up).
    static JsonSerializerSettings& jsonSettings();
    // The converters of the engine's value types, in this order: Vector2Converter (of the
    // two-float vector), Vector3Converter (of Engine::Vector3), then ColorConverter once the
    // engine has a colour type (ColorConverter<T> serves any type with float r, g, b, a).
    // They are not part of jsonSettings.
    static const std::vector<const JsonConverter*>& engineConverters();

    // ---- Settings applied to trees ----------------------------------------------------

    // The tree as the shared settings write it.
    static Json ApplyWriteSettings(Json tree);
    // The tree as the shared settings read it.
    static Json ApplyReadSettings(Json tree);

    // ---- Serialising ------------------------------------------------------------------

    // Compact JSON with the shared settings; a value that cannot be written raises
    // JsonException.
    template <class T>
    static std::string Serialize(const T& obj) {
        return Guarded([&] { return ApplyWriteSettings(ToTree(obj)).dump(); });
    }
    // Makes the file's folder, then writes Serialize(obj) over the file. Errors are logged,
    // never raised.
    template <class T>
    static void SerializeFile(const T& obj, std::string_view path) {
        try {
            WriteText(path, Serialize(obj));
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Writes the value indented with one tab per level and without the shared settings (null
    // and default members are written). Errors are raised.
    template <class T>
    static void SerializePretty(std::string_view path, const T& obj) {
        const std::string text = Guarded([&] { return ToTree(obj).dump(1, '\t'); });
        WriteText(path, text);
    }

    // ---- Parsing ----------------------------------------------------------------------

    // The value read from the text; on any error: logged with the intro "From type <T>",
    // T's default returned.
    template <class T>
    static T Deserialize(std::string_view data) {
        try {
            return Read<T>(data);
        } catch (const std::exception& e) {
            Log::Exception(e, "From type {0}", TypeText<T>());
            return T{};
        }
    }
    // UTF-8 bytes, decoded first.
    template <class T>
    static T Deserialize(std::span<const std::uint8_t> data) {
        return Deserialize<T>(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    // T's default on any error, nothing logged.
    template <class T>
    static T TryDeserialize(std::string_view data) {
        try {
            return Read<T>(data);
        } catch (const std::exception&) {
            return T{};
        }
    }
    // The whole file read as text; a missing or unreadable file is an error like bad text
    // (logged, T's default).
    template <class T>
    static T DeserializeFile(std::string_view path) {
        try {
            return Read<T>(ReadText(path));
        } catch (const std::exception& e) {
            Log::Exception(e);
            return T{};
        }
    }
    template <class T>
    static T TryDeserializeFile(std::string_view path) {
        try {
            return Read<T>(ReadText(path));
        } catch (const std::exception&) {
            return T{};
        }
    }

    // ---- Other operations -------------------------------------------------------------

    // Sets the members of `obj` that the text names (nested objects are filled the same
    // way); the others keep their values. Errors are raised (JsonException).
    template <class T>
    static void UpdateFromJson(T& obj, std::string_view data) {
        Guarded([&] {
            Json patch = ApplyReadSettings(Json::parse(data));
            Json current = ApplyReadSettings(ToTree(obj));
            Merge(current, patch);
            current.get_to(obj);
            return 0;
        });
    }
    // The text parsed as an object tree; a text that is not a JSON object raises
    // JsonException.
    static Json PreparePathParsing(std::string_view json);

    // The value at the "/"-separated path (each name but the last must hold an object),
    // converted to T; the default when the tree is absent or the path leads nowhere. A value
    // that cannot be converted logs "Could not convert '<value>' to <type>" and gives the
    // default.
    template <class T>
    static T GetPathValue(const Json* tree, std::string_view path, T defaultValue) {
        T value{};
        return TryGetPathValue(tree, path, value) ? value : defaultValue;
    }
    // The same, true with the value in `res` when found and converted; `res` is T's default
    // otherwise.
    template <class T>
    static bool TryGetPathValue(const Json* tree, std::string_view path, T& res) {
        res = T{};
        const Json* found = FindPath(tree, path);
        if (found == nullptr) return false;
        try {
            res = Convert<T>(*found);
            return true;
        } catch (const std::exception&) {
            Log::Error("Could not convert '{0}' to {1}", TokenText(*found), TypeText<T>());
            res = T{};
            return false;
        }
    }

private:
    template <class T>
    static Json ToTree(const T& obj) {
        return Json(obj);
    }

    template <class T>
    static T Read(std::string_view data) {
        return ApplyReadSettings(Json::parse(data)).template get<T>();
    }

    // Runs `work`, turning the JSON library's errors into JsonException.
    template <class Work>
    static auto Guarded(Work&& work) {
        try {
            return work();
        } catch (const Json::exception& e) {
            throw JsonException(e.what());
        }
    }

    // The library's token-to-value conversion, also reading numbers from texts and texts
    // from numbers.
    template <class T>
    static T Convert(const Json& token) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (token.is_string()) return ParseNumber<T>(token.get_ref<const std::string&>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (token.is_number() || token.is_boolean()) return token.dump();
        }
        return token.template get<T>();
    }
    template <class T>
    static T ParseNumber(const std::string& text) {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(Base::ParseDouble(text, Base::Culture::Invariant()));
        } else if constexpr (Base::ParsableInteger<T>) {
            return Base::ParseInteger<T>(text, Base::Culture::Invariant());
        } else {
            return Json(text).template get<T>();
        }
    }

    template <class T>
    static std::string TypeText() {
        return TypeOf<T>()->ToString();
    }

    static const Json* FindPath(const Json* tree, std::string_view path);
    static std::string TokenText(const Json& token);
    static void Merge(Json& target, const Json& patch);
    static std::string ReadText(std::string_view path);
    static void WriteText(std::string_view path, const std::string& text);
};

}  // namespace Framework
