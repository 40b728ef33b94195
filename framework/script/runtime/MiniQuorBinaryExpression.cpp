#include "framework/script/runtime/MiniQuorBinaryExpression.h"

#include <array>
#include <utility>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/ScriptFrame.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

namespace {

using Row = std::pair<std::string_view, std::string_view>;

constexpr std::array<Row, 17> kOperatorBinding{{
    {"*", "operator_mul"},        {"/", "operator_div"},           {"%", "operator_mod"},
    {"+", "operator_plus"},       {"-", "operator_minus"},         {"<<", "operator_shiftleft"},
    {">>", "operator_shiftright"}, {"<", "operator_inf"},          {">", "operator_sup"},
    {"<=", "operator_infequal"},  {">=", "operator_supequal"},     {"==", "operator_equal"},
    {"!=", "operator_diff"},      {"&", "operator_and"},           {"^", "operator_xor"},
    {"|", "operator_or"},         {"is", "operator_is"},
}};

constexpr std::array<Row, 6> kOperatorClassBinding{{
    {"*", "op_Multiply"},
    {"/", "op_Division"},
    {"+", "op_Addition"},
    {"-", "op_Subtraction"},
    {"==", "op_Equality"},
    {"!=", "op_Inequality"},
}};

template <std::size_t N>
std::string_view Find(const std::array<Row, N>& table, std::string_view op) {
    for (const auto& [text, name] : table) {
        if (text == op) return name;
    }
    return {};
}

template <std::size_t N>
std::string_view TableText(const std::array<Row, N>& table, std::string_view name) {
    for (const auto& [text, function] : table) {
        if (function == name) return text;
    }
    return {};
}

bool IsPrimitive(const TypeInfo* t) { return t && t->IsPrimitive(); }

}  // namespace

std::string_view MiniQuorBinaryExpression::OperatorBinding(std::string_view op) { return Find(kOperatorBinding, op); }

std::string_view MiniQuorBinaryExpression::OperatorClassBinding(std::string_view op) {
    return Find(kOperatorClassBinding, op);
}

MiniQuorBinaryExpression::MiniQuorBinaryExpression(const Token& token, std::unique_ptr<Expression> a,
                                                   std::unique_ptr<Expression> b, ParsingContext* parsingContext)
    : MiniQuorBinaryExpression(token.value, token, std::move(a), std::move(b), parsingContext) {}

MiniQuorBinaryExpression::MiniQuorBinaryExpression(const std::string& opcode, const Token& token,
                                                   std::unique_ptr<Expression> a, std::unique_ptr<Expression> b,
                                                   ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _a(std::move(a)), _b(std::move(b)) {
    Init(opcode, token);
}

void MiniQuorBinaryExpression::Init(const std::string& op, const Token& token) {
    const TypeInfo* ta = _a->GetEvalType();
    const TypeInfo* tb = _b->GetEvalType();
    const auto fail = [&](const std::string& message) { Internal::ThrowCompileError(token, parsingContext(), message); };
    if (op == "&&" || op == "||") {
        _shortcutOperator = op;
        _shortcutAnd = op == "&&";
        if (ta != TypeOf<bool>() || tb != TypeOf<bool>()) fail("Operator '" + token.value + "' need boolean expression");
        return;
    }
    const std::vector<const Expression*> operands{_a.get(), _b.get()};
    std::vector<const TypeInfo*> argTypes{ta, tb};
    const bool builtIn =
        op == "==" || op == "!=" || op == "is" || (IsPrimitive(ta) && IsPrimitive(tb)) || tb == TypeOf<std::string>();
    if (builtIn) {
        const std::string_view name = OperatorBinding(op);
        if (!name.empty())
            _operator = MethodResolution::Get(TypeOf<OperatorImplementations>(), true, name, argTypes, nullptr, &operands);
    } else {
        const std::string_view name = OperatorClassBinding(op);
        if (!name.empty() && ta) _operator = MethodResolution::Get(ta, true, name, argTypes, nullptr, &operands);
    }
    if (_operator) {
        _direct = OperatorImplementations::FindDirectBinary(_operator);
        BindInt32(OperatorImplementations::FindInt32Entries(_operator));
        return;
    }
    if (op == "+" && (ta == TypeOf<std::string>() || tb == TypeOf<std::string>())) {
        _toStringOperation = true;
        return;
    }
    fail("No valid parameter conversion for operator " + token.value + " found with " + Internal::FullName(ta) +
         " and " + Internal::FullName(tb) + " as input");
}

void MiniQuorBinaryExpression::BindInt32(const OperatorImplementations::Int32Entries& entries) {
    _int32 = entries;
    if (!_int32.value && !_int32.test) return;
    _intType = TypeOf<std::int32_t>();
    _intA = ClassifyIntOperand(*_a);
    _intB = ClassifyIntOperand(*_b);
}

MiniQuorBinaryExpression::IntOperand MiniQuorBinaryExpression::ClassifyIntOperand(Expression& operand) {
    IntOperand read;
    if (auto* constant = dynamic_cast<TerminalExpression*>(&operand)) {
        if (constant->value().Type() == TypeOf<std::int32_t>()) {
            read.kind = IntOperand::Kind::Constant;
            read.constant = *static_cast<const std::int32_t*>(constant->value().Data());
        }
    } else if (auto* reference = dynamic_cast<ScriptVariableReference*>(&operand)) {
        read.kind = IntOperand::Kind::Variable;
        read.variable = reference->variable();
    }
    return read;
}

inline bool MiniQuorBinaryExpression::ReadInPlace(const IntOperand& operand, std::int32_t& out) const {
    switch (operand.kind) {
        case IntOperand::Kind::Constant:
            out = operand.constant;
            return true;
        case IntOperand::Kind::Variable: {
            VariableDefinition* v = operand.variable;
            // With no frame running, a frame variable reads as its default: not in place.
            return (v->frameIndex() < 0 || ScriptFrame::Current()) && Internal::ReadInt32(v->Slot(), _intType, out);
        }
        case IntOperand::Kind::General:
            break;
    }
    return false;
}

inline bool MiniQuorBinaryExpression::ReadInt(const IntOperand& operand, Expression& node, const TypeInfo* context,
                                              std::int32_t& out, Any& value) const {
    // Not read in place: the general read gives the value (reading in place has no side effects).
    return ReadInPlace(operand, out) || node.EvalInt(context, out, value);
}

inline bool MiniQuorBinaryExpression::ReadOperands(const TypeInfo* context, std::int32_t& x, std::int32_t& y,
                                                   Any& value) {
    if (!ReadInt(_intA, *_a, context, x, value)) {
        ApplyAfterLeft(context, value);
        return false;
    }
    if (ReadInt(_intB, *_b, context, y, value)) return true;
    ApplyAfterRight(x, value);
    return false;
}

void MiniQuorBinaryExpression::ApplyAfterLeft(const TypeInfo* context, Any& value) {
    Any a = std::move(value);
    value = Apply({std::move(a), _b->Eval(context)});
}

void MiniQuorBinaryExpression::ApplyAfterRight(std::int32_t x, Any& value) { value = Apply({Any(x), std::move(value)}); }

bool MiniQuorBinaryExpression::EvalInt(const TypeInfo* context, std::int32_t& out, Any& value) {
    if (!_int32.value) return Expression::EvalInt(context, out, value);
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (ReadOperands(context, x, y, value)) {
        out = _int32.value(x, y);
        return true;
    }
    return Internal::ReadInt32(value, _intType, out);
}

bool MiniQuorBinaryExpression::EvalCondition() {
    if (_int32.test) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (ReadInPlace(_intA, x) && ReadInPlace(_intB, y)) return _int32.test(x, y);
        return TestOperands();
    }
    if (!_shortcutOperator.empty()) {
        const bool left = _a->EvalCondition();
        return _shortcutAnd ? left && _b->EvalCondition() : left || _b->EvalCondition();
    }
    return Expression::EvalCondition();
}

