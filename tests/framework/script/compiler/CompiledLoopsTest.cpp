// Loops over values of the primitive types run in their compiled typed form; with a debugger
// attached the same loops run through the tree. Both must give the same results, and the same
// errors.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/CoreLog.h"
#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/runtime/ForStatement.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/WhileStatement.h"
#include "tests/framework/script/FrameLog.h"
#include "tests/framework/script/compiler/CompiledScript.h"

namespace CompiledLoopsTest {

using CompiledScript::Program;
using Framework::Any;

// A debugger attached while it lives.
class Debugger {
public:
    Debugger() { Varnok::Core::CoreLog::Init(&_log); }
    ~Debugger() { Varnok::Core::CoreLog::Init(nullptr); }
    Debugger(const Debugger&) = delete;
    Debugger& operator=(const Debugger&) = delete;

    // The lines written into all the frames.
    std::size_t Lines() const {
        std::size_t total = 0;
        for (const auto& f : _log.made) total += f->lines.size();
        return total;
    }

private:
    ScriptTesting::FrameLog _log;
};

// Whether the first loop among the function's own statements compiled to its typed form.
bool FirstLoopCompiled(const Program& p, const std::string& function) {
    for (const auto& s : p.Function(function)->statements()->_statements()) {
        if (const auto* f = dynamic_cast<const QuorScript::ForStatement*>(s.get())) return f->IsCompiled();
        if (const auto* w = dynamic_cast<const QuorScript::WhileStatement*>(s.get())) return w->IsCompiled();
    }
    ADD_FAILURE() << "no loop in " << function;
    return false;
}

// F(n), and the lines a debugger saw (0 without one).
struct Outcome {
    Any value;
    std::size_t lines = 0;
};

Outcome CallF(const Program& p, std::int32_t n, bool withDebugger) {
    std::optional<Debugger> debugger;
    if (withDebugger) debugger.emplace();
    Outcome out;
    out.value = p.Call("F", {Any(n)});
    if (debugger) out.lines = debugger->Lines();
    return out;
}

struct LoopCase {
    const char* signature;  // of F, taking int n
    const char* body;
    std::int32_t n;
    Any expected;
    bool compiled;
};

std::vector<LoopCase> LoopCases() {
    return {
        // int: + and * wrap around, division truncates toward zero and the remainder takes the
        // dividend's sign, bits, steps to the bounds of each comparison.
        {"int", "int s = 0; for (int i = 0; i < n; i++) { s = s + i % 7; } return s;", 100, Any(295), true},
        {"int", "int s = 2147483600; for (int i = 0; i < n; i++) { s = s + 10; } return s;", 10, Any(-2147483596), true},
        {"int", "int s = 1; for (int i = 0; i < n; i++) s = s * 31 + i; return s;", 20, Any(2015472011), true},
        {"int", "int s = 0; for (int i = -n; i < n; i++) { s = s + (i * 7) / 3 - (i % 4); } return s;", 10, Any(-21), true},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { s = ((s ^ (i * 977)) + (i & 255)) - (i | 3); } return s;",
         40, Any(-22376), true},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { s = s - (-i); } return s;", 10, Any(45), true},
        {"int",
         "int s = 0; for (int i = 0; i < n; i++) { if (i % 3 == 0) continue; "
         "for (int j = 0; j < i; j++) { if (j > 4) break; s = s + j; } } return s;",
         12, Any(57), true},
        {"int", "int s = 0; int i = 0; while (i < n) { i += 3; s++; } do { s--; } while (s > 100); return s;", 50,
         Any(16), true},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { if ((i > 3 && i < 8) || !(i != 10)) s = s + i; } return s;",
         20, Any(32), true},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { s = s + (i % 2 == 0 ? i : 0 - 1); } return s;", 9, Any(16),
         true},
        {"int", "int s = 0; for (int i = n; i > 0; i--) { s = s * 2 + i; } return s;", 5, Any(129), true},
        {"int", "int s = 0; for (int i = 0; i != n; i++) { s += i; } for (int j = n; j >= 0; j--) s += j; return s;", 5,
         Any(25), true},
        {"int", "int s = 0; for (int i = 0; i <= n; i++) { if (i == 2) continue; s += i; } return s;", 5, Any(13), true},
        {"int", "int s = 0; for (;;) { do { s += 2; } while (s % 3 != 0); if (s > n) break; } return s;", 20, Any(24),
         true},
        {"int", "int s = 0; while (true) { s++; if (s >= n) break; } return s;", 6, Any(6), true},
        // Operands run left to right: the left one keeps the value it had when read; a store
        // computes its value before the element's index.
        {"int", "int s = 0; for (int i = 0; i < n;) { s = s + (s = i++); } return s;", 5, Any(10), true},
        {"int", "int s = 7; for (int i = 0; i < n; i++) { int t = i; t = t + (t = 5) * t; s = s + t; } return s;", 4,
         Any(113), true},
        {"int", "int[] a = new int[n + 1]; for (int i = 0; i < n;) { a[i++] = i; } return a[0] * 10 + a[n - 1];", 4,
         Any(3), true},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { int t = i * 2; s += t; s -= 1; } return s;", 10, Any(80), true},
        // long: wrap-around, mixed with int, a long counter stepped through an int.
        {"long", "long s = 0; for (int i = 0; i < n; i++) { s = s + i; } return s;", 10, Any(std::int64_t{45}), true},
        {"long",
         "long s = 1; for (int i = 0; i < n; i++) { s = s * 6364136223846793005l + 1442695040888963407l; } return s;",
         5, Any(std::int64_t{-3773323019221358096}), true},
        {"long", "long s = 0; int k = 3; for (int i = 0; i < n; i++) { s += k * i; s = s - (long)i; } return s;", 10,
         Any(std::int64_t{90}), true},
        {"long", "long s = 0; for (long i = -n; i < n; i++) { s = s + (i * 7) / 3 - (i % 4); } return s;", 10,
         Any(std::int64_t{-21}), true},
        // double and float: each operation rounds in its own type; NaN compares false, also in
        // a negated condition.
        {"double", "double s = 0; for (int i = 0; i < n; i++) { s = s + i * 0.5; } return s;", 10, Any(22.5), true},
        {"double", "double s = 1; for (int i = 1; i <= n; i++) { s = s / 3 + i; } return s;", 10,
         Any(14.250029636403664), true},
        {"double", "double s = 0; for (int i = 0; i < n; i++) { s = s + (i * 1.7) % 2.5 - -0.25; } return s;", 10,
         Any(11.499999999999998), true},
        {"int",
         "double z = 0; double nan = z / z; int c = 0; for (int i = 0; i < n; i++) { if (nan < i) c++; "
         "if (!(nan >= i)) c += 2; if (nan != nan) c += 4; while (nan <= i) { c = 100; } } return c;",
         3, Any(18), true},
        {"float", "float s = 0; for (int i = 0; i < n; i++) { s = s + 0.1f; } return s;", 10, Any(1.0000001192092896f),
         true},
        {"float", "float s = 1; for (int i = 0; i < n; i++) { s = s * 1.1f - i / 7f; } return s;", 10,
         Any(-5.8882927894592285f), true},
        // A long stored into a float goes through a double; as an operand it converts at once.
        {"float",
         "float f = 0; float g = 0; long big = 18014399583223809l; for (int i = 0; i < n; i++) { f = big; "
         "g = big * 1f; } return f - g;",
         1, Any(-2147483648.0f), true},
        // Casts round half to even.
        {"long",
         "long s = 0; for (int i = 0; i < n; i++) { double d = i * 1.25; float f = (float)d; "
         "s = s + (long)d + (int)f + (int)(i > 2) + (long)(bool)(i % 2); } return s;",
         10, Any(std::int64_t{124}), true},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { s = s + (int)(i * 0.5f); } return s;", 10, Any(22), true},
        // ++ on a double goes through an int.
        {"double", "double d = 0.5; for (int i = 0; i < n; i++) { d++; d = d + 0.25; } return d;", 3, Any(3.25), true},
        // bool: a flag state machine, the bool operators, a bool ternary and result.
        {"int", "bool on = false; int c = 0; for (int i = 0; i < n; i++) { if (on) c++; if (i % 3 == 0) on = !on; } return c;",
         10, Any(6), true},
        {"int",
         "bool b = true; int c = 0; for (int i = 0; i < n; i++) { b = b ^ (i % 2 == 0) | false & b; "
         "if (b == true && !(i > 7 || false)) c += 1; } return c;",
         10, Any(4), true},
        {"bool", "bool r = false; for (int i = 0; i < n; i++) { r = ((i > 3 && i < 7) ? !r : r); } return r;", 10,
         Any(true), true},
        {"bool", "bool r = false; for (int i = 0; i < n; i++) { bool up = i > 4; r = up != r == true; } return r;", 8,
         Any(true), true},
        // Arrays of each kind, their Length, conversions into their elements.
        {"int",
         "int[] a = new int[n]; for (int i = 0; i < a.Length; i++) { a[i] = i * 2; } int s = 0; "
         "for (int i = 0; i < n; i++) { s += a[i]; } return s;",
         10, Any(90), true},
        {"int",
         "bool[] c = new bool[n + 1]; int count = 0; for (int i = 2; i <= n; i++) { if (!c[i]) { count++; "
         "for (int j = i * 2; j <= n; j += i) c[j] = true; } } return count;",
         100, Any(25), true},
        {"double",
         "double[] d = new double[n]; float[] f = new float[n]; long[] l = new long[n]; double s = 0; "
         "for (int i = 0; i < n; i++) { l[i] = i * 1000000007l; f[i] = l[i]; d[i] = f[i] + l[i] / 3; "
         "d[i] += 0.5; s = s + d[i] - f[i]; } return s;",
         6, Any(), true},
        // ++ on elements: read, stepped, written back at the index evaluated again.
        {"int", "int[] a = new int[3]; for (int i = 0; i < n; i++) { a[i % 3]++; a[0] += a[i % 3]--; } return a[0];",
         5, Any(11), true},
        {"double", "double[] a = new double[2]; a[1] = 2.5; double s = 0; for (int i = 0; i < n; i++) { s = s + a[1]++; } "
         "return s + a[1];",
         3, Any(14.5), true},
        // Calls of script functions: compiled callees, conversions of arguments and results,
        // a callee with a loop, a void one storing into the program's variables, and a callee
        // left to the tree (a text), called from the compiled loop.
        {"int", "int s = 0; for (int i = 0; i < n; i++) { s = s + G(i); } return s;", 10, Any(90), true},
        {"double", "double d = 0; for (int i = 0; i < n; i++) { d = d + H(i, i * 0.5f) + G(G(i)); } return d;", 4,
         Any(31.0), true},
        {"int", "total = 0; for (int i = 0; i < n; i++) { Bump(i); Bump(Sum(i)); } return total;", 5, Any(30), true},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { s = s + Texts(i); } return s;", 4, Any(10), true},
        // The loop and its callees read and write the same program variable: each call sees
        // the loop's last store, and the loop reads what the call stored (a callee's own call
        // too, the callee reading it again after the inner call).
        {"int",
         "total = 1; int s = 0; for (int i = 0; i < n; i++) { total = total * 3; Bump(i); s = s + Peek(i); "
         "total = total - 1; } return s + total;",
         4, Any(155), true},
        {"int", "total = 0; int s = 0; for (int i = 0; i < n; i++) { s = s + Down(i); } return s * 100 + total;", 4,
         Any(4608), true},
        // Left to the tree: a host call, a text, a return inside the loop.
        {"int", "int s = 0; List<int> l = new List<int>(); for (int i = 0; i < n; i++) { l.Add(i); s = s + l.Count; } "
         "return s;",
         4, Any(10), false},
        {"int", "int s = 0; string t = \"\"; for (int i = 0; i < n; i++) { t = t + i; s = s + i; } return s;", 4,
         Any(6), false},
        {"int", "int s = 0; for (int i = 0; i < n; i++) { if (i == 4) return s; s = s + i; } return s;", 10, Any(6),
         false},
    };
}

