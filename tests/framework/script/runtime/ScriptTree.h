#pragma once
// Hand-built syntax trees for the interpreter's tests: short makers for tokens, constants,
// variables, operators and blocks, and a program scope that owns the variables.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/runtime/Affectation.h"
#include "framework/script/runtime/MiniQuorBinaryExpression.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/VariablesContext.h"

namespace ScriptTree {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using QuorScript::Expression;
using QuorScript::Token;
using QuorScript::TokenType;
using Node = std::unique_ptr<Expression>;
using Nodes = std::vector<Node>;

inline Token Tok(std::string text, int line = 1, TokenType type = TokenType::Operator) {
    return Token(std::move(text), type, line);
}

inline Node Const(Any value) { return std::make_unique<QuorScript::TerminalExpression>(std::move(value), Tok("c"), nullptr); }

inline Node Ref(QuorScript::VariableDefinition* v) {
    return std::make_unique<QuorScript::ScriptVariableReference>(v, Tok(v->identifier()), nullptr);
}

inline Node Bin(const std::string& op, Node a, Node b, int line = 1) {
    return std::make_unique<QuorScript::MiniQuorBinaryExpression>(Tok(op, line), std::move(a), std::move(b), nullptr);
}

inline Node Set(QuorScript::VariableDefinition* v, Node value) {
    return std::make_unique<QuorScript::Affectation>(Tok("="), Ref(v), std::move(value), nullptr);
}

template <class... N>
Nodes Many(N&&... nodes) {
    Nodes out;
    (out.push_back(std::forward<N>(nodes)), ...);
    return out;
}

inline std::unique_ptr<QuorScript::StatementList> List(Nodes statements,
                                                        QuorScript::ParsingContext* context = nullptr) {
    return std::make_unique<QuorScript::StatementList>(std::move(statements), Tok("{"), context);
}

template <class... N>
std::unique_ptr<QuorScript::StatementList> Block(N&&... nodes) {
    return List(Many(std::forward<N>(nodes)...));
}

// A program's scope: owns the variables made through it.
struct Program {
    Program() { QuorScript::RegisterRuntimeTypes(); }
    QuorScript::ParsingContext context;
    QuorScript::VariableDefinition* Var(const std::string& name, const TypeInfo* type) {
        return context.TopStack().AddVariable(name, type);
    }
    template <class T>
    QuorScript::VariableDefinition* Var(const std::string& name) {
        return Var(name, TypeOf<T>());
    }
};

}  // namespace ScriptTree
