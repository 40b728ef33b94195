// Expressions. Binary operators are read by precedence climbing over one table (a higher level
// binds tighter):
//   13 "." "["   12 "++" "--" (postfix)   11 "*" "/" "%"   10 "+" "-"   8 "<" ">" "<=" ">="
//   7 "==" "!="   6 "&"   5 "^"   4 "|"   3 "&&"   2 "||"
//   1 "=" "+=" "-=" "*=" "/=" "%=" "&=" "|=" "as" "is"
// The assignments group to the right, every other operator to the left. Literals, null, the
// unary "-" and "!", "new", brackets and casts, names and type names are terms; the
// conditional "?" ":" stands outside the table and applies to what was read at the level
// where it is met, so in `x = c ? 1 : 2` it takes `x = c` as its condition.
//
// A unary operator before an operand that is not a constant takes in every operator that
// follows: `-a + b` is `-(a + b)`, `!a || b` is `!(a || b)`; `-2 + 3` is `(-2) + 3`.
//
// Every construct that nests (a bracket, a unary operator, an assignment within an
// assignment's value, a conditional, an argument list, a generic method's type arguments) takes one level of the
// nesting limit while it is read (internal/NestingLevel.h), and so does each operator of a
// chain after its first (a + b + c builds a tree one level deeper per operator).
//
// Names are bound on the spot: a visible variable, then a visible function (a call, or the
// function as a delegate value), then a type name (a constant holding the type object).
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

#include "core/util/MemberInfo.h"
#include "core/util/Registration.h"
#include "core/util/TypeInfo.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/compiler/internal/NestingLevel.h"
#include "framework/script/compiler/internal/TokenAccess.h"
#include "framework/script/compiler/internal/TypeReading.h"
#include "framework/script/runtime/Affectation.h"
#include "framework/script/runtime/AllocationExpression.h"
#include "framework/script/runtime/BorrowedExpression.h"
#include "framework/script/runtime/CastExpression.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/DelegateReference.h"
#include "framework/script/runtime/EventAffectationExpression.h"
#include "framework/script/runtime/IncDecExpression.h"
#include "framework/script/runtime/IndexerExpression.h"
#include "framework/script/runtime/MethodCallExpression.h"
#include "framework/script/runtime/MiniQuorBinaryExpression.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/PropertyReference.h"
#include "framework/script/runtime/ScriptFunctionReference.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/TernaryExpression.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/UnaryExpression.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using Node = std::unique_ptr<Expression>;

using Internal::Fail;

namespace {

struct Level {
    std::string_view text;
    int level;
};

constexpr std::array<Level, 29> kPrecedence = {{
    {".", 13},  {"[", 13},  {"++", 12}, {"--", 12}, {"*", 11},  {"/", 11},  {"%", 11},  {"+", 10},
    {"-", 10},  {"<", 8},   {">", 8},   {"<=", 8},  {">=", 8},  {"==", 7},  {"!=", 7},  {"&", 6},
    {"^", 5},   {"|", 4},   {"&&", 3},  {"||", 2},  {"=", 1},   {"+=", 1},  {"-=", 1},  {"*=", 1},
    {"/=", 1},  {"%=", 1},  {"&=", 1},  {"|=", 1},  {"as", 1},
}};

// The level of the operator token at the index, or 0 when there is none. Only operator
// tokens count: a quoted "+" is a text, not an operator.
int PrecedenceAt(const std::vector<Token>& tokens, int index) {
    if (!Internal::Inside(tokens, index)) return 0;
    const Token& t = tokens[static_cast<std::size_t>(index)];
    if (t.type != TokenType::Operator) return 0;
    if (t.value == "is") return 1;
    for (const Level& l : kPrecedence) {
        if (l.text == t.value) return l.level;
    }
    return 0;
}

bool IsAssignment(std::string_view op) {
    return op == "=" || op == "+=" || op == "-=" || op == "*=" || op == "/=" || op == "%=" || op == "&=" ||
           op == "|=";
}

const TypeInfo* TypeHeldBy(const Expression* node) {
    const auto* constant = dynamic_cast<const TerminalExpression*>(node);
    if (!constant || !QuorScriptCompiler::IsRuntimeType(constant->GetEvalType())) return nullptr;
    const Any& value = constant->value();
    if (!value.HasValue()) return nullptr;
    return static_cast<const TypeInfo*>(value.Data());
}

// The reader of array-allocation lengths: one optional expression.
std::unique_ptr<Expression> ReadDimension(const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    return QuorScriptCompiler::ParseExpression(tokens, index, context, true);
}

void InstallDimensionReader() {
    static std::once_flag once;
    std::call_once(once, [] { QuorScriptCompiler::SetDimensionReader(&ReadDimension); });
}

// new T(arguments) or new T[lengths], after the "new" token.
Node ParseAllocation(const Token& newToken, const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    std::vector<Node> dimensions;
    const TypeInfo* type =
        Internal::ParseTypeWithDimensions(tokens, index, dimensions, context, &ReadDimension);
    if (!type) Fail(newToken, context, "Expected type after allocation");
    if (type->IsArray()) {
        bool valid = !dimensions.empty() && static_cast<int>(dimensions.size()) == type->GetArrayRank();
        for (const Node& d : dimensions) {
            if (!valid) break;
            valid = TypeConversion::CanConvert(d->GetEvalType(), TypeOf<std::int64_t>()) >= 0;
        }
        if (!valid) Fail(newToken, context, "Invalid dimensions provided for " + type->FullName() + " array allocation");
        return std::make_unique<AllocationExpression>(type, std::move(dimensions), newToken, context);
    }
    QuorScriptCompiler::Eat("(", tokens, index);
    auto arguments = QuorScriptCompiler::ParseParamsList(tokens, index, context);
    QuorScriptCompiler::Eat(")", tokens, index);
    return std::make_unique<AllocationExpression>(type, std::move(arguments), newToken, context);
}

}  // namespace