// The functions the loops call.
constexpr const char* kCallees = R"(
int total = 0;
int G(int x) { return x * 2; }
double H(long a, float b) { return a * b; }
int Sum(int n) { int s = 0; for (int i = 0; i <= n; i++) { s += i; } return s; }
void Bump(int k) { total = total + k; }
int Texts(int x) { string t = "a" + x; return x + 1; }
int Peek(int d) { return total + d; }
int Up(int x) { total = total + 1; return x + total; }
int Down(int x) { total = total + 1; return Up(x) + total; }
)";

// F with the row's body, alone (a body that compiles whole runs as a compiled function), and
// after a text local (the function runs through the tree, its loops in their compiled form).
struct Forms {
    Forms(const std::string& prefix, const std::string& signature, const std::string& body)
        : whole(prefix + signature + " F(int n) { " + body + " }"),
          loops(prefix + signature + " F(int n) { string pad = \"\"; " + body + " }") {}
    Program whole;
    Program loops;
};

TEST(CompiledLoops, GiveTheTreesResults) {
    for (const LoopCase& c : LoopCases()) {
        const Forms f(kCallees, c.signature, c.body);
        EXPECT_EQ(FirstLoopCompiled(f.loops, "F"), c.compiled) << c.body;
        EXPECT_FALSE(f.loops.Function("F")->TypedBody()) << c.body;
        const Outcome function = CallF(f.whole, c.n, false);
        const Outcome loops = CallF(f.loops, c.n, false);
        const Outcome tree = CallF(f.loops, c.n, true);
        for (const Outcome* fast : {&function, &loops}) {
            EXPECT_TRUE(fast->value.Equals(tree.value)) << c.body << ": " << fast->value.ToString() << " and "
                                                        << tree.value.ToString();
            EXPECT_EQ(fast->value.Type(), tree.value.Type()) << c.body;
            EXPECT_EQ(fast->lines, 0u);
        }
        if (c.expected.HasValue()) {
            EXPECT_TRUE(tree.value.Equals(c.expected)) << c.body << ": " << tree.value.ToString();
        }
        // The tree wrote a line for each statement run, more than the function has outside its
        // loops; the compiled forms wrote none.
        EXPECT_GT(tree.lines, 5u) << c.body;
    }
}

