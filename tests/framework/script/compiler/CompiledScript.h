#pragma once
// Compiling and running small scripts in the parser's tests: a program compiled in a context
// the test owns, its top level run once, its variables read and its functions called by name.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/FlowControl.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/VariableDefinition.h"

namespace CompiledScript {

using Framework::Any;

struct Program {
    explicit Program(const std::string& text, const void* elementContext = nullptr) {
        QuorScript::RegisterRuntimeTypes();
        context = std::make_unique<QuorScript::ParsingContext>();
        context->elementContext = elementContext;
        tree = QuorScript::QuorScriptCompiler::ParseExecExpression(text, context.get());
    }
    // Initialises the top-level variables, then runs the top level.
    Program& Run() {
        QuorScript::StatementList::InitStaticVariables(tree.get());
        QuorScript::FlowControl flow;
        tree->Execute(flow);
        return *this;
    }
    Any Get(const std::string& name) const {
        QuorScript::VariableDefinition* v = context->FindVariable(name);
        if (!v) {
            ADD_FAILURE() << "no variable " << name;
            return Any();
        }
        return v->GetValue();
    }
    template <class T>
    T Value(const std::string& name) const {
        return Get(name).As<T>();
    }
    QuorScript::FunctionDefinition* Function(const std::string& name) const { return context->FindFunction(name); }
    Any Call(const std::string& name, std::vector<Any> args = {}) const {
        QuorScript::FunctionDefinition* f = Function(name);
        if (!f) {
            ADD_FAILURE() << "no function " << name;
            return Any();
        }
        return f->CallFunction(args);
    }

    std::unique_ptr<QuorScript::ParsingContext> context;
    std::unique_ptr<QuorScript::Expression> tree;
};

// The compile error of a text ("" and a test failure when it compiles), and its line.
struct Error {
    std::string message;
    int line = -1;
    std::string full;
};

inline Error CompileError(const std::string& text, const void* elementContext = nullptr) {
    try {
        Program p(text, elementContext);
    } catch (const QuorScript::CompilationException& e) {
        return {e.errorMessage(), e.token() ? e.token()->line : -1, e.Message()};
    }
    ADD_FAILURE() << "compiled: " << text;
    return {};
}

// Each program run gives its variable "r" the expected value.
struct ValueCase {
    std::string text;
    Any r;
};
inline void ExpectValues(const std::vector<ValueCase>& cases) {
    for (const ValueCase& c : cases) {
        try {
            Program p(c.text);
            const Any r = p.Run().Get("r");
            EXPECT_TRUE(r.Equals(c.r)) << c.text << " gave " << r.ToString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.text << ": " << e.what();
        }
    }
}

// Each text fails to compile with the message at the line.
struct ErrorCase {
    std::string text;
    std::string message;
    int line;
};
inline void ExpectErrors(const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& c : cases) {
        const Error e = CompileError(c.text);
        EXPECT_EQ(e.message, c.message) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
    }
}

// An int value of a case table.
inline Any Int(std::int32_t v) { return Any(v); }

}  // namespace CompiledScript
