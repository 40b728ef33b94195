#pragma once
// The value records that hold either a constant or a formula and read back as a plain value:
// BoolExpression, FloatExpression, IntExpression and StringExpression. Each is a small value
// type of two fields; copying a record copies both and shares the compiled expression.
//
// Parse(s):
//  - s beginning with "=": the rest becomes a QuorScriptExpression of the record's type,
//    compiled at once (its errors leave Parse); the constant is the type's default;
//  - otherwise s read as the plain type, with no expression: a bool is "True" or "False" in
//    any letter case with white space around allowed; a float or int is read with the
//    invariant culture ("." decimals on every device); a bad text is a FormatException (an
//    OverflowException for an int out of range); a string record keeps s itself.
// Value: the expression evaluated anew on every read when there is one, else the constant.
// A record also converts implicitly to its plain value (registered as "op_Implicit"), so a
// script can use a record where the plain type is expected.
// ToString: "=" and the expression's text, else the constant's text: "True"/"False", the
// int's decimal digits, the string itself, and the float's shortest text that reads back to
// the same float, written with the invariant culture as Parse reads it (so a value written on
// one device reads back on any other).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/Registration.h"
#include "framework/script/program/QuorScriptExpression.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/base/Parse.h"

namespace QuorScript {

template <class Self, class T>
class ExpressionRecord {
public:
    // What the record reads back as (a string record may hold none).
    using Plain = std::conditional_t<std::is_same_v<T, std::string>, std::optional<std::string>, T>;
    using ExpressionType = QuorScriptExpression<T>;

    static Self Parse(std::string_view text) {
        Self record;
        if (!text.empty() && text.front() == '=') {
            record._expression = std::make_shared<ExpressionType>(std::string(text.substr(1)));
        } else {
            record._explicitValue = ReadPlain(text);
        }
        return record;
    }

    Plain Value() const { return _expression ? _expression->Eval() : _explicitValue; }
    operator Plain() const { return Value(); }

    std::string ToString() const {
        if (_expression) return "=" + _expression->stringToCompile();
        if constexpr (std::is_same_v<T, bool>) {
            return _explicitValue ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return _explicitValue.value_or(std::string());
        } else {
            return Base::FormatWith(Base::Culture::Invariant(), "{0}", {_explicitValue});
        }
    }

    const std::shared_ptr<ExpressionType>& expression() const { return _expression; }
    const Plain& explicitValue() const { return _explicitValue; }

protected:
    // The description every record shares, under its own name in "QuorScript".
    static void Describe(Framework::TypeBuilder<Self>& t, const char* name) {
        t.Name("QuorScript", name)
            .ValueType()
            .template Constructor<>()
            .StaticMethod("Parse", &ExpressionRecord::ParseText, {"s"})
            .Property("Value", &ExpressionRecord::ValueOf)
            .Method("ToString", &ExpressionRecord::TextOf)
            .StaticMethod("op_Implicit", &ExpressionRecord::ValueOf, {"value"});
    }

private:
    static Plain ReadPlain(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            return Base::ParseBool(text);
        } else if constexpr (std::is_same_v<T, float>) {
            return Base::ParseFloat(text, Base::Culture::Invariant());
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return Base::ParseInteger<std::int32_t>(text, Base::Culture::Invariant());
        } else {
            return std::string(text);
        }
    }
    // The registry's forms (the record as a const reference to Self).
    static Self ParseText(const std::string& text) { return Parse(text); }
    static Plain ValueOf(const Self& record) { return record.Value(); }
    static std::string TextOf(const Self& record) { return record.ToString(); }

    Plain _explicitValue{};
    std::shared_ptr<ExpressionType> _expression;
};

}  // namespace QuorScript