bool MiniQuorBinaryExpression::TestOperands() {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Any value;
    if (ReadOperands(nullptr, x, y, value)) return _int32.test(x, y);
    return Internal::ToBool(value);
}

Any MiniQuorBinaryExpression::Apply(const std::array<Any, 2>& opParams) const {
    if (_direct) {
        Any result = _direct(opParams[0], opParams[1]);
        if (result.HasValue()) return result;
    }
    return _operator->Invoke(Any(), std::span<const Any>(opParams));
}

Any MiniQuorBinaryExpression::Eval(const TypeInfo* context) {
    if (_int32.value) {
        std::int32_t out = 0;
        Any value;
        if (MiniQuorBinaryExpression::EvalInt(context, out, value)) return Any(out);
        return value;
    }
    if (_int32.test) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        Any value;
        if (ReadOperands(context, x, y, value)) return Any(_int32.test(x, y));
        return value;
    }
    if (!_shortcutOperator.empty()) {
        const bool left = Internal::ToBool(_a->Eval(context));
        if (_shortcutAnd) return Any(left && Internal::ToBool(_b->Eval(context)));
        return Any(left || Internal::ToBool(_b->Eval(context)));
    }
    const std::array<Any, 2> opParams{_a->Eval(context), _b->Eval(context)};
    if (_toStringOperation)
        return Any(Internal::RequireValue(opParams[0]).ToString() + Internal::RequireValue(opParams[1]).ToString());
    if (_operator) return Apply(opParams);
    throw RunTimeException(this, "invalid operation while evaluating a MiniQuorBinaryExpression, please contact a developer");
}

const TypeInfo* MiniQuorBinaryExpression::GetEvalType() const {
    if (_operator) return _operator->ReturnType();
    if (_toStringOperation) return TypeOf<std::string>();
    return TypeOf<bool>();
}

void MiniQuorBinaryExpression::ExportImpl(ExportWriter& writer, int indent) const {
    std::string_view op;
    if (!_shortcutOperator.empty()) {
        op = _shortcutOperator;
    } else if (_toStringOperation) {
        op = "+";
    } else if (_operator) {
        op = TableText(kOperatorBinding, _operator->Name());
        if (op.empty()) op = TableText(kOperatorClassBinding, _operator->Name());
    }
    writer.text += "(";
    _a->Export(writer, indent);
    if (!op.empty()) {
        writer.text += " ";
        writer.text += op;
        writer.text += " ";
    }
    _b->Export(writer, indent);
    writer.text += ")";
}

}  // namespace QuorScript
