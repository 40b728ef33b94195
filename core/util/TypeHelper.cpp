/*
 * Converts loosely typed values between the built-in types, writes type names as source text does,
 * and answers questions about types and their methods. Conversions start from one constant table
 * that maps a type to its kind; the kinds then decide between parsing a text (ParseAs), formatting
 * one (InvariantText) and converting a number (ConvertKind). FriendlyConvertTo hands back
 * unchanged what it has no rule for, whereas ChangeType throws. Numbers pass through an
 * intermediate Number, so that each source kind needs one way in and each target kind one way out.
 */
#include "core/util/TypeHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/base/Culture.h"
#include "platform/base/Decimal.h"
#include "platform/base/Format.h"
#include "platform/base/Parse.h"
#include "platform/base/Rounding.h"

namespace Framework {

using Kind = TypeHelper::FAST_TYPE;

// The table is built once, on first use, and is constant afterwards, so later lookups need no
// lock. A kind added here also needs its case in KindType, ParseAs, ConvertKind and InvariantText.
const Dictionary<const TypeInfo*, TypeHelper::TypeTool>& TypeHelper::TypeTools() {
    static const Dictionary<const TypeInfo*, TypeTool> table = [] {
        Dictionary<const TypeInfo*, TypeTool> t;
        t.Add(TypeOf<std::string>(), TypeTool("string", Kind::STRING));
        t.Add(TypeOf<Any>(), TypeTool("object", Kind::OBJECT));
        t.Add(TypeOf<bool>(), TypeTool("bool", Kind::BOOL));
        t.Add(TypeOf<std::uint8_t>(), TypeTool("byte", Kind::BYTE));
        t.Add(TypeOf<std::int8_t>(), TypeTool("sbyte", Kind::SBYTE));
        t.Add(TypeOf<char16_t>(), TypeTool("char", Kind::CHAR));
        t.Add(TypeOf<float>(), TypeTool("float", Kind::FLOAT));
        t.Add(TypeOf<double>(), TypeTool("double", Kind::DOUBLE));
        t.Add(TypeOf<Base::Decimal>(), TypeTool("decimal", Kind::DECIMAL));
        t.Add(TypeOf<std::int16_t>(), TypeTool("short", Kind::SHORT));
        t.Add(TypeOf<std::int32_t>(), TypeTool("int", Kind::INT));
        t.Add(TypeOf<std::int64_t>(), TypeTool("long", Kind::LONG));
        t.Add(TypeOf<std::uint16_t>(), TypeTool("ushort", Kind::USHORT));
        t.Add(TypeOf<std::uint32_t>(), TypeTool("uint", Kind::UINT));
        t.Add(TypeOf<std::uint64_t>(), TypeTool("ulong", Kind::ULONG));
        t.Add(TypeOf<void>(), TypeTool("void", Kind::VOID));
        // Both void and VoidType stand for "void", so either one is found under the same kind.
        t.Add(TypeOf<VoidType>(), TypeTool("void", Kind::VOID));
        return t;
    }();
    return table;
}

const TypeHelper::TypeTool* TypeHelper::FindTypeTool(const TypeInfo* type) { return TypeTools().Find(type); }

// --- Friendly names ------------------------------------------------------------------------------

std::string TypeHelper::GetFriendlyName(const TypeInfo* type) {
    if (!type) return {};
    // The keyword table is asked first, so a built-in type gets its short name before its full
    // text is looked at.
    if (const TypeTool* tool = FindTypeTool(type)) return tool->name;
    // The element type is named first and "[]" added behind it, so an array of float arrays
    // becomes "float[]" and then "float[][]".
    if (type->IsArray() && type->GetElementType()) return GetFriendlyName(type->GetElementType()) + "[]";
    std::string text = type->ToString();
    if (type->IsGenericType()) {
        // The text is cut at the backtick that precedes the number of generic arguments, and the
        // arguments are then written by recursion: "Framework.Pool`1" with a string argument
        // becomes "Framework.Pool<string>".
        const std::size_t tick = text.find('`');
        if (tick != std::string::npos && tick > 0) text.resize(tick);
        text += "<";
        const auto args = type->GetGenericArguments();
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) text += ", ";
            text += GetFriendlyName(args[i]);
        }
        text += ">";
    }
    for (char& c : text) {
        if (c == '+') c = '.';
    }
    return text;
}

// --- Loose conversion ----------------------------------------------------------------------------

