#pragma once
// Type utilities over the registry: the keyword table of the built-in types, source-style
// type names ("int", "Framework.Pool<string>", "float[][]"), the loose conversion of a
// configuration value to a requested type, and small questions about types.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Dictionary.h"
#include "core/util/TypeInfo.h"

namespace Framework {

class TypeHelper {
public:
    // The numeric kind of a keyword type.
    enum class FAST_TYPE : std::int32_t {
        STRING = 0,
        OBJECT = 1,
        BOOL = 2,
        BYTE = 3,
        SBYTE = 4,
        CHAR = 5,
        FLOAT = 6,
        DOUBLE = 7,
        DECIMAL = 8,
        SHORT = 9,
        INT = 10,
        LONG = 11,
        USHORT = 12,
        UINT = 13,
        ULONG = 14,
        VOID = 15,
    };

    // One entry of the keyword table.
    class TypeTool {
    public:
        TypeTool(std::string name, FAST_TYPE customId) : name(std::move(name)), customId(customId) {}
        std::string name;
        FAST_TYPE customId;
    };

    // The keyword table's entry of exactly this type, or absent (derived types, enums,
    // nullable forms and arrays are not in it).
    static const TypeTool* FindTypeTool(const TypeInfo* type);

    // The type as source text writes it: keyword names, generic arguments in "<...>",
    // arrays with "[]" (rank not shown), nested types joined by ".".
    static std::string GetFriendlyName(const TypeInfo* type);

    // Converts a loosely typed value to T: text is parsed when T is a number kind, a
    // boolean or a character (always with the invariant culture, whatever the device's);
    // numbers convert between kinds (halves of fractions round to even; values out of
    // range are an OverflowException); an absent value gives `defaultValue`. Text of the
    // wrong shape is a FormatException; a value that does not end up a T is an
    // InvalidCastException.
    template <class T>
    static T FriendlyConvert(const Any& x, T defaultValue) {
        if (!x.HasValue()) return defaultValue;
        return FriendlyConvertTo(x, TypeOf<T>()).template As<T>();
    }
    // Steps of FriendlyConvert before its result check: the value converted toward
    // `target` (or unchanged when no conversion applies).
    static Any FriendlyConvertTo(const Any& x, const TypeInfo* target);
    // Parses a text as the keyword type of `kind` under the invariant culture.
    static Any ParseAs(const std::string& text, FAST_TYPE kind);
    // Converts a keyword-kind value (not text) to the keyword type of `kind`.
    static Any ConvertKind(const Any& value, FAST_TYPE sourceKind, FAST_TYPE kind);

    // The general conversion between the convertible primitive types (booleans, characters,
    // the number kinds, decimal) and text: whether a type takes part in it, and the value
    // converted to `type`. Text is read and written with the invariant culture whatever the
    // device's; numbers convert between kinds as ConvertKind does. Absent converts to absent
    // for text and is an InvalidCastException for the other types; a conversion that does
    // not exist (a boolean to a character, ...) is an InvalidCastException, text of the wrong
    // shape a FormatException, a value out of range an OverflowException.
    static bool IsConvertible(const TypeInfo* type);
    static Any ChangeType(const Any& value, const TypeInfo* type);
    // The text of a convertible value under the invariant culture.
    static std::string InvariantText(const Any& value);

    // Whether `type` is, or implements, `interfaceType`: by assignability; a generic
    // definition as `interfaceType` also matches its closed forms among the type and its
    // interfaces, and a closed generic type answers for its definition too.
    static bool ImplementInterface(const TypeInfo* type, const TypeInfo* interfaceType);
    // Whether the type is Nullable<T> (std::optional<T>) of a value type.
    static bool IsNullable(const TypeInfo* type);

    // The instance methods of `type` (public and not) that carry an attribute of type T
    // (not inherited), each with the first such attribute. With `parameters`, only
    // methods whose parameter types are exactly those, in order.
    template <class T>
    static std::vector<std::pair<const MethodInfo*, std::shared_ptr<T>>> GetMethodByAtttribute(
        const TypeInfo* type, const std::vector<const TypeInfo*>* parameters = nullptr) {
        std::vector<std::pair<const MethodInfo*, std::shared_ptr<T>>> out;
        for (const auto& [method, attribute] : MethodsWithAttribute(type, TypeOf<T>(), parameters))
            out.emplace_back(method, attribute.template AsShared<T>());
        return out;
    }
    static std::vector<std::pair<const MethodInfo*, Any>> MethodsWithAttribute(
        const TypeInfo* type, const TypeInfo* attributeType, const std::vector<const TypeInfo*>* parameters);

private:
    static const Dictionary<const TypeInfo*, TypeTool>& TypeTools();
};

}  // namespace Framework