bool QuorScriptCompiler::IsRuntimeType(const TypeInfo* type) {
    return type != nullptr && (type == TypeOf<TypeInfo>() || type->IsSubclassOf(TypeOf<TypeInfo>()));
}

void QuorScriptCompiler::CheckCanRead(const Expression* node, const Token& token, const ParsingContext* context) {
    if (!node->CanBeRead()) Fail(token, context, "Value cannot be read");
}

void QuorScriptCompiler::CheckCanWrite(const Expression* node, const Token& token, const ParsingContext* context) {
    if (node->CanBeAffected()) return;
    if (const auto* member = dynamic_cast<const PropertyReference*>(node); member && member->member()) {
        const Framework::MemberInfo* info = member->member();
        const TypeInfo* declaring = info->DeclaringType();
        Fail(token, context,
             "Property or indexer '" + (declaring ? declaring->FullName() : std::string()) + "." + info->Name() +
                 "' cannot be assigned to -- it is read only");
    }
    Fail(token, context, "Value cannot be modified");
}

Node QuorScriptCompiler::ParseExpression(const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    return ParseExpression(tokens, index, context, false, true);
}

Node QuorScriptCompiler::ParseExpression(const std::vector<Token>& tokens, int& index, ParsingContext* context,
                                         bool optional) {
    return ParseExpression(tokens, index, context, optional, true);
}

Node QuorScriptCompiler::ParseExpression(const std::vector<Token>& tokens, int& index, ParsingContext* context,
                                         bool optional, bool parseExpressionTerm) {
    InstallDimensionReader();
    Node term = ParseExpressionTerm(tokens, index, context, optional);
    if (!term) return nullptr;
    return ParseExpression(std::move(term), tokens, index, 0, parseExpressionTerm, context);
}

Node QuorScriptCompiler::ParseExpression(Node lhs, const std::vector<Token>& tokens, int& index, int minPrecedence,
                                         ParsingContext* context) {
    return ParseExpression(std::move(lhs), tokens, index, minPrecedence, true, context);
}