namespace {

// These range tests depend on the numeric order of FAST_TYPE. BOOL to ULONG is 2 to 14 and so
// takes in CHAR, FLOAT, DOUBLE and DECIMAL as well; reordering the enum would change the answers
// without an error.
bool IsNumberKind(Kind k) { return k >= Kind::BOOL && k <= Kind::ULONG; }
// SHORT to ULONG is 9 to 14, and BYTE and SBYTE lie outside that run and are named separately.
// BOOL and CHAR do not count as integers here.
bool IsIntegerKind(Kind k) {
    return k == Kind::BYTE || k == Kind::SBYTE || (k >= Kind::SHORT && k <= Kind::ULONG);
}

// The way back from a kind to its type, used for the type names in the error messages below.
const TypeInfo* KindType(Kind k) {
    switch (k) {
        case Kind::STRING: return TypeOf<std::string>();
        case Kind::OBJECT: return TypeOf<Any>();
        case Kind::BOOL: return TypeOf<bool>();
        case Kind::BYTE: return TypeOf<std::uint8_t>();
        case Kind::SBYTE: return TypeOf<std::int8_t>();
        case Kind::CHAR: return TypeOf<char16_t>();
        case Kind::FLOAT: return TypeOf<float>();
        case Kind::DOUBLE: return TypeOf<double>();
        case Kind::DECIMAL: return TypeOf<Base::Decimal>();
        case Kind::SHORT: return TypeOf<std::int16_t>();
        case Kind::INT: return TypeOf<std::int32_t>();
        case Kind::LONG: return TypeOf<std::int64_t>();
        case Kind::USHORT: return TypeOf<std::uint16_t>();
        case Kind::UINT: return TypeOf<std::uint32_t>();
        case Kind::ULONG: return TypeOf<std::uint64_t>();
        case Kind::VOID: return TypeOf<void>();
    }
    return nullptr;
}

[[noreturn]] void InvalidCast(Kind from, Kind to) {
    throw Base::InvalidCastException("Invalid cast from '" + KindType(from)->Name() + "' to '" + KindType(to)->Name() +
                                     "'.");
}

[[noreturn]] void Overflow(Kind to) {
    const std::string& name = KindType(to)->Name();
    // Chooses the article by the first letter, upper case only: a name beginning with "I" gets
    // "an", one beginning with "B" gets "a". An empty name gets "a".
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    throw Base::OverflowException("Value was either too large or too small for " + std::string(vowel ? "an " : "a ") +
                                  name + ".");
}

// A number of any keyword kind, held exactly where it can be.
struct Number {
    // `form` tells which one of `i`, `u` and `d` holds the number; the other two stay 0 and must
    // not be read.
    enum class Form { Signed, Unsigned, Real } form = Form::Signed;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
};

// Narrows the number to T after a range check, so a value that does not fit throws instead of
// wrapping round. `to` serves the message alone and may differ from T, as it does for CHAR, which
// is converted as a 16-bit unsigned integer.
template <class T>
Any IntegerFrom(const Number& n, Kind to) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    switch (n.form) {
        case Number::Form::Signed:
            if constexpr (std::is_signed_v<T>) {
                if (n.i < static_cast<std::int64_t>(lo) || n.i > static_cast<std::int64_t>(hi)) Overflow(to);
            } else {
                // The sign is tested before the cast: -1 cast to 64 unsigned bits is the largest
                // 64-bit value, which would pass the upper check when T is that wide.
                if (n.i < 0 || static_cast<std::uint64_t>(n.i) > static_cast<std::uint64_t>(hi)) Overflow(to);
            }
            return Any(static_cast<T>(n.i));
        case Number::Form::Unsigned:
            if (n.u > static_cast<std::uint64_t>(hi)) Overflow(to);
            return Any(static_cast<T>(n.u));
        case Number::Form::Real: {
            // Rounding comes before the range check, so for a byte 254.5 becomes 254 and fits,
            // while 255.5 becomes 256 and overflows.
            const double r = Base::RoundHalfEven(n.d);
            // The bounds as doubles: hi + 1 is exact for every width, hi itself may not be.
            const double upper = static_cast<double>(hi) + 1.0;
            // For a 32-bit signed T `upper` is 2147483648.0 and is itself excluded. For 64 signed
            // bits `hi` already rounds up to 2^63 as a double, so "r <= hi" would let 2^63
            // through. The negated form also sends NaN to Overflow, since its comparisons are
            // false.
            if (!(r >= static_cast<double>(lo) && r < upper)) Overflow(to);
            return Any(static_cast<T>(r));
        }
    }
    Overflow(to);
}

