/*
 * Builds one line of recovery text from a parsed save file. The constructor splits the path into
 * file and key. ToString reads the key through the reader, passes the value through the named
 * converter if there is one, and joins the prefix and the formatted text. Failed lookups leave as
 * exceptions for the caller to handle.
 */
#include "framework/save/SaveRecoveryFieldFormat.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/util/AssemblyHelper.h"
#include "core/util/TypeRegistry.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework::Save {

namespace {

const TypeInfo* FindConverterType(const std::string& name) {
    // The module suffix makes the framework's own class win over one of the same name elsewhere.
    if (const TypeInfo* type = TypeRegistry::Instance().GetType(name + ", Calder-Framework"))
        return type;
    return AssemblyHelper::FindType(name);
}

template <class T>
bool TryFormat(const Any& value, const std::string& format, std::string& text) {
    // The type must match exactly, with no widening: an int32 value is refused by the int64
    // attempt and taken by the int32 one.
    if (value.Type() != TypeOf<T>()) return false;
    text = Base::FormatArg(value.As<T>()).ToString(format, Base::Culture::Current());
    return true;
}

std::string Text(const Any& value, const std::optional<std::string>& format) {
    std::string text;
    const std::string specifier = format.value_or("");
    if (TryFormat<std::int64_t>(value, specifier, text) || TryFormat<std::int32_t>(value, specifier, text) ||
        TryFormat<std::uint64_t>(value, specifier, text) || TryFormat<std::uint32_t>(value, specifier, text) ||
        TryFormat<double>(value, specifier, text) || TryFormat<float>(value, specifier, text) ||
        TryFormat<Base::DateTime>(value, specifier, text))
        return text;
    // Values of other types, such as strings and bools, end here, and the format is not applied to
    // them.
    return value.ToString();
}

}  // namespace

SaveRecoveryFieldFormat::SaveRecoveryFieldFormat(const std::string& path, std::shared_ptr<const SaveFieldReader> reader,
                                                 std::optional<std::string> prefix, std::optional<std::string> format,
                                                 std::optional<std::string> className)
    : _reader(std::move(reader)), _prefix(std::move(prefix)), _format(std::move(format)), _className(std::move(className)) {
    // For "UserData.stats.trophies" the dot is at 8, which gives the file "UserData" and the key
    // "stats.trophies". Without a dot the whole path is the file and the key stays empty.
    const std::size_t dot = path.find('.');
    _file = path.substr(0, dot);
    if (dot != std::string::npos) _key = path.substr(dot + 1);
}

std::string SaveRecoveryFieldFormat::ToString(const Any& source) const {
    Any value = _reader->Read(source, _key);
    const std::string prefix = _prefix.value_or("");
    // Tested before the conversion, so a converter is not called for an absent value.
    if (!value.HasValue()) return prefix;
    if (_className && !_className->empty()) value = Convert(value);
    // The format is chosen by the type of the converted value, not of the one read from the file.
    return prefix + " " + Text(value, _format);
}

Any SaveRecoveryFieldFormat::Convert(const Any& value) const {
    const std::string& name = *_className;
    const Any args[] = {value};
    // The whole name is tried as a class first; only when no such class exists is it split into
    // class and method.
    if (const TypeInfo* type = FindConverterType(name)) {
        for (const ConstructorInfo* constructor : type->GetConstructors())
            if (constructor->GetParameters().size() == 1) return constructor->Invoke(args);
        throw Base::ArgumentException("No constructor of " + type->ToString() + " takes one value", "ClassName");
    }
    // "Game.TimeText.Short" splits at its last dot into the class "Game.TimeText" and the method
    // "Short".
    const std::size_t dot = name.rfind('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : FindConverterType(name.substr(0, dot));
    if (!type) throw Base::ArgumentException("No converter named " + name, "ClassName");
    const std::string methodName = name.substr(dot + 1);
    // The first method with one parameter is taken; only the count is compared, not the
    // parameter's type. The empty Any stands in for the instance, which a static method does not
    // have.
    for (const MethodInfo* method : type->GetMethods(methodName, BindingFlags::Static | BindingFlags::Public))
        if (method->GetParameters().size() == 1) return method->Invoke(Any(), args);
    throw Base::ArgumentException("No public static method " + name + " takes one value", "ClassName");
}

}  // namespace Framework::Save