Node QuorScriptCompiler::ParseExpression(Node lhs, const std::vector<Token>& tokens, int& index, int minPrecedence,
                                         bool parseExpressionTerm, ParsingContext* context) {
    Internal::ChainLevels chain;
    for (int p = PrecedenceAt(tokens, index); p > 0 && p >= minPrecedence; p = PrecedenceAt(tokens, index)) {
        const Token& op = tokens[static_cast<std::size_t>(index)];
        ++index;
        if (op.value == "++" || op.value == "--") {
            chain.Add(tokens, index - 1, context);
            CheckCanRead(lhs.get(), op, context);
            lhs = std::make_unique<IncDecExpression>(op, std::move(lhs), op.value == "++" ? 1 : -1, context);
        } else if (op.value == "." || op.value == "[") {
            chain.Add(tokens, index - 1, context);
            lhs = ParseDereference(std::move(lhs), tokens, index, op, context);
        } else if (!parseExpressionTerm) {
            --index;
            break;
        } else {
            chain.Add(tokens, index - 1, context);
            Node rhs = ParseExpressionTerm(tokens, index, context, false);
            for (int q = PrecedenceAt(tokens, index); q > p || (q == p && IsAssignment(op.value));
                 q = PrecedenceAt(tokens, index)) {
                // A tighter operator recurses once per precedence level at most; a chain of
                // assignments recurses once per further assignment, each of those a level.
                std::optional<Internal::NestingLevel> level;
                if (q == p) level.emplace(tokens, index, context);
                rhs = ParseExpression(std::move(rhs), tokens, index, q, context);
            }
            if (IsAssignment(op.value)) {
                CheckCanWrite(lhs.get(), op, context);
                CheckCanRead(lhs.get(), op, context);
                CheckCanRead(rhs.get(), op, context);
                auto* member = dynamic_cast<PropertyReference*>(lhs.get());
                if (dynamic_cast<DelegateReference*>(rhs.get()) && member && member->eventInfo()) {
                    std::unique_ptr<PropertyReference> eventRef(static_cast<PropertyReference*>(lhs.release()));
                    std::unique_ptr<DelegateReference> handler(static_cast<DelegateReference*>(rhs.release()));
                    lhs = std::make_unique<EventAffectationExpression>(op, std::move(eventRef), std::move(handler),
                                                                       context);
                } else if (op.value == "=") {
                    lhs = std::make_unique<Affectation>(op, std::move(lhs), std::move(rhs), context);
                } else {
                    // The target is read and then written: the node serves both.
                    Expression* target = lhs.get();
                    auto combined = std::make_unique<MiniQuorBinaryExpression>(
                        op.value.substr(0, op.value.size() - 1), op, Internal::Borrow(target), std::move(rhs),
                        context);
                    lhs = std::make_unique<Affectation>(op, std::move(lhs), std::move(combined), context);
                }
            } else {
                CheckCanRead(lhs.get(), op, context);
                CheckCanRead(rhs.get(), op, context);
                if (op.value == "as")
                    lhs = std::make_unique<AsExpression>(std::move(lhs), std::move(rhs), op, context);
                else
                    lhs = std::make_unique<MiniQuorBinaryExpression>(op, std::move(lhs), std::move(rhs), context);
            }
        }
        lhs->SetDebugInfo(op.line, context);
    }
    if (LookAhead("?", tokens, index)) {
        const Token& q = tokens[static_cast<std::size_t>(index)];
        Internal::NestingLevel level(tokens, index, context);
        ++index;
        Node then = ParseExpression(tokens, index, context);
        Eat(":", tokens, index);
        Node otherwise = ParseExpression(tokens, index, context);
        CheckCanRead(lhs.get(), q, context);
        CheckCanRead(then.get(), q, context);
        CheckCanRead(otherwise.get(), q, context);
        lhs = std::make_unique<TernaryExpression>(q, std::move(lhs), std::move(then), std::move(otherwise), context);
        lhs->SetDebugInfo(q.line, context);
    }
    return lhs;
}

Node QuorScriptCompiler::ParseExpressionTerm(const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    return ParseExpressionTerm(tokens, index, context, false);
}

