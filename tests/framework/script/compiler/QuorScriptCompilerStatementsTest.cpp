/*
 * Compiles short script texts and checks what comes of them: the values they leave, the errors
 * raised while compiling or running, and the scopes and types recorded on the way. Most tests go
 * through Program, which holds one compiled text; Run executes its top-level statements and Call
 * invokes a function by name. A function that reads top-level variables is therefore called only
 * after Run or InitStaticVariables has given them values. Tables drive the broad checks, while
 * single tests look into frames, routines and element events. The element event lookup is state of
 * the compiler itself, so the test that installs one also removes it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExpressionEnumerator.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "platform/base/Exception.h"
#include "tests/framework/script/compiler/CompiledScript.h"

namespace StatementsTest {

using CompiledScript::CompileError;
using CompiledScript::Int;
using CompiledScript::Program;
using Framework::Any;
using QuorScript::QuorScriptCompiler;

TEST(QuorScriptStatements, ProgramsRunTheirStatementForms) {
    // Each program leaves its answer in a variable r, and the second column is the value expected
    // there. In the continue row the odd numbers 1+3+5+7+9 give 25; in the array row a[1] is not
    // assigned and adds 0, so 1+0+5 gives 6; in the List row r goes 0, 2, 2*10+3 = 23. In the Loop
    // row s is 1+2 = 3 when i reaches 3 and the return leaves the loop and the function together.
    CompiledScript::ExpectValues({
        {"int r = 0; for (int i = 0; i < 5; i++) { r = r + i; }", Int(10)},
        {"int r = 0; for (int i = 0; i < 5; i++) r += 2;", Int(10)},
        {"int r = 0; for (;;) { r++; if (r == 3) break; }", Int(3)},
        {"int r = 0; int i = 0; for (i = 1; i < 10; i++) { if (i % 2 == 0) continue; r += i; }", Int(25)},
        {"int r = 0; while (r < 7) r += 3;", Int(9)},
        {"int r = 0; do { r += 5; } while (r > 100);", Int(5)},
        {"int r = 0; bool ready = true; if (ready) r = 1; else r = 2;", Int(1)},
        {"int r = 0; bool ready = false; if (ready) { r = 1; } else if (r == 0) { r = 2; }", Int(2)},
        {"bool b = true; if (b) int y = 4; int r = y;", Int(4)},  // an inline body declares in the enclosing scope
        {"int r = 0; { int x = 1; r += x; } { int x = 2; r += x; }", Int(3)},  // sibling blocks reuse a name
        {"int[] a = new int[3]; a[0] = 1; a[2] = 5; int r = 0; foreach (int e in a) r += e;", Int(6)},
        {"List<int> l = new List<int>(); l.Add(2); l.Add(3); int r = 0; foreach (var e in l) { r = r * 10 + e; }", Int(23)},
        {"int r = 0; ; ; r = 1;", Int(1)},
        {"var r = 4 * 2;", Int(8)},
        {"int Add(int a, int b) { return a + b; } int r = Add(2, 3);", Int(5)},
        {"int One() { return 1; } int Two() { return One() + One(); } int r = Two();", Int(2)},
        {"int r = 0; void Bump(int by) { r += by; return; } Bump(3); Bump(4);", Int(7)},
        {"int Pick(bool first) { if (first) return 1; else return 2; } int r = Pick(false);", Int(2)},
        {"int Loop() { int s = 0; for (int i = 1; i <= 4; i++) { if (i == 3) return s; s += i; } return -1; }"
         " int r = Loop();",
         Int(3)},
        // break outside a loop ends the function (the result is the type's default)
        {"int Early() { int v = 1; break; v = 2; return v; } int r = Early() + 10;", Int(10)},
    });
}

TEST(QuorScriptStatements, IntConditionsStoresAndStepsKeepTheGeneralRules) {
    // The expected values encode which steps ran. In the first wrap-around row r counts i =
    // 2147483646 and 2147483647, then i turns negative and the loop ends with r at 2. In the first
    // Hit row c stays 0 because both conditions are decided by their left operand, so r is 2*10+0
    // = 20; one call too many would show in the last digit. In the Next row the calls return 1, 2,
    // 3 and 4, so n is 3 and c is 4, giving 34, which holds only if the condition is evaluated
    // once per pass.
    CompiledScript::ExpectValues({
        // an int value stored into a variable of another type is converted
        {"long r = 0; int i = 3; r = i * 2;", Any(std::int64_t{6})},
        {"float r = 0; int i = 3; r = i + 1;", Any(4.0f)},
        // a stored int is the variable's own: the variable it was read from keeps its value
        {"int a = 5; int b = a; b = b + 1; int r = a * 10 + b;", Int(56)},
        {"int F() { int a = 5; int b = a; b++; b = b + 1; return a * 10 + b; } int r = F();", Int(57)},
        // steps wrap around
        {"int r = 0; for (int i = 2147483646; i > 0; i++) { r++; }", Int(2)},
        {"int F() { int i = 2147483647; i++; return i; } int r = F();", Int(-2147483647 - 1)},
        // a float loop variable steps through an int (halves to even): 0.5, 1, 2
        {"float r = 0; for (float f = 0.5f; f < 3; f++) { r = r + f; }", Any(3.5f)},
        {"float x = 0; int r = 0; while (x < 2) { x = x + 0.5f; r++; }", Int(4)},
        // conditions short-circuit and evaluate each operand once
        {"int c = 0; bool Hit() { c++; return true; } int r = 0; if (c > 0 && Hit()) r = 1;"
         " if (c == 0 || Hit()) r += 2; r = r * 10 + c;",
         Int(20)},
        {"int c = 0; bool Hit() { c++; return true; } while (Hit() && c < 3) { } int r = c;", Int(3)},
        {"int c = 0; int Next() { c++; return c; } int F() { int n = 0; while (Next() < 4) n++; return n * 10 + c; }"
         " int r = F();",
         Int(34)},
        {"int a = 4; int r = a % 2 == 0 ? 1 : 2;", Int(1)},
        // operands of an int comparison that hold no int take the general path
        {"byte b = (byte)3; int r = 0; while (r < b) r++;", Int(3)},
        {"int F() { short h = (short)2; int n = 0; while (h > n) n++; return n; } int r = F();", Int(2)},
    });
}

TEST(QuorScriptStatements, ErrorsOnIntPathsAreTheOperatorsOwn) {
    // A division by zero met in a condition, an int store or a loop step is the operator's
    // error, as anywhere else, raised at the statement or condition it was met in (its node
    // and line), and the statements after it do not run.
    struct Case {
        // Statements placed inside F, where z is the divisor and r is the top-level variable.
        const char* body;
        // Start of the expected message: the class of the node that reports the error and the line
        // it stands on.
        const char* node;
    };
    // The reporting node is the enclosing statement or condition, not the division itself: a
    // failed store names Affectation, a failed if or while condition names
    // MiniQuorBinaryExpression, and a failed argument names the method call. In the for row the
    // body runs once and r becomes 1 before the step fails, so the final check cannot simply
    // expect r to be 0.
    for (const Case c : {
             Case{"List<int> l = new List<int>();\nl.Add(7 / z);", "QuorScript.MethodCallExpression: line 2"},
             Case{"r = 7 / z;", "QuorScript.Affectation: line 1"},
             Case{"r = r + 7 % z;", "QuorScript.Affectation: line 1"},
             Case{"\nif (7 / z > 0) r = 1;", "QuorScript.MiniQuorBinaryExpression: line 2"},
             Case{"while (r < 7 % z) r++;", "QuorScript.MiniQuorBinaryExpression: line 1"},
             Case{"for (int i = 0; i < 10; i = i / z) { r++; }", "QuorScript.Affectation: line 1"},
             Case{"int t = (r > 7 / z) ? 1 : 2;", "QuorScript.Affectation: line 1"},
         }) {
        Program p(std::string("int r = 0; int F(int z) { ") + c.body + " r = 100; return r; }");
        // Runs the top-level statement first, so r holds 0 before F reads or changes it.
        p.Run();
        try {
            // Passing 0 for z makes each division and remainder in the table fail.
            p.Call("F", {Any(std::int32_t{0})});
            ADD_FAILURE() << c.body << " ran";
        } catch (const QuorScript::RunTimeException& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.node) + " error QS: Attempted to divide by zero.") << c.body;
        }
        // Any value but 100 will do: it shows that the error left F before the marker assignment,
        // whatever the body did to r earlier.
        EXPECT_NE(p.Value<std::int32_t>("r"), 100) << c.body;
    }
}

TEST(QuorScriptStatements, TopLevelVariablesHoldTheirValueOnceInitialised) {
    Program p("int count = 5; float ratio; string name; int Next() { count++; return count; }");
    // Gives the top-level variables their starting values without a call to Run; Next below relies
    // on count being 5 by then.
    QuorScript::StatementList::InitStaticVariables(p.tree.get());
    EXPECT_EQ(p.Value<std::int32_t>("count"), 5);
    EXPECT_EQ(p.Value<float>("ratio"), 0.0f);
    // Without an initialiser a string holds no value at all, while the float above reads as 0.
    EXPECT_FALSE(p.Get("name").HasValue());
    // Next works on the same top-level count that was just initialised, not on a copy, hence 5 + 1
    // = 6.
    EXPECT_EQ(p.Call("Next").As<std::int32_t>(), 6);
    EXPECT_EQ(p.context->FindVariable("count")->usage, QuorScript::VariableDefinition::Usage::Static);
}

TEST(QuorScriptStatements, AFunctionsLocalsLiveInItsFrame) {
    Program p("int Sum(int n) { int s = 0; for (int i = 1; i <= n; i++) { int step = i; s += step; } return s; }");
    QuorScript::FunctionDefinition* sum = p.Function("Sum");
    ASSERT_NE(sum, nullptr);
    std::vector<std::string> names;
    for (const QuorScript::VariableDefinition* v : sum->frameVariables()) names.push_back(v->identifier());
    // The order matters: the slot for the result comes first, then the parameter, then the locals
    // in the order of their declaration. Variables of inner blocks, such as i and step, share the
    // frame of the whole function.
    EXPECT_EQ(names, (std::vector<std::string>{"$return", "n", "s", "i", "step"}));
    EXPECT_EQ(p.Call("Sum", {Any(std::int32_t{4})}).As<std::int32_t>(), 10);
    // The function's names are not visible outside it.
    EXPECT_EQ(p.context->FindVariable("s"), nullptr);
}

TEST(QuorScriptStatements, CompileErrorsNameTheirToken) {
    // Each row gives the text, the exact message and the line it is reported at. The return-path
    // rows show that the check does not reason about loops: while (true) around a return still
    // counts as a path without one, and an if needs an else that returns as well. A function
    // nested in another fails on $return, because each function declares that name for its result
    // and the outer one is still in scope.
    CompiledScript::ExpectErrors({
        {"}", "Unexpected token [}], expected EOF", 1},
        {"int a,\nb;", "Unexpected token ',', expected ';'", 1},
        {"int x = 0;\nif (1) x = 2;", "Cannot implicitly convert type 'Int32' to 'bool'", 2},
        {"var v;", "Implicitly-typed variables must be initialized", 1},
        {"int x = 1;\nint x = 2;",
         "A local or parameter named 'x' cannot be declared in this scope because that name is used in an "
         "enclosing local scope to define a local or parameter",
         2},
        {"int x = 1;\n{ int x = 2; }",
         "A local or parameter named 'x' cannot be declared in this scope because that name is used in an "
         "enclosing local scope to define a local or parameter",
         2},
        {"void f() { }\nint f = 1;",
         "A local or parameter named 'f' cannot be declared in this scope because that name is used as a function "
         "name",
         2},
        {"void f() { }\nvoid f() { }", "A function with name 'f' is already defined", 2},
        {"int f = 1;\nvoid f() { }", "A variable with name 'f' is already defined", 2},
        {"int f = 1;\nvoid g(int f) { }",
         "A local or parameter named 'f' cannot be declared in this scope because that name is used in an "
         "enclosing local scope to define a local or parameter",
         2},
        {"void f(Missing m) { }", "The type 'Missing' could not be found.", 1},
        {"void f() {\nvoid g() { } }",
         "A local or parameter named '$return' cannot be declared in this scope because that name is used in an "
         "enclosing local scope to define a local or parameter",
         2},
        {"int f() {\n while (true) { return 1; } }", "'f' not all code paths return a value", 1},
        {"int f(bool b) { if (b) return 1; }", "'f' not all code paths return a value", 1},
        {"int f(bool b) { if (b) { return 1; } else { int x = 2; } }", "'f' not all code paths return a value", 1},
        {"IEnumerator f() { while (true) { yield return 1; } }", "'f' not all code paths return a value", 1},
        {"IEnumerator f() { yield return 1; return null; }",
         "Cannot return a vlue from an iterator. Use the yield return statement to return a value, or yield break "
         "to end the iteration.",
         1},
        {"int f() {\n yield return 1; }", "Cannot declare a 'yield' expression because 'int' is not a iterator "
                                          "interface type", 2},
        {"IEnumerator f() { yield 1; }", "Expected return after a yield expression", 1},
        {"return 1;", "Return outside of a function definition", 1},
        {"void f() { return 1; }", "Unexpected token '1', expected ';'", 1},
        {"int f() { return; }", "Unrecognized identifier ';'", 1},
        // a function cannot call itself: its name is declared after its body
        {"int f(int n) {\n return f(n); }", "Unrecognized identifier 'f'", 2},
        {"void f() {\n f(); }", "Unexpected token 'f', expected '}'", 2},
        {"int f() { return g(); }\nint g() { return 1; }", "Unrecognized identifier 'g'", 1},
        {"foreach (x in y) { }", "Expected type in foreach statement", 1},
        {"if (true) { int y = 1; }\ny = 2;", "Unexpected token [y], expected EOF", 2},
    });
    // A yield at the top level fails too (there is no function to return from).
    EXPECT_FALSE(CompileError("yield return 1;").message.empty());
}

TEST(QuorScriptStatements, AnEmptyTextIsANopAndARunOffTheEndIsOutOfRange) {
    // A text holding only a comment leaves nothing to execute, yet still compiles to a tree with a
    // node, so callers need not handle a null tree here.
    Program empty(" /* nothing */ ");
    EXPECT_EQ(empty.tree->ClassName(), "NopExpression");
    // Which of the two exceptions is raised depends on where the tokens run out, as a check for an
    // expected token reports a compile error while reading past the last token is out of range.
    // Either one is accepted; compiling is not.
    for (const std::string text : {"int f() { return 1; ", "{", "if (true)", "int x"}) {
        try {
            Program p(text);
            ADD_FAILURE() << text << " compiled";
        } catch (const QuorScript::CompilationException&) {
        } catch (const Base::ArgumentOutOfRangeException&) {
        }
    }
    EXPECT_THROW(Program("for (int i = 0; i <"), Base::ArgumentOutOfRangeException);
}