double RealOf(const Number& n) {
    switch (n.form) {
        case Number::Form::Signed: return static_cast<double>(n.i);
        case Number::Form::Unsigned: return static_cast<double>(n.u);
        case Number::Form::Real: return n.d;
    }
    return 0;
}

Base::Decimal DecimalOf(const Number& n, Kind to) {
    switch (n.form) {
        case Number::Form::Signed: return Base::Decimal(n.i);
        // Goes through text because values above the signed 64-bit maximum would not survive a
        // cast to the signed type used in the case before.
        case Number::Form::Unsigned: return Base::Decimal::Parse(std::to_string(n.u), Base::Culture::Invariant());
        case Number::Form::Real: {
            // Infinities and NaN have no decimal form and are reported as out of range.
            if (!std::isfinite(n.d)) Overflow(to);
            // The shortest text that reads back as the same double, in plain digits.
            const std::string text = Base::FormatWith(Base::Culture::Invariant(), "{0:R}", {Base::FormatArg(n.d)});
            // A text with an exponent, such as "1E-05", is not parsed but written again with 28
            // fixed decimals; digits beyond the 28th are rounded away.
            if (text.find_first_of("Ee") == std::string::npos) return Base::Decimal::Parse(text, Base::Culture::Invariant());
            const std::string fixed = Base::FormatWith(Base::Culture::Invariant(), "{0:F28}", {Base::FormatArg(n.d)});
            return Base::Decimal::Parse(fixed, Base::Culture::Invariant());
        }
    }
    return Base::Decimal();
}

}  // namespace

// A text asked for as STRING, OBJECT or VOID comes back as it is, without parsing. The other kinds
// leave errors of shape or range to the parser, whose exceptions pass through.
Any TypeHelper::ParseAs(const std::string& text, FAST_TYPE kind) {
    const Base::Culture& inv = Base::Culture::Invariant();
    switch (kind) {
        case Kind::BOOL: return Any(Base::ParseBool(text));
        case Kind::CHAR: return Any(Base::ParseChar(text));
        case Kind::BYTE: return Any(Base::ParseInteger<std::uint8_t>(text, inv));
        case Kind::SBYTE: return Any(Base::ParseInteger<std::int8_t>(text, inv));
        case Kind::SHORT: return Any(Base::ParseInteger<std::int16_t>(text, inv));
        case Kind::USHORT: return Any(Base::ParseInteger<std::uint16_t>(text, inv));
        case Kind::INT: return Any(Base::ParseInteger<std::int32_t>(text, inv));
        case Kind::UINT: return Any(Base::ParseInteger<std::uint32_t>(text, inv));
        case Kind::LONG: return Any(Base::ParseInteger<std::int64_t>(text, inv));
        case Kind::ULONG: return Any(Base::ParseInteger<std::uint64_t>(text, inv));
        case Kind::FLOAT: return Any(Base::ParseFloat(text, inv));
        case Kind::DOUBLE: return Any(Base::ParseDouble(text, inv));
        case Kind::DECIMAL: return Any(Base::Decimal::Parse(text, inv));
        case Kind::STRING:
        case Kind::OBJECT:
        case Kind::VOID: return Any(text);
    }
    return Any(text);
}