TEST(CompiledLoops, FunctionsOverThePrimitiveTypesCompileWhole) {
    const Program p(std::string(kCallees) + "int[] Made(int n) { return new int[n]; }");
    const std::pair<const char*, bool> functions[] = {
        {"G", true}, {"H", true}, {"Sum", true}, {"Bump", true}, {"Texts", false}, {"Made", false},
        {"Peek", true}, {"Up", true}, {"Down", true},
    };
    for (const auto& [name, compiles] : functions) EXPECT_EQ(p.Function(name)->TypedBody() != nullptr, compiles) << name;
}

TEST(CompiledLoops, AVariableDeclaredInTheLoopOutlivesItAsInTheTree) {
    // An inline body declares in the enclosing scope, so t outlives the loop: it holds the
    // last value stored, and reads as its default when the loop never stored it.
    const Program f("int F(int n) { while (n > 0) int t = n--; return t; }");
    ASSERT_TRUE(FirstLoopCompiled(f, "F"));
    for (const bool withDebugger : {false, true}) {
        EXPECT_EQ(CallF(f, 3, withDebugger).value.As<std::int32_t>(), 1);
        EXPECT_EQ(CallF(f, 0, withDebugger).value.As<std::int32_t>(), 0);
    }
}

TEST(CompiledLoops, AnErrorIsTheTreesAndLeavesTheVariablesAsTheTreeDoes) {
    // Each loop fails part way: the statements before the failing one in that iteration have
    // run (k is the iteration), the store it feeds has not.
    struct Case {
        const char* body;  // of void F(int n), over the program's k and s
        const char* message;
        std::int32_t k;
        std::int32_t s;
    };
    const Case cases[] = {
        {"for (int i = 0; i < n; i++) { k = i; s = s + 12 / (3 - i); }",
         "QuorScript.Affectation: line 1 error QS: Attempted to divide by zero.", 3, 22},
        {"long l = 0; for (long i = 3; i > -3; i--) { k = (int)i; l = l + 12l % i; s = (int)l + 1; }",
         "QuorScript.Affectation: line 1 error QS: Attempted to divide by zero.", 0, 1},
        {"int m = -2147483647 - 1; for (int i = 0; i < n; i++) { k = i; s = s + m / (i - 2); }",
         "QuorScript.Affectation: line 1 error QS: Arithmetic operation resulted in an overflow.", 1, 1073741824},
        {"long big = 2147483640l; for (int i = 0; i < n; i++) { k = i; big = big + 4; big++; s = s + 1; }", nullptr, 1,
         1},
        {"double d = 1000000000.0; for (int i = 0; i < n; i++) { k = i; d = d * 2; s = (int)d; }", nullptr, 1,
         2000000000},
        {"double z = 0; for (int i = 0; i < n; i++) { k = i; s = (int)(z / z); }", nullptr, 0, 0},
        {"float f = 3000000000.0f; for (int i = 0; i < n; i++) { k = i; s = s + (int)(f * i); }", nullptr, 1, 0},
        {"int[] a = new int[3]; for (int i = 0; i < n; i++) { k = i; a[i] = i; s = s + a[i]; }",
         "Index was outside the bounds of the array.", 3, 3},
        {"int[] a = new int[3]; for (int i = 0; i < n; i++) { k = i; s = s + a[2 - i]; }",
         "Index was outside the bounds of the array.", 3, 0},
        // A callee stores into s, then fails: its store stays, the loop's pending one is lost.
        {"for (int i = 0; i < n; i++) { k = i; s = s + Div(i); }",
         "QuorScript.ReturnExpression: line 1 error QS: Attempted to divide by zero.", 3, 122},
        {"bool[] b = null; for (int i = 0; i < n; i++) { k = i; s = s + b.Length; }", nullptr, 0, 0},
        {"float[] f = null; for (int i = 0; i < n; i++) { k = i; f[i] = 1; }", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        Forms f("int s = 0; int k = -1; int Div(int i) { s = s + 100; return 12 / (3 - i); } ", "void", c.body);
        ASSERT_TRUE(FirstLoopCompiled(f.loops, "F")) << c.body;
        std::vector<std::string> messages;
        for (auto [p, withDebugger] : {std::pair{&f.whole, false}, {&f.loops, false}, {&f.loops, true}}) {
            p->Run();
            try {
                CallF(*p, 10, withDebugger);
                ADD_FAILURE() << "ran: " << c.body;
            } catch (const std::exception& e) {
                messages.push_back(e.what());
            }
            EXPECT_EQ(p->Value<std::int32_t>("k"), c.k) << c.body << " " << withDebugger;
            EXPECT_EQ(p->Value<std::int32_t>("s"), c.s) << c.body << " " << withDebugger;
        }
        ASSERT_EQ(messages.size(), 3u);
        EXPECT_EQ(messages[0], messages[2]) << c.body;
        EXPECT_EQ(messages[1], messages[2]) << c.body;
        if (c.message) {
            EXPECT_EQ(messages[2], c.message) << c.body;
        }
    }
}

TEST(CompiledLoops, CallsCountTowardsTheCallLimitAsInTheTree) {
    // f0 .. fN, each calling the one before it, one a line; F calls fN from its loop.
    const auto chain = [](int last) {
        std::string text = "int f0(int x) { return x; }\n";
        for (int k = 1; k <= last; ++k)
            text += "int f" + std::to_string(k) + "(int x) { return f" + std::to_string(k - 1) + "(x) + 1; }\n";
        return text;
    };
    const int limit = QuorScript::ScriptCompilerSettings::CallDepthLimit();
    // F and the chain make the limit exactly: every form gives the sum.
    const std::string under = "int s = 0; for (int i = 0; i < n; i++) { s = s + f" + std::to_string(limit - 2) + "(i); } return s;";
    const Forms fits(chain(limit - 2), "int", under);
    ASSERT_TRUE(fits.whole.Function("F")->TypedBody());
    for (auto [p, withDebugger] : {std::pair{&fits.whole, false}, {&fits.loops, false}, {&fits.loops, true}})
        EXPECT_EQ(CallF(*p, 3, withDebugger).value.As<std::int32_t>(), 3 * (limit - 2) + 3) << withDebugger;
    // One more: the innermost call (f1's, line 2) fails in every form.
    const std::string over = "int s = 0; for (int i = 0; i < n; i++) { s = s + f" + std::to_string(limit - 1) + "(i); } return s;";
    const Forms deep(chain(limit - 1), "int", over);
    for (auto [p, withDebugger] : {std::pair{&deep.whole, false}, {&deep.loops, false}, {&deep.loops, true}}) {
        try {
            CallF(*p, 3, withDebugger);
            ADD_FAILURE() << "ran";
        } catch (const QuorScript::RunTimeException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "QuorScript.ScriptFunctionReference: line 2 error QS: Script calls nest deeper than the call "
                      "limit of " + std::to_string(limit) + " (calling \"int f0(int)\")")
                << withDebugger;
        }
    }
}

}  // namespace CompiledLoopsTest
