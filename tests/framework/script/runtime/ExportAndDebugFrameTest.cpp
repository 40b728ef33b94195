// The text export of trees, and the debug stack frame of script function calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreLog.h"
#include "framework/script/runtime/CodeBlock.h"
#include "framework/script/runtime/ConditionnalStatement.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/IncDecExpression.h"
#include "framework/script/runtime/MethodCallExpression.h"
#include "framework/script/runtime/ReturnExpression.h"
#include "framework/script/runtime/WhileStatement.h"
#include "tests/framework/script/FrameLog.h"
#include "tests/framework/script/runtime/ScriptTree.h"

namespace ExportAndDebugFrameTest {

using namespace ScriptTree;
using ScriptTesting::FrameLog;
using QuorScript::ExportWriter;
using QuorScript::VariableDefinition;

// The cast comes before the Any is built, so the constant holds a script int whatever integer type
// the test wrote; the node's static type, and so the operator bound over it, follows from that.
template <class T>
Node Int(T v) {
    return Const(Any(static_cast<std::int32_t>(v)));
}

TEST(ScriptExport, ListDeclaresItsLocalsOnceThenWritesItsStatements) {
    Program p;
    p.context.PushStack();  // a block scope: its variables are locals
    auto* a = p.Var<std::int32_t>("a");
    auto* b = p.Var<float>("b");
    auto body = List(Many(Set(a, Int(1)), Set(b, Bin("+", Ref(a), Const(Any(2.5f)))),
                          std::make_unique<QuorScript::WhileStatement>(Bin("<", Ref(a), Int(3)), Block(Set(a, Int(4))),
                                                                       false, Tok("while"), nullptr)),
                     &p.context);
    ExportWriter writer;
    body->Export(writer, 0);
    // Level 0 already indents by one tab, and the loop body by two. Both locals are declared up
    // front with their default, so the later a = 1 carries no type. The doubled parentheses of the
    // while come from two writers: the statement writes one pair and the binary expression its
    // own.
    EXPECT_EQ(writer.text,
              "\tint a = 0;\n"
              "\tfloat b = 0f;\n"
              "\n"
              "\ta = 1;\n"
              "\tb = (a + 2.5f);\n"
              "\twhile ((a < 3))\n"
              "\t{\n"
              "\t\ta = 4;\n"
              "\t}\n"
              "\n");

    // A variable met first in a statement is declared there, and named afterwards.
    Program q;
    auto* x = q.Var<std::int32_t>("x");
    x->usage = VariableDefinition::Usage::Static;
    // No context is passed here, unlike the list above, so no block of declarations comes first:
    // the first store to x writes the type together with the value, and the second finds x already
    // declared.
    auto twice = Block(Set(x, Int(1)), Set(x, Int(2)));
    ExportWriter w2;
    twice->Export(w2, 0);
    EXPECT_EQ(w2.text, "\tint x = 1;\n\tx = 2;\n");

    // An empty block leaves the text untouched: no braces, tab or line break.
    ExportWriter w3;
    Block()->Export(w3, 0);
    EXPECT_EQ(w3.text, "");
}

TEST(ScriptExport, NodeWithoutItsOwnFormWritesATodoMarker) {
    QuorScript::CodeBlock block(1, nullptr);
    ExportWriter writer;
    block.Export(writer, 0);
    // The fallback writes the node's class name between the markers, without indent or line end,
    // so a gap in the export shows up in the text instead of passing silently.
    EXPECT_EQ(writer.text, "***TODO-CodeBlock***");
}

TEST(ScriptExport, FunctionWritesItsSignatureAndBody) {
    Program p;
    // The body has a context of its own on top of the program's, so the return slot and the
    // parameter belong to the function and are not exported as variables of the outer scope.
    QuorScript::ParsingContext body(&p.context);
    auto* result = body.TopStack().AddVariable("$return", TypeOf<std::int32_t>());
    // The return value is a variable with this usage. Its type becomes the return type in the
    // signature, and its name never reaches the exported text.
    result->usage = VariableDefinition::Usage::Return;
    auto* n = body.TopStack().AddVariable("n", TypeOf<std::int32_t>());
    auto* f = p.context.TopStack().DeclareFunction(Tok("Twice"), result, {n}, nullptr);
    // The statements are attached after the declaration because they refer to the result and
    // parameter variables that the declaration was given.
    f->SetStatements(List(Many(std::make_unique<QuorScript::ReturnExpression>(
                                  Tok("return"), Ref(result), Bin("*", Ref(n), Int(2)), &body)),
                          &body));
    ExportWriter writer;
    // The export starts from the scope, not from the function, so this also checks that a scope
    // writes the functions declared in it.
    p.context.TopStack().Export(writer, 0);
    EXPECT_EQ(writer.text,
              "\tpublic static int Twice(int n)\n"
              "\t{\n"
              "\t\treturn (n * 2);\n"
              "\t}\n"
              "\n");
}

// A host type whose static method throws, used to end a script call from inside a nested
// statement.
struct Failing {
    static void Reflect(Framework::TypeBuilder<Failing>& t) {
        t.Name("ScriptTest", "Failing").StaticMethod("Fail", []() -> std::int32_t {
            throw Base::InvalidOperationException("host failure");
        });
    }
};

TEST(ScriptDebugFrame, CallsAnnotateTheirFrameAndPopItHoweverTheyEnd) {
    Program p;
    // The frame reports this text as its origin, so it is set before the function is declared and
    // called.
    p.context.codeContext = "Data/Scripts.qrd";
    FrameLog log;
    Varnok::Core::CoreLog::Init(&log);
    QuorScript::ParsingContext body(&p.context);
    auto* result = body.TopStack().AddVariable("$return", TypeOf<std::int32_t>());
    result->usage = VariableDefinition::Usage::Return;
    auto* fails = body.TopStack().AddVariable("fails", TypeOf<bool>());
    auto* f = p.context.TopStack().DeclareFunction(Tok("Run"), result, {fails}, nullptr);
    // The target is a constant holding a type, which makes this a static call on Failing. Building
    // the node does not run it; the exception comes when the if body is evaluated.
    auto failCall = std::make_unique<QuorScript::MethodCallExpression>(Const(Any::Ref(TypeOf<Failing>())), Nodes(),
                                                                       Tok("Fail", 4), nullptr);
    Nodes statements;
    statements.push_back(Set(result, Int(1)));
    statements.back()->SetDebugInfo(3, nullptr);
    statements.push_back(std::make_unique<QuorScript::ConditionnalStatement>(Ref(fails), Block(std::move(failCall)),
                                                                             Tok("if", 4), nullptr));
    f->SetStatements(List(std::move(statements), &body));

    const std::vector<Any> ok{Any(false)};
    // With false the if body is skipped, and the answer is the 1 stored in the return slot: no
    // return statement is needed.
    EXPECT_EQ(f->CallFunction(ok).As<std::int32_t>(), 1);
    ASSERT_EQ(log.made.size(), 1u);
    // The signature lists parameter types without names, and shows the return slot as the leading
    // int.
    EXPECT_EQ(log.made[0]->signature, "int Run(bool)");
    EXPECT_EQ(log.made[0]->origin, "Data/Scripts.qrd");
    EXPECT_EQ(log.made[0]->lines, (std::vector<int>{1, 3, 4}));  // the body, then each statement
    EXPECT_TRUE(log.stack.empty());
    EXPECT_EQ(QuorScript::Expression::currentStackFrame, nullptr);

    const std::vector<Any> bad{Any(true)};
    // The host's exception reaches the caller with its own type, and the frame must still be
    // popped on the way out. Otherwise later calls would run below a stale frame.
    EXPECT_THROW(f->CallFunction(bad), Base::InvalidOperationException);
    EXPECT_TRUE(log.stack.empty());
    EXPECT_EQ(QuorScript::Expression::currentStackFrame, nullptr);
    // The log is a local of this test, so the service must drop its address before the test
    // returns.
    Varnok::Core::CoreLog::Init(nullptr);
}

TEST(ScriptDebugFrame, LoopStatementsOnIntsWriteTheirLineEachIteration) {
    // The loop's condition, int store and step take typed paths; each statement run still
    // writes its line into the frame, and the condition (no statement) writes none.
    Program p;
    FrameLog log;
    Varnok::Core::CoreLog::Init(&log);
    QuorScript::ParsingContext body(&p.context);
    auto* result = body.TopStack().AddVariable("$return", TypeOf<std::int32_t>());
    result->usage = VariableDefinition::Usage::Return;
    auto* n = body.TopStack().AddVariable("n", TypeOf<std::int32_t>());
    auto* f = p.context.TopStack().DeclareFunction(Tok("Count"), result, {n}, nullptr);
    Nodes loopBody;
    // Starting from n = 2, the first pass stores 0 + 2 % 7 = 2 and steps n to 1; the second stores
    // 2 + 1 % 7 = 3 and steps n to 0, which ends the loop.
    loopBody.push_back(Set(result, Bin("+", Ref(result), Bin("%", Ref(n), Int(7)))));
    loopBody.back()->SetDebugInfo(5, nullptr);
    loopBody.push_back(std::make_unique<QuorScript::IncDecExpression>(Tok("--"), Ref(n), -1, nullptr));
    loopBody.back()->SetDebugInfo(6, nullptr);
    auto block = List(std::move(loopBody));
    block->SetDebugInfo(4, nullptr);
    Nodes statements;
    statements.push_back(Set(result, Int(0)));
    statements.back()->SetDebugInfo(2, nullptr);
    statements.push_back(std::make_unique<QuorScript::WhileStatement>(Bin(">", Ref(n), Int(0)), std::move(block),
                                                                      false, Tok("while", 3), nullptr));
    f->SetStatements(List(std::move(statements), &body));

    const std::vector<Any> two{Any(2)};
    EXPECT_EQ(f->CallFunction(two).As<std::int32_t>(), 3);  // 2 + 1
    ASSERT_EQ(log.made.size(), 1u);
    EXPECT_EQ(log.made[0]->lines, (std::vector<int>{1, 2, 3, 4, 5, 6, 4, 5, 6}));
    EXPECT_EQ(QuorScript::Expression::currentStackFrame, nullptr);
    Varnok::Core::CoreLog::Init(nullptr);

    // The frames of the first call are dropped, so a frame found below could only come from the
    // call made without a log.
    log.made.clear();
    EXPECT_EQ(f->CallFunction(two).As<std::int32_t>(), 3);  // no log service: no frame, same run
    EXPECT_TRUE(log.made.empty());
}

}  // namespace ExportAndDebugFrameTest