// `value` must hold exactly the type that `from` names, because it is read with As of that type.
// The first switch loads it into a Number and rejects pairs that have no conversion; the second
// writes the Number out as the target kind. For example, DOUBLE 2.5 to INT gives 2 and 3.5 gives
// 4.
Any TypeHelper::ConvertKind(const Any& value, FAST_TYPE from, FAST_TYPE to) {
    if (from == to) return value;
    // Texts are the business of ParseAs, and OBJECT and VOID have no number to read.
    if (from == Kind::OBJECT || from == Kind::VOID || from == Kind::STRING) InvalidCast(from, to);
    Number n;
    switch (from) {
        case Kind::BOOL:
            if (to == Kind::CHAR) InvalidCast(from, to);
            n.i = value.As<bool>() ? 1 : 0;
            break;
        case Kind::CHAR:
            // A character converts to the integer kinds alone, by its code: 'A' gives 65. BOOL,
            // FLOAT, DOUBLE and DECIMAL are refused.
            if (to == Kind::BOOL || !IsIntegerKind(to)) InvalidCast(from, to);
            n.i = value.As<char16_t>();
            break;
        case Kind::BYTE: n.i = value.As<std::uint8_t>(); break;
        case Kind::SBYTE: n.i = value.As<std::int8_t>(); break;
        case Kind::SHORT: n.i = value.As<std::int16_t>(); break;
        case Kind::USHORT: n.i = value.As<std::uint16_t>(); break;
        case Kind::INT: n.i = value.As<std::int32_t>(); break;
        case Kind::UINT: n.i = value.As<std::uint32_t>(); break;
        case Kind::LONG: n.i = value.As<std::int64_t>(); break;
        // The one integer kind whose values may exceed a signed 64-bit integer, so it uses the
        // unsigned form; UINT and the smaller kinds fit in `i`.
        case Kind::ULONG:
            n.form = Number::Form::Unsigned;
            n.u = value.As<std::uint64_t>();
            break;
        case Kind::FLOAT:
        case Kind::DOUBLE:
        case Kind::DECIMAL:
            if (to == Kind::CHAR) InvalidCast(from, to);
            n.form = Number::Form::Real;
            n.d = from == Kind::FLOAT    ? static_cast<double>(value.As<float>())
                  : from == Kind::DOUBLE ? value.As<double>()
                                         : Base::ParseDouble(value.As<Base::Decimal>().ToString(Base::Culture::Invariant()),
                                                             Base::Culture::Invariant());
            break;
        default: InvalidCast(from, to);
    }
    switch (to) {
        case Kind::BOOL: return Any(RealOf(n) != 0 || (n.form == Number::Form::Unsigned && n.u != 0));
        // Only integer kinds get this far, since BOOL, FLOAT, DOUBLE and DECIMAL were refused
        // above. CHAR is passed as the kind so that an overflow message names the character type
        // and not the 16-bit integer.
        case Kind::CHAR: {
            Any code = IntegerFrom<std::uint16_t>(n, Kind::CHAR);
            return Any(static_cast<char16_t>(code.As<std::uint16_t>()));
        }
        case Kind::BYTE: return IntegerFrom<std::uint8_t>(n, to);
        case Kind::SBYTE: return IntegerFrom<std::int8_t>(n, to);
        case Kind::SHORT: return IntegerFrom<std::int16_t>(n, to);
        case Kind::USHORT: return IntegerFrom<std::uint16_t>(n, to);
        case Kind::INT: return IntegerFrom<std::int32_t>(n, to);
        case Kind::UINT: return IntegerFrom<std::uint32_t>(n, to);
        case Kind::LONG: return IntegerFrom<std::int64_t>(n, to);
        case Kind::ULONG: return IntegerFrom<std::uint64_t>(n, to);
        case Kind::FLOAT: return Any(static_cast<float>(RealOf(n)));
        case Kind::DOUBLE: return Any(RealOf(n));
        case Kind::DECIMAL:
            if (from == Kind::DECIMAL) return value;
            return Any(DecimalOf(n, to));
        default: InvalidCast(from, to);
    }
}

Any TypeHelper::FriendlyConvertTo(const Any& x, const TypeInfo* target) {
    if (!x.HasValue()) return x;
    const TypeTool* source = FindTypeTool(x.Type());
    // A value whose own type is not in the table, such as an object of a class, is passed on
    // unchanged for the caller to check.
    if (!source) return x;
    const TypeTool* wanted = FindTypeTool(target);
    if (source->customId == Kind::STRING) {
        if (!wanted || wanted->customId == Kind::STRING || wanted->customId == Kind::OBJECT ||
            wanted->customId == Kind::VOID)
            return x;
        return ParseAs(x.As<std::string>(), wanted->customId);
    }
    // STRING is not a number kind, so a number asked for as text falls through and comes back as a
    // number; ChangeType, in contrast, would format it.
    if (wanted && IsNumberKind(wanted->customId)) return ConvertKind(x, source->customId, wanted->customId);
    // Enums are not in the keyword table and are recognised by their type; a number meant for one
    // is brought to INT. A text for an enum has already been returned unchanged above.
    if (!wanted && target && target->IsEnum()) return ConvertKind(x, source->customId, Kind::INT);
    return x;
}

// --- The general primitive conversion ------------------------------------------------------------

bool TypeHelper::IsConvertible(const TypeInfo* type) {
    // OBJECT and VOID are in the table for their names and are left out here, because no value can
    // be parsed or converted to them.
    const TypeTool* tool = FindTypeTool(type);
    return tool && tool->customId != Kind::OBJECT && tool->customId != Kind::VOID;
}

