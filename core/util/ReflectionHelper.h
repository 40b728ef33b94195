#pragma once
// Reading and writing fields and properties by name, along dotted member paths; turning a
// text into a member's value type; listing members filtered by kind and attributes; and
// small questions about members.
//
// A path such as "a.b.c" is walked one member per segment. A value that is a type object
// (an Any holding a TypeInfo) reaches that type's static members and nested types; a
// segment that names no member (or a member without a value) is tried as a type name, so a
// path may begin with a type's simple name and go on with its static members.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Array.h"
#include "core/util/MemberInfo.h"
#include "core/util/TypeInfo.h"

namespace Framework::Reflection {

class ReflectionHelper {
public:
    // Instance and static, public and non-public members (60).
    static constexpr BindingFlags findAllFlags =
        BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic;

    // The value at the end of the dotted path, or absent.
    static Any GetReflectionValue(const Any& obj, std::string_view property, bool allowPrivate);
    // Writes `value` to the last member of the dotted path; the members on the way must be
    // public. A text is first turned into the member's type (CastPropertyValue). False when
    // the path does not lead to a field or property; a value that does not fit the member
    // is an ArgumentException.
    static bool SetReflectionValue(const Any& obj, std::string_view property, const Any& value, bool allowPrivate);

    // A type by full name in the core module ("Name, Module" looks in that module), else in
    // the base module, else by simple name ignoring case over every module.
    static const TypeInfo* GetType(std::string_view typeName);

    // The text as a value of `type`: enum value names (also after a "Kind." prefix); for
    // booleans true exactly for "1", "true", "on" and "checked"; else the general
    // conversion of text (numbers parsed with the invariant culture; the text type gives the
    // text). Absent for an absent type or an empty text. A text that does not convert is a
    // FormatException, OverflowException or InvalidCastException.
    static Any CastPropertyValue(const TypeInfo* type, std::string_view value);

    // The members of `type` under the flags, in order, whose kind is in `memberTypes`, that
    // are not properties without a public getter, and that carry none of `excludingAttr`.
    static std::vector<const MemberInfo*> GetMembers(const TypeInfo* type, BindingFlags bindingFlags,
                                                     MemberTypes memberTypes,
                                                     const std::vector<const TypeInfo*>* excludingAttr);
    // The value of the first field or property of `obj` named `fieldName` (not case
    // sensitive: both lower-cased in the current culture), or absent.
    static Any GetObjectFieldValue(const Any& obj, std::string_view fieldName, bool caseSensitive);
    // The member's value on `instance` (static members on none); absent for an instance
    // member without an instance; the text "null" for any other member kind or failure.
    static Any GetFieldOrPropertyValue(const MemberInfo* m, const Any& instance);

    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> GetAttributes(const MemberInfo* m) {
        if (!m) return std::nullopt;
        std::vector<std::shared_ptr<T>> out;
        for (const Any& a : m->GetCustomAttributes(TypeOf<T>(), true)) out.push_back(a.AsShared<T>());
        return out;
    }
    template <class T>
    static std::shared_ptr<T> GetAttribute(const MemberInfo* m) {
        auto all = GetAttributes<T>(m);
        return all && !all->empty() ? all->front() : nullptr;
    }
    static bool HasAttribute(const MemberInfo* m, const TypeInfo* attributeType);
    static bool HasAnyAttribute(const MemberInfo* m, const std::vector<const TypeInfo*>& attributeTypes);

    // Fields, properties (their public getter's, else public setter's flag) and methods; any
    // other kind is a NotImplementedException "<Kind> is not handled by this function".
    static bool IsStatic(const MemberInfo* m);
    // A field's declared type or a property's type; any other kind is an ArgumentException
    // "Member type '<Kind>' is not valid.".
    static const TypeInfo* GetFieldOrPropertyType(const MemberInfo* m);
    static bool IsParams(const ParameterInfo& param) { return param.IsParams(); }
    // A new array of element type `type` holding the values in order. An absent array is a
    // NullReferenceException "array", the root object type an ArgumentException "type", a
    // value the array cannot hold an InvalidCastException.
    static Any ConvertToTypedArray(const Array<Any>* array, const TypeInfo* type);
};

}  // namespace Framework::Reflection
