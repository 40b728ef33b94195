#pragma once
// A single compiled expression whose value the host reads: a number, a flag or a text that a
// data author writes either as a constant or as a formula (see the value records in
// ExpressionRecord.h).
//
// QuorScriptExpression<T> compiles its text as one expression (not a program body) in a scope
// of its own, which becomes the program's top scope. Compiling, once:
//  1. the text is parsed with ParseEvalExpression (an empty text is the plain error
//     "Expression is empty"; syntax errors are CompilationExceptions with the source line);
//  2. the tree must be readable, else the plain error "Expression cannot be read";
//  3. for a typed result, the tree's type must convert to T (TypeConversion::CanConvert not
//     below 0), else the plain error "Expression does not convert from type {0} to {1}" with
//     the two short type names ("Boolean", "Int32").
// Without lazyCompile the constructor compiles; a lazy expression compiles on its first Eval.
//
// Eval evaluates the tree anew with no expected type. The untyped form,
// QuorScriptExpression<> (T = Framework::Any, which also serves for an object result), gives
// the value unchanged; a typed form converts it as the typed calls of programs do
// (EnsureCastResult): an expression "1" read as a float gives 1.0f. A text result may be
// none (std::optional). Run-time errors of the expression reach the caller.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "framework/script/program/QuorScriptBaseProgram.h"

namespace QuorScript {

class Expression;
class ParsingContext;

// What every expression shares; T only adds the result type and its conversion.
class QuorScriptExpressionBase : public QuorScriptBaseProgram {
public:
    ~QuorScriptExpressionBase() override;

    // Nothing when compiled already.
    void Compile() override;
    // Compiles when needed, then evaluates the tree; the value as the tree gives it.
    Framework::Any EvalValue();

    Expression* expr() const { return _expr.get(); }
    // The type results are converted to; null for the untyped form.
    const Framework::TypeInfo* resultType() const { return _resultType; }
    // The source text.
    std::string ToString() const override { return _stringToCompile; }

protected:
    QuorScriptExpressionBase(std::string text, bool lazyCompile, const Framework::TypeInfo* resultType);

private:
    const Framework::TypeInfo* _resultType;
    std::unique_ptr<ParsingContext> _context;
    std::unique_ptr<Expression> _expr;
};

template <class T = Framework::Any>
class QuorScriptExpression : public QuorScriptExpressionBase {
public:
    static constexpr bool IsUntyped = std::is_same_v<T, Framework::Any>;
    // A text result may be none.
    using Result = std::conditional_t<std::is_same_v<T, std::string>, std::optional<std::string>, T>;

    explicit QuorScriptExpression(std::string text, bool lazyCompile = false)
        : QuorScriptExpressionBase(std::move(text), lazyCompile, ResultTypeInfo()) {}

    Result Eval() {
        Framework::Any value = EvalValue();
        if constexpr (IsUntyped) {
            return value;
        } else {
            Framework::Any converted = EnsureCastResult(value, resultType());
            if constexpr (std::is_same_v<T, std::string>) {
                if (!converted.HasValue()) return std::nullopt;
                return converted.template As<std::string>();
            } else {
                return converted.template As<T>();
            }
        }
    }

private:
    static const Framework::TypeInfo* ResultTypeInfo() {
        if constexpr (IsUntyped) {
            return nullptr;
        } else {
            return Framework::TypeOf<T>();
        }
    }
};

}  // namespace QuorScript