std::string TypeHelper::InvariantText(const Any& value) {
    const TypeTool* tool = FindTypeTool(value.Type());
    if (!tool) return value.ToString();
    const Base::Culture& inv = Base::Culture::Invariant();
    auto text = [&](const Base::FormatArg& arg) { return Base::FormatWith(inv, "{0}", {arg}); };
    switch (tool->customId) {
        case Kind::BOOL: return value.As<bool>() ? "True" : "False";
        case Kind::CHAR: return text(Base::FormatArg(value.As<char16_t>()));
        case Kind::BYTE: return text(Base::FormatArg(value.As<std::uint8_t>()));
        case Kind::SBYTE: return text(Base::FormatArg(value.As<std::int8_t>()));
        case Kind::SHORT: return text(Base::FormatArg(value.As<std::int16_t>()));
        case Kind::USHORT: return text(Base::FormatArg(value.As<std::uint16_t>()));
        case Kind::INT: return text(Base::FormatArg(value.As<std::int32_t>()));
        case Kind::UINT: return text(Base::FormatArg(value.As<std::uint32_t>()));
        case Kind::LONG: return text(Base::FormatArg(value.As<std::int64_t>()));
        case Kind::ULONG: return text(Base::FormatArg(value.As<std::uint64_t>()));
        case Kind::FLOAT: return text(Base::FormatArg(value.As<float>()));
        case Kind::DOUBLE: return text(Base::FormatArg(value.As<double>()));
        case Kind::DECIMAL: return value.As<Base::Decimal>().ToString(inv);
        default: return value.ToString();
    }
}

// The checks run in a fixed order: the target first, then an absent value, then the source. An
// unsuitable target therefore throws even when the value is absent, and by the time ConvertKind is
// reached both sides are known to be BOOL, CHAR or a number kind.
Any TypeHelper::ChangeType(const Any& value, const TypeInfo* type) {
    const TypeTool* wanted = FindTypeTool(type);
    if (!wanted || !IsConvertible(type)) throw Base::InvalidCastException("Invalid cast to '" + (type ? type->FullName() : std::string("null")) + "'.");
    if (!value.HasValue()) {
        if (wanted->customId == Kind::STRING) return value;
        throw Base::InvalidCastException("Null object cannot be converted to a value type.");
    }
    const TypeTool* source = FindTypeTool(value.Type());
    if (!source || !IsConvertible(value.Type()))
        throw Base::InvalidCastException("Object must implement IConvertible.");
    // Equal kinds return early, so a text asked for as text is neither parsed nor formatted.
    if (source->customId == wanted->customId) return value;
    if (source->customId == Kind::STRING) return ParseAs(value.As<std::string>(), wanted->customId);
    if (wanted->customId == Kind::STRING) return Any(InvariantText(value));
    return ConvertKind(value, source->customId, wanted->customId);
}

// --- Questions about types ---------------------------------------------------------------------

bool TypeHelper::ImplementInterface(const TypeInfo* type, const TypeInfo* interfaceType) {
    if (!type || !interfaceType) return false;
    if (interfaceType->IsAssignableFrom(type)) return true;
    // Assignability alone may not link an open generic definition with its closed forms, so the
    // definitions are compared: first that of the type itself, then those of its interfaces.
    if (interfaceType->IsGenericTypeDefinition()) {
        if (type->GetGenericTypeDefinition() == interfaceType) return true;
        for (const TypeInfo* i : type->GetInterfaces()) {
            if (i->GetGenericTypeDefinition() == interfaceType) return true;
        }
    }
    const TypeInfo* definition = type->GetGenericTypeDefinition();
    // A closed generic type is also judged by its definition. The test against `type` avoids
    // asking again about a type that is its own definition.
    return definition && definition != type && interfaceType->IsAssignableFrom(definition);
}

bool TypeHelper::IsNullable(const TypeInfo* type) { return type && type->GetNullableUnderlyingType() != nullptr; }

std::vector<std::pair<const MethodInfo*, Any>> TypeHelper::MethodsWithAttribute(
    const TypeInfo* type, const TypeInfo* attributeType, const std::vector<const TypeInfo*>* parameters) {
    std::vector<std::pair<const MethodInfo*, Any>> out;
    if (!type) return out;
    for (const MethodInfo* m :
         type->GetMethods(BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic)) {
        std::vector<Any> found = m->GetCustomAttributes(attributeType, false);
        if (found.empty()) continue;
        // Lists of different length are unequal, so an empty `parameters` selects the methods
        // without parameters, while a null one switches the filter off.
        if (parameters && !std::ranges::equal(m->GetParameters(), *parameters, {}, &ParameterInfo::ParameterType))
            continue;
        // A method appears once even if it carries several such attributes; the first one found
        // represents it.
        out.emplace_back(m, found.front());
    }
    return out;
}

}  // namespace Framework