TEST(QuorScriptStatements, ErrorsCarryTheCodeContext) {
    // The compiler is called directly here instead of through Program, so the test registers the
    // runtime types before parsing.
    QuorScript::RegisterRuntimeTypes();
    for (const std::string text : {"int a = 1;\n\nint a = 2;", "int a = 1;\n\nint b = 2 2;"}) {
        QuorScript::ParsingContext context;
        // The context's label is put in front of the message, which lets a host tell which of its
        // texts failed.
        context.codeContext = "Record 7";
        try {
            QuorScriptCompiler::ParseExecExpression(text, &context);
            ADD_FAILURE() << text << " compiled";
        } catch (const QuorScript::CompilationException& e) {
            EXPECT_EQ(e.Message().rfind("Record 7: line 3 error QS: ", 0), 0u) << e.Message();
        }
    }
}

TEST(QuorScriptStatements, RoutinesYieldTheirValues) {
    Program p("IEnumerator Count(int n) { for (int i = 0; i < n; i++) { yield return i * 10; } yield return -1; }");
    QuorScript::FunctionDefinition* count = p.Function("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->IsRoutine());
    // Calling a routine hands back an enumerator rather than a value; the yielded values are then
    // fetched one at a time through MoveNext and Current.
    const Any routine = p.Call("Count", {Any(std::int32_t{2})});
    auto steps = routine.AsShared<QuorScript::ExpressionEnumerator>();
    std::vector<std::int32_t> seen;
    while (steps->MoveNext()) seen.push_back(steps->Current().As<std::int32_t>());
    // With n = 2 the loop yields 0*10 and 1*10, and the yield after the loop adds -1 before
    // MoveNext returns false.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 10, -1}));
    // The routine's result can be kept in a variable of the declared type.
    Program keep("IEnumerator One() { yield return 1; } IEnumerator e = null; void Start() { e = One(); }");
    // Run sets e to null first; the call of Start then stores the enumerator in it, so a value in
    // e can only come from that assignment.
    keep.Run().Call("Start");
    EXPECT_TRUE(keep.Get("e").HasValue());
}

// The window toolkit's part: element "button" has a click event taking one int.
std::optional<QuorScriptCompiler::ElementEventSignature> FakeEvents(const void* element, std::string_view name) {
    // No signature means no check: the function compiles with whatever parameters it declares.
    if (element == nullptr || name != "OnClick") return std::nullopt;
    // The first part is the text quoted in the error message, the second the full type names that
    // the parameters are held against, by number and type.
    return QuorScriptCompiler::ElementEventSignature{"void OnClick(int)", {"System.Int32"}};
}

TEST(QuorScriptStatements, ElementEventsNeedTheirSignature) {
    QuorScriptCompiler::SetElementEventLookup(&FakeEvents);
    // Only the address is used, as a non-null element; the lookup does not read the value behind
    // it.
    const int element = 0;
    struct Case {
        std::string text;
        bool compiles;
    } cases[] = {
        {"void OnClick(int x) { }", true},
        {"void OnClick(float x) { }", false},
        {"void OnClick() { }", false},
        {"void OnClick(int x, int y) { }", false},
        {"void OnHover(float x) { }", true},  // no such event
    };
    for (const Case& c : cases) {
        if (c.compiles) {
            EXPECT_NO_THROW(Program(c.text, &element)) << c.text;
        } else {
            const CompiledScript::Error e = CompileError(c.text, &element);
            EXPECT_EQ(e.message, "Event signature doesn't match: void OnClick(int)") << c.text;
        }
    }
    // Without an element context nothing is checked.
    EXPECT_NO_THROW(Program("void OnClick(float x) { }"));
    // The lookup outlives this test unless it is cleared. The check after it proves the clearing
    // works: the float parameter that was refused above now compiles with the same element.
    QuorScriptCompiler::SetElementEventLookup(nullptr);
    EXPECT_NO_THROW(Program("void OnClick(float x) { }", &element));
}

TEST(QuorScriptStatements, GenericTypeArgumentsMayCloseWithTwoBrackets) {
    Program p("List<List<int>> nested = null; Dictionary<string, List<int>> byName = null; int r = 1;");
    p.Run();
    // The spelled-out type shows that the first closing bracket ended the inner list and the
    // second the outer one.
    EXPECT_EQ(p.context->FindVariable("nested")->varType()->ToString(),
              "System.Collections.Generic.List`1[System.Collections.Generic.List`1[System.Int32]]");
    // r comes after both declarations, so its value shows that parsing went on correctly past each
    // double bracket.
    EXPECT_EQ(p.Value<std::int32_t>("r"), 1);
}

}  // namespace StatementsTest
