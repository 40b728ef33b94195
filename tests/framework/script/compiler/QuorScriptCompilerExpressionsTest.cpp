/*
 * Compiles small scripts and checks what their expressions evaluate to, which compile or run-time
 * error they raise, and at which line. A host class registered at start-up gives the scripts
 * members to reach. Most cases are tables run through shared helpers, where a script leaves its
 * result in r; the others hold a program to look at its variables afterwards. Several groupings
 * differ from those of C, so the expected values are the reference when the parser is changed. The
 * last test covers the separate entry point for a single expression.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/RunTimeException.h"
#include "platform/base/Exception.h"
#include "tests/framework/script/compiler/CompiledScript.h"

namespace ExpressionsTest {

using CompiledScript::CompileError;
using CompiledScript::Int;
using CompiledScript::Program;
using Framework::Any;
using Framework::TypeOf;

// A host class of the scripts: a read-only property, a field, a static method and a static
// event.
struct Sprocket {
    // The starting value 3 is what the scripts read from a new object: g.Size * 2 gives 6.
    std::int32_t size = 3;
    // Empty until a script assigns it. Calling an empty std::function throws, so Fire needs the
    // assignment first.
    std::function<void()> action;
    // Shared by all scripts and all tests in the process, so a test that subscribes must empty it
    // again.
    static inline std::vector<Any> handlers;
    // Describes the class to the scripts. Name gets only a getter, which makes assigning to it a
    // compile error, while Action has a setter too. Echo returns its own type argument, and only
    // the forms closed for int and for a list of int are supplied, so the scripts use just those
    // two. Unsubscribing removes entries by reference, not by equal content.
    static void Reflect(Framework::TypeBuilder<Sprocket>& t) {
        t.Name("ParserTest", "Sprocket")
            .Constructor<>()
            .Property("Name", [](const Sprocket&) { return std::string("gadget"); })
            .Field("Size", &Sprocket::size)
            .StaticMethod("Twice", [](std::int32_t v) { return v * 2; }, {"v"})
            .Property("Action", [](const Sprocket& s) { return s.action; },
                      [](Sprocket& s, std::function<void()> f) { s.action = std::move(f); })
            .Method("Fire", [](Sprocket& s) { s.action(); })
            .GenericMethod(
                "Echo", {"T"},
                [](std::span<const Framework::TypeInfo* const> p) { return Framework::GenericSignature{p[0], {p[0]}}; },
                {"v"}, true)
            .ClosedStatic<std::int32_t>([](std::int32_t v) { return v; })
            .ClosedStatic<std::vector<std::int32_t>>([](std::vector<std::int32_t> v) { return v; })
            .StaticEvent<std::function<void()>>(
                "Changed", [](const Any& h) { handlers.push_back(h); },
                [](const Any& h) { std::erase_if(handlers, [&](const Any& x) { return x.ReferenceEquals(h); }); });
    }
};

// Registered before any test runs.
const bool registered = [] {
    // Runs while the namespace's variables are initialised, so that the scripts can find Sprocket
    // by name. The constant exists only to trigger this call.
    Framework::AddType<Sprocket>(Framework::TypeRegistry::Instance().AddModule("ParserTests"));
    return true;
}();

TEST(QuorScriptExpressions, OperatorsGroupByTheTable) {
    // An operator before a variable takes in what follows, while one before a constant does not:
    // -x + 3 with x = 2 is -(2 + 3) = -5, but -2 + 3 is 1. In 6 ^ 3 | 8 & 12 the two sides give 5
    // and 8, and joined they give 13. A conditional whose condition is a plain variable needs
    // brackets in an assignment, because without them the assignment itself becomes the condition.
    CompiledScript::ExpectValues({
        {"int r = 1 + 2 * 3;", Int(7)},
        {"int r = 10 - 3 - 2;", Int(5)},  // left to right
        {"int r = 7 % 4 * 2;", Int(6)},
        {"int r = (1 + 2) * 3;", Int(9)},
        {"int x = 2; int r = (x) * 3;", Int(6)},  // brackets around a variable are no cast
        {"int r = -2 + 3;", Int(1)},  // a constant operand takes no operator in
        {"int x = 2; int r = -x + 3;", Int(-5)},  // -(x + 3)
        {"int a = 1; int b = 2; int r = 0; r = a = b;", Int(2)},  // assignments nest to the right
        {"int r = 1; r += 2 * 3;", Int(7)},
        {"int r = 9; r -= 4; r *= 3; r /= 5; r %= 2;", Int(1)},
        {"int r = 6; r |= 1; r &= 5;", Int(5)},
        {"int i = 5; int r = i++;", Int(5)},
        {"int i = 5; i--; int r = i;", Int(4)},
        {"int r = 6 ^ 3 | 8 & 12;", Int(13)},
        {"bool c = true; int r = c ? 1 : 2;", Int(1)},  // an initialiser holds the whole conditional
        {"int a = 1; int b = 1; int r = 0; r = a == b ? 5 : 6;", Int(5)},  // a binary condition goes right
        {"bool c = false; int r = 0; r = (c ? 1 : 2);", Int(2)},
        {"int r = Sprocket.Twice(4) + 1;", Int(9)},
        {"Sprocket g = new Sprocket(); int r = g.Size * 2;", Int(6)},
        {"Sprocket g = new Sprocket(); g.Size = 8; int r = g.Size;", Int(8)},
        {"int[] a = new int[3]; a[1] = 4; int r = a[1] + a[0] + a.Length;", Int(7)},
        {"List<int> l = new List<int>(); l.Add(3); l.Add(4); int r = l.Count;", Int(2)},
        {"int Second() { List<int> l = new List<int>(); l.Add(3); l.Add(4); return l[1]; } int r = Second();", Int(4)},
        {"int r = Sprocket.Echo<int>(5);", Int(5)},
        {"List<int> l = new List<int>(); l.Add(1); int r = Sprocket.Echo<List<int>>(l).Count;", Int(1)},
        // a function beside a member that is no event is assigned as a delegate
        {"int r = 0; void Hit() { r += 4; } Sprocket g = new Sprocket(); g.Action = Hit; g.Fire(); g.Fire();", Int(8)},
    });
}

TEST(QuorScriptExpressions, IntOperandsAreReadOnceLeftToRight) {
    // Each operand is read at its turn, and later assignments do not reach back: with i = 1, i +
    // (i = 5) is 1 + 5 = 6, but (i = 5) + i is 5 + 5 = 10. The loop adds 0 to 6 and then 0, 1 and
    // 2, which is 24. Next() * 10 + Next() is 1 * 10 + 2. Int addition past the largest value
    // wraps round to the smallest.
    CompiledScript::ExpectValues({
        {"int i = 1; int r = i + (i = 5);", Int(6)},  // the left operand keeps the value it read
        {"int i = 1; int r = (i = 5) + i;", Int(10)},
        {"int F() { int i = 2; return i * 3 + (i = 10); } int r = F();", Int(16)},
        {"int F(int n) { int s = 0; for (int i = 0; i < n; i++) { s = s + i % 7; } return s; } int r = F(10);",
         Int(24)},
        {"int r = Sprocket.Twice(4) % 3 + 1;", Int(3)},  // a host call as an operand
        {"int c = 0; int Next() { c++; return c; } int r = Next() * 10 + Next();", Int(12)},
        {"int a = 3; bool t = a * 2 >= 6; int r = t ? 1 : 0;", Int(1)},
        {"int a = 2147483647; int r = a + 1;", Int(-2147483647 - 1)},
        {"long a = 5; int b = 2; long r = a * b;", Any(std::int64_t{10})},  // not the int overload
    });
    // Compiled outside the check, so that only running it may throw: the zero divisor is a
    // variable and shows up at run time.
    CompiledScript::Program p("int z = 0; int r = 1 + 7 / z;");
    EXPECT_THROW(p.Run(), std::exception);
}

TEST(QuorScriptExpressions, UnaryTakesInEveryFollowingOperatorAndCastsOnlyTheirOperand) {
    // With a false and b true, !a || b is !(a || b) and gives false, where C would give true. A
    // cast binds tighter: (int)f + 0.5f is 1 + 0.5 = 1.5, whereas casting the whole sum would give
    // 1. A constant stands alone again, so !false || true is (!false) || true.
    CompiledScript::ExpectValues({
        {"bool a = false; bool b = true; bool r = !a || b;", Any(false)},  // !(a || b)
        {"bool r = !false || true;", Any(true)},
        {"string r = \"a\" + 1;", Any(std::string("a1"))},
        {"string r = \"+\";", Any(std::string("+"))},
        {"float f = 7; float r = (float)f / 2;", Any(3.5f)},
        {"float f = 1; var r = (int)f + 0.5f;", Any(1.5f)},  // (int)f, then a float sum
        {"int x = 3; float r = -x * 0.5f;", Any(-1.5f)},
    });
}

TEST(QuorScriptExpressions, CompileErrorsNameTheirToken) {
    CompiledScript::ExpectErrors({
        {"int i = 0;\nint r = ++i;", "Unrecognized identifier '++'", 2},
        {"int r = +1;", "Unrecognized identifier '+'", 1},
        {"int f = 1;\nf(1);", "Unexpected token '(', expected ';'", 2},  // a variable is not called
        {"float n = 2;\nint[] a = new int[n];", "Invalid dimensions provided for System.Int32[] array allocation", 2},
        {"int[] a = new int[];", "Invalid dimensions provided for System.Int32[] array allocation", 1},
        {"int[] a = new int[\"3\"];", "Invalid dimensions provided for System.Int32[] array allocation", 1},
        {"Sprocket g = new Sprocket;", "Unexpected token ';', expected '('", 1},
        {"object o = new Nothing();", "Expected type after allocation", 1},
        {"int r = 1;\n5 = r;", "Value cannot be modified", 2},
        {"int r = 1;\nSprocket.Twice(1) = r;", "Value cannot be modified", 2},
        {"Sprocket g = new Sprocket();\ng.Name = \"x\";",
         "Property or indexer 'ParserTest.Sprocket.Name' cannot be assigned to -- it is read only", 2},
        {"void f() { }\nint r = f() + 1;", "Value cannot be read", 2},
        {"Sprocket g = new Sprocket();\nbool r = g.Size < int.MaxValue;", "Unexpected token '.', expected '>'", 2},
        {"Sprocket g = new Sprocket();\ng.Make<int>;", "Unhandled syntax yet", 2},
        {"object o = null;\nbool r = o as string == null;", "'as' statement must refer to a type constant", 2},
        {"int x = 1 +\n;", "Unrecognized identifier ';'", 2},
        {"string r = \"a\" \"+\" \"b\";", "Unexpected token '+', expected ';'", 1},  // a quoted "+" is a text
        {"int x = 0;\nbool c = true;\nx = c ? 1 : 2;",
         "Cannot convert from System.Boolean to System.Int32 in affectation", 3},  // (x = c) ? 1 : 2
    });
}

TEST(QuorScriptExpressions, AComparisonAfterAMemberIsNoGenericCall) {
    // The name after < is a variable here and no type, so the parser falls back to a comparison: 3
    // < 4 is true. Compare the int.MaxValue case above, which is an error.
    Program p("Sprocket g = new Sprocket(); int limit = 4; bool r = g.Size < limit;");
    EXPECT_TRUE(p.Run().Value<bool>("r"));
}

TEST(QuorScriptExpressions, AFunctionNamedBesideAnEventSubscribesIt) {
    Program p("int calls = 0; void OnChanged() { calls++; } Sprocket.Changed += OnChanged;");
    p.Run();
    // Must stop the test when nothing was subscribed, as the next line takes the first entry.
    ASSERT_EQ(Sprocket::handlers.size(), 1u);
    // Calling the stored delegate from C++ runs the script function, and the count read back from
    // p shows that it works on that program's variables.
    Sprocket::handlers[0].As<std::function<void()>>()();
    EXPECT_EQ(p.Value<std::int32_t>("calls"), 1);
    // Subscribes and removes its own function. Both uses of the name must give the same delegate
    // object, since removal goes by reference. The one entry left belongs to the first program,
    // which shows that a function of the same name elsewhere is not touched.
    Program remove("void OnChanged() { } Sprocket.Changed += OnChanged; Sprocket.Changed -= OnChanged;");
    remove.Run();
    EXPECT_EQ(Sprocket::handlers.size(), 1u);
    // The list outlives both programs, so their delegates must not stay in it.
    Sprocket::handlers.clear();
}

TEST(QuorScriptExpressions, RunTimeErrorsNameTheLineOfTheirNode) {
    Program p("Sprocket g = null;\nint r = 1;\nr = r +\n  g.Size;");
    try {
        p.Run();
        ADD_FAILURE() << "a member of null was read";
    } catch (const QuorScript::RunTimeException& e) {
        EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
    }
}

TEST(QuorScriptExpressions, RunningOutOfTokensInsideAProgramIsOutOfRange) {
    // Each text ends where an operand or a member name is due. In a program this surfaces as a
    // range error and not as a compile error, unlike in the single-expression entry point below.
    for (const std::string text : {"int x = 1 +", "int x = (", "Sprocket g = new Sprocket(); int r = g."}) {
        EXPECT_THROW(Program p(text), Base::ArgumentOutOfRangeException) << text;
    }
}

TEST(QuorScriptExpressions, TheExpressionEntryPoint) {
    std::unique_ptr<QuorScript::ParsingContext> context;
    // The entry point fills in the context itself, which is why an empty pointer is passed. The
    // value is 1 + 2 * 4 = 9.
    auto node = QuorScript::QuorScriptCompiler::ParseEvalExpression("1 + 2 * Sprocket.Twice(2)", context);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(node->Eval(nullptr).As<std::int32_t>(), 9);
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"1 +", "Unexpected EOF, expression expected"},
        {"(1", "Unexpected EOF, expected ')'"},
        {"1 2", "Unexpected token [2], expected EOF"},
    };
    for (const Case& c : cases) {
        try {
            QuorScript::QuorScriptCompiler::ParseEvalExpression(c.text, context);
            ADD_FAILURE() << c.text << " compiled";
        } catch (const QuorScript::CompilationException& e) {
            EXPECT_EQ(e.errorMessage(), c.message) << c.text;
        }
    }
    try {
        // A text holding only a comment yields no tokens. That is reported by a general exception,
        // and the handler for compile errors stands first so that one of those is recognised as a
        // failure.
        QuorScript::QuorScriptCompiler::ParseEvalExpression(" // nothing", context);
        ADD_FAILURE() << "an empty expression compiled";
    } catch (const QuorScript::CompilationException&) {
        ADD_FAILURE() << "an empty expression is no compile error";
    } catch (const Base::Exception& e) {
        EXPECT_STREQ(e.what(), "Expression is empty");
    }
}

}  // namespace ExpressionsTest
