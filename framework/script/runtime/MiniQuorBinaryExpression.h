#pragma once
// A binary operator, bound when built (ta, tb the operands' static types):
//  1. "&&" and "||" short-circuit; both operands must be exactly bool: "Operator '{0}' need
//     boolean expression".
//  2. The built-in path (the operator is "==", "!=" or "is", or both types are primitive, or
//     tb is string): the OperatorImplementations function of the operator's name for (ta, tb).
//  3. Otherwise the class's own operator ("op_Multiply", ...) found on ta only, for (ta, tb).
//     Equality therefore never reaches a class's own operator.
//  4. Still unbound "+" with a string operand: a concatenation of the two values' texts (an
//     absent operand is a NullReferenceException when evaluated).
//  5. Else "No valid parameter conversion for operator {0} found with {1} and {2} as input".
// The operand values of an evaluation are its own (a nested evaluation of the same node
// cannot overwrite them); the bound function is called with them as a static function,
// through its direct entry when it has one (OperatorImplementations).
//
// Bound to an overload over two ints, the node reads its operands as plain ints where they
// hold one (EvalInt; int constants and script variables are read in place), and calls the
// overload's own function on them; an operand that turns out not to hold an int takes the
// general path with the value already read, so every operand is evaluated once, left to right.
// The node gives its own value the same way (EvalInt for an int result, EvalCondition for a
// comparison).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class VariableDefinition;

class MiniQuorBinaryExpression : public Expression {
public:
    // The operator is the token's text.
    MiniQuorBinaryExpression(const Token& token, std::unique_ptr<Expression> a, std::unique_ptr<Expression> b,
                             ParsingContext* parsingContext);
    // An explicit operator (compound assignments: "+=" builds "+"); messages name the token.
    MiniQuorBinaryExpression(const std::string& opcode, const Token& token, std::unique_ptr<Expression> a,
                             std::unique_ptr<Expression> b, ParsingContext* parsingContext);

    std::string ClassName() const override { return "MiniQuorBinaryExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    bool EvalInt(const Framework::TypeInfo* context, std::int32_t& out, Framework::Any& value) override;
    bool EvalCondition() override;
    // The bound function's result type; string for a concatenation; else bool.
    const Framework::TypeInfo* GetEvalType() const override;

    // The function names of the built-in operators and of class operators ("" when none).
    static std::string_view OperatorBinding(std::string_view op);
    static std::string_view OperatorClassBinding(std::string_view op);

    const Framework::MethodInfo* boundOperator() const { return _operator; }
    Expression* left() const { return _a.get(); }
    Expression* right() const { return _b.get(); }
    // "&&" or "||" for a short-circuit, else "".
    const std::string& shortcutOperator() const { return _shortcutOperator; }
    bool toStringOperation() const { return _toStringOperation; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    // How an operand of an int overload is read: constants and script variables in place,
    // any other node through its EvalInt.
    struct IntOperand {
        enum class Kind { General, Constant, Variable };
        Kind kind = Kind::General;
        std::int32_t constant = 0;
        VariableDefinition* variable = nullptr;
    };

    void Init(const std::string& op, const Token& token);
    void BindInt32(const OperatorImplementations::Int32Entries& entries);
    static IntOperand ClassifyIntOperand(Expression& operand);
    // Reads a constant or a script variable holding an int, with no evaluation: true with `out`,
    // else false (nothing evaluated).
    bool ReadInPlace(const IntOperand& operand, std::int32_t& out) const;
    // Reads the operand: true with `out` when it holds an int, else false with its value.
    bool ReadInt(const IntOperand& operand, Expression& node, const Framework::TypeInfo* context, std::int32_t& out,
                 Framework::Any& value) const;
    // Reads both operands of an int overload, left to right: true with `x` and `y` when both
    // hold ints; else false with `value` the bound function's result on the operand values.
    bool ReadOperands(const Framework::TypeInfo* context, std::int32_t& x, std::int32_t& y, Framework::Any& value);
    // The general paths of ReadOperands, kept out of its int path: the left operand's value
    // (in `value`) is no int, so the right one is evaluated as it is; or the right one's is no
    // int. Either way `value` becomes the bound function's result.
    [[gnu::cold]] void ApplyAfterLeft(const Framework::TypeInfo* context, Framework::Any& value);
    [[gnu::cold]] void ApplyAfterRight(std::int32_t x, Framework::Any& value);
    // The comparison of operands that are not both read in place.
    bool TestOperands();
    // The bound function on the operand values: the direct entry, else the general invoke.
    Framework::Any Apply(const std::array<Framework::Any, 2>& operands) const;

    std::unique_ptr<Expression> _a;
    std::unique_ptr<Expression> _b;
    const Framework::MethodInfo* _operator = nullptr;
    OperatorImplementations::DirectBinary _direct = nullptr;
    OperatorImplementations::Int32Entries _int32;
    IntOperand _intA;
    IntOperand _intB;
    const Framework::TypeInfo* _intType = nullptr;  // int, looked up once
    std::string _shortcutOperator;
    bool _shortcutAnd = false;
    bool _toStringOperation = false;
};

}  // namespace QuorScript
