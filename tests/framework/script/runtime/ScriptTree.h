/*
 * Builds syntax trees by hand, so that tests can run the interpreter without parsing source text.
 * Makers return owning pointers and a parent takes its children by move, so a node belongs to one
 * tree, while variables are passed as raw pointers and may be referred to from many nodes. Work
 * starts with a Program; a Function is then constructed over it, given its locals and its Body,
 * and called last.
 */
#pragma once
// Hand-built syntax trees for the interpreter's tests: short makers for tokens, constants,
// variables, operators and blocks, and a program scope that owns the variables.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/runtime/Affectation.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/MiniQuorBinaryExpression.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/ReturnExpression.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "framework/script/runtime/ScriptFunctionReference.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/VariablesContext.h"
#include "framework/script/runtime/YieldExpression.h"

namespace ScriptTree {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using QuorScript::Expression;
using QuorScript::Token;
using QuorScript::TokenType;
using Node = std::unique_ptr<Expression>;
using Nodes = std::vector<Node>;

// The defaults suit tests that don't look at positions or token types; pass a line where an error
// message should show it.
inline Token Tok(std::string text, int line = 1, TokenType type = TokenType::Operator) {
    return Token(std::move(text), type, line);
}

inline Node Const(Any value) { return std::make_unique<QuorScript::TerminalExpression>(std::move(value), Tok("c"), nullptr); }

inline Node Ref(QuorScript::VariableDefinition* v) {
    return std::make_unique<QuorScript::ScriptVariableReference>(v, Tok(v->identifier()), nullptr);
}

// The token's text selects the operator, as in Bin("<", a, b).
inline Node Bin(const std::string& op, Node a, Node b, int line = 1) {
    return std::make_unique<QuorScript::MiniQuorBinaryExpression>(Tok(op, line), std::move(a), std::move(b), nullptr);
}

// Makes its own Ref for the target, so callers pass the variable and not a node.
inline Node Set(QuorScript::VariableDefinition* v, Node value) {
    return std::make_unique<QuorScript::Affectation>(Tok("="), Ref(v), std::move(value), nullptr);
}

// Nodes can only be moved, which rules out a braced vector, as that copies its elements. The fold
// pushes from left to right, so statements keep their written order. Pass temporaries or moved
// nodes; with no arguments the result is empty.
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
    // Runs before any variable can be made through Var, so the runtime types are registered by
    // then.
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

// A function `name(params)` of the program over a scope of its own; a routine's return
// variable is a yield-return one.
struct Function {
    // The function's scope gets the program's scope by address, so the Program has to outlive the
    // Function.
    Function(Program& p, const std::string& name, const TypeInfo* returns,
             std::vector<std::pair<std::string, const TypeInfo*>> params, bool routine = false)
        : context(&p.context) {
        using Usage = QuorScript::VariableDefinition::Usage;
        // Return nodes refer to this variable, and a test may also assign it directly through the
        // result member.
        result = context.TopStack().AddVariable("$return", returns);
        result->usage = routine ? Usage::YieldReturn : Usage::Return;
        std::vector<QuorScript::VariableDefinition*> list;
        // Parameters enter the list in the order given, so Param(0) is the first argument of a
        // call.
        for (auto& [n, t] : params) list.push_back(context.TopStack().AddVariable(n, t));
        // Declared in the program's scope, while the variables above live in the function's own.
        def = p.context.TopStack().DeclareFunction(Tok(name), result, list, nullptr);
    }
    // A local is needed in two places: the scope that creates it and the definition that lists it.
    QuorScript::VariableDefinition* Local(const std::string& name, const TypeInfo* type) {
        QuorScript::VariableDefinition* v = context.TopStack().AddVariable(name, type);
        def->AddLocal(v);
        return v;
    }
    QuorScript::VariableDefinition* Param(std::size_t i) const { return def->parameters()[i]; }
    // Keeps the concrete type because Yield must hand a ReturnExpression on; Return widens it to a
    // Node.
    std::unique_ptr<QuorScript::ReturnExpression> ReturnNode(Node value) {
        return std::make_unique<QuorScript::ReturnExpression>(Tok("return"), Ref(result), std::move(value), &context);
    }
    Node Return(Node value) { return ReturnNode(std::move(value)); }
    Node Yield(Node value) {
        return std::make_unique<QuorScript::YieldExpression>(Tok("yield"), &context, ReturnNode(std::move(value)));
    }
    // Makes a node that calls the function when executed, whereas operator() calls it at once.
    Node CallWith(Nodes args) {
        return std::make_unique<QuorScript::ScriptFunctionReference>(Tok(def->identifier()), def, std::move(args),
                                                                     nullptr);
    }
    // Create the locals first, since the statements refer to them by pointer.
    void Body(Nodes statements) { def->SetStatements(List(std::move(statements), &context)); }
    Any operator()(std::vector<Any> args) { return def->CallFunction(args); }

    QuorScript::ParsingContext context;
    QuorScript::VariableDefinition* result;
    QuorScript::FunctionDefinition* def;
};

}  // namespace ScriptTree