Node QuorScriptCompiler::ParseExpressionTerm(const std::vector<Token>& tokens, int& index, ParsingContext* context,
                                             bool optional) {
    InstallDimensionReader();
    const Token& t = Internal::At(tokens, index);
    if (t.type == TokenType::String || t.type == TokenType::Number || t.type == TokenType::Boolean) {
        ++index;
        return std::make_unique<TerminalExpression>(t, context);
    }
    if (t.value == "null") {
        ++index;
        return std::make_unique<NullExpression>(t, context);
    }
    if (t.type == TokenType::Operator && (t.value == "-" || t.value == "!")) {
        Internal::NestingLevel level(tokens, index, context);
        ++index;
        Node operand = ParseExpressionTerm(tokens, index, context, false);
        if (!dynamic_cast<TerminalExpression*>(operand.get()))
            operand = ParseExpression(std::move(operand), tokens, index, 0, context);
        return std::make_unique<UnaryExpression>(t, std::move(operand), context);
    }
    if (t.value == "new") {
        ++index;
        return ParseAllocation(t, tokens, index, context);
    }
    if (t.value == "(") {
        Internal::NestingLevel level(tokens, index, context);
        ++index;
        Node inner = ParseExpression(ParseExpressionTerm(tokens, index, context, false), tokens, index, 0, context);
        Eat(")", tokens, index);
        if (const TypeInfo* castType = TypeHeldBy(inner.get())) {
            Node operand = ParseExpression(tokens, index, context, false, false);
            return std::make_unique<CastExpression>(castType, std::move(operand), t, context);
        }
        return inner;
    }
    if (VariableDefinition* variable = context ? context->FindVariable(t.value) : nullptr) {
        ++index;
        return std::make_unique<ScriptVariableReference>(variable, t, context);
    }
    if (FunctionDefinition* function = context ? context->FindFunction(t.value) : nullptr) {
        ++index;
        if (LookAhead("(", tokens, index)) {
            Eat("(", tokens, index);
            auto arguments = ParseParamsList(tokens, index, context);
            Eat(")", tokens, index);
            return std::make_unique<ScriptFunctionReference>(t, function, std::move(arguments), context);
        }
        return std::make_unique<DelegateReference>(t, context, function);
    }
    if (t.type == TokenType::Litteral) {
        int position = index;
        if (const TypeInfo* type = ParseType(tokens, position, context, false, true)) {
            index = position;
            return std::make_unique<TerminalExpression>(Any::Ref(type), t, context);
        }
    }
    if (optional) return nullptr;
    Fail(t, context, "Unrecognized identifier '" + t.value + "'");
}

Node QuorScriptCompiler::ParseDereference(Node operand, const std::vector<Token>& tokens, int& index,
                                          const Token& operatorToken, ParsingContext* context) {
    if (operatorToken.value == "[") {
        auto arguments = ParseParamsList(tokens, index, context);
        Eat("]", tokens, index);
        return std::make_unique<IndexerExpression>(std::move(operand), std::move(arguments), operatorToken, context);
    }
    const Token& name = Internal::At(tokens, index);
    ++index;
    Node result;
    if (LookAhead("(", tokens, index)) {
        Eat("(", tokens, index);
        auto arguments = ParseParamsList(tokens, index, context);
        Eat(")", tokens, index);
        result = std::make_unique<MethodCallExpression>(std::move(operand), std::move(arguments), name, context);
    } else if (LookAhead("<", tokens, index)) {
        Internal::NestingLevel level(tokens, index, context);
        int position = index + 1;
        const TypeInfo* first = ParseType(tokens, position, context, false, false);
        if (first) {
            std::vector<const TypeInfo*> genericArguments{first};
            while (LookAhead(",", tokens, position)) {
                ++position;
                genericArguments.push_back(ParseType(tokens, position, context, false, false));
            }
            Eat(">", tokens, position);
            index = position;
            if (!LookAhead("(", tokens, index)) Fail(name, context, "Unhandled syntax yet");
            Eat("(", tokens, index);
            auto arguments = ParseParamsList(tokens, index, context);
            Eat(")", tokens, index);
            result = std::make_unique<MethodCallExpression>(std::move(operand), std::move(genericArguments),
                                                            std::move(arguments), name, context);
        }
    }
    if (!result) result = std::make_unique<PropertyReference>(std::move(operand), name, context);
    result->SetDebugInfo(name.line, context);
    return result;
}

std::vector<Node> QuorScriptCompiler::ParseParamsList(const std::vector<Token>& tokens, int& index,
                                                      ParsingContext* context) {
    Internal::NestingLevel level(tokens, index, context);
    std::vector<Node> list;
    if (LookAhead(")", tokens, index)) return list;
    list.push_back(ParseExpression(tokens, index, context));
    while (LookAhead(",", tokens, index)) {
        ++index;
        list.push_back(ParseExpression(tokens, index, context));
    }
    return list;
}

}  // namespace QuorScript
