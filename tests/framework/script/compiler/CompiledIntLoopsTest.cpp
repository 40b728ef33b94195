// Loops over int locals run in their compiled int form; with a debugger attached the same
// loops run through the tree. Both must give the same results.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/CoreLog.h"
#include "framework/script/runtime/ForStatement.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/WhileStatement.h"
#include "tests/framework/script/FrameLog.h"
#include "tests/framework/script/compiler/CompiledScript.h"

namespace CompiledIntLoopsTest {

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

// Whether the first loop among the function's own statements compiled to its int form.
bool FirstLoopCompiled(const Program& p, const std::string& function) {
    for (const auto& s : p.Function(function)->statements()->_statements()) {
        if (const auto* f = dynamic_cast<const QuorScript::ForStatement*>(s.get())) return f->HasIntCode();
        if (const auto* w = dynamic_cast<const QuorScript::WhileStatement*>(s.get())) return w->HasIntCode();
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

TEST(CompiledIntLoops, GiveTheTreesResults) {
    struct Case {
        const char* body;  // of int F(int n)
        std::int32_t n;
        std::int32_t expected;
        bool compiled;
    };
    const Case cases[] = {
        {"int s = 0; for (int i = 0; i < n; i++) { s = s + i % 7; } return s;", 100, 295, true},
        // + and * wrap around.
        {"int s = 2147483600; for (int i = 0; i < n; i++) { s = s + 10; } return s;", 10, -2147483596, true},
        {"int s = 1; for (int i = 0; i < n; i++) s = s * 31 + i; return s;", 20, 2015472011, true},
        // Division truncates toward zero; the remainder takes the dividend's sign.
        {"int s = 0; for (int i = -n; i < n; i++) { s = s + (i * 7) / 3 - (i % 4); } return s;", 10, -21, true},
        {"int s = 0; for (int i = 0; i < n; i++) { s = ((s ^ (i * 977)) + (i & 255)) - (i | 3); } return s;", 40,
         -22376, true},
        {"int s = 0; for (int i = 0; i < n; i++) { s = s - (-i); } return s;", 10, 45, true},
        {"int s = 0; for (int i = 0; i < n; i++) { if (i % 3 == 0) continue; "
         "for (int j = 0; j < i; j++) { if (j > 4) break; s = s + j; } } return s;",
         12, 57, true},
        {"int s = 0; int i = 0; while (i < n) { i += 3; s++; } do { s--; } while (s > 100); return s;", 50, 16, true},
        {"int s = 0; while (s < n) { s += 3; } return s;", 50, 51, true},
        {"int s = 0; for (int i = 0; i < n; i++) { if ((i > 3 && i < 8) || !(i != 10)) s = s + i; } return s;", 20,
         32, true},
        {"int s = 0; for (int i = 0; i < n; i++) { s = s + (i % 2 == 0 ? i : 0 - 1); } return s;", 9, 16, true},
        // Operands run left to right: the left one keeps the value it had when read.
        {"int s = 0; for (int i = 0; i < n;) { s = s + (s = i++); } return s;", 5, 10, true},
        {"int s = 7; for (int i = 0; i < n; i++) { int t = i; t = t + (t = 5) * t; s = s + t; } return s;", 4, 113,
         true},
        // Locals declared in the body, compound stores, constant conditions.
        {"int s = 0; for (int i = 0; i < n; i++) { int t = i * 2; s += t; s -= 1; } return s;", 10, 80, true},
        {"int s = 0; while (true) { s++; if (s >= n) break; } return s;", 6, 6, true},
        // Steps down and up to bounds of each comparison.
        {"int s = 0; for (int i = n; i > 0; i--) { s = s * 2 + i; } return s;", 5, 129, true},
        {"int s = 0; for (int i = 0; i != n; i++) { s += i; } for (int j = n; j >= 0; j--) s += j; return s;", 5, 25,
         true},
        {"int s = 0; for (int i = 0; i <= n; i++) { if (i == 2) continue; s += i; } return s;", 5, 13, true},
        {"int s = 0; for (;;) { do { s += 2; } while (s % 3 != 0); if (s > n) break; } return s;", 20, 24, true},
        // Left to the tree: a long store, a float, a call, a return inside the loop.
        {"long s = 0; for (int i = 0; i < n; i++) { s = s + i; } return (int)s;", 10, 45, false},
        {"int s = 0; double f = 0.5; for (int i = 0; i < n; i++) { s = s + i; f = f + 1; } return s;", 10, 45, false},
        {"int s = 0; for (int i = 0; i < n; i++) { s = s + G(i); } return s;", 10, 90, false},
        {"int s = 0; for (int i = 0; i < n; i++) { if (i == 4) return s; s = s + i; } return s;", 10, 6, false},
    };
    for (const Case& c : cases) {
        const Program p(std::string("int G(int x) { return x * 2; } int F(int n) { ") + c.body + " }");
        EXPECT_EQ(FirstLoopCompiled(p, "F"), c.compiled) << c.body;
        const Outcome fast = CallF(p, c.n, false);
        const Outcome tree = CallF(p, c.n, true);
        EXPECT_EQ(fast.value.As<std::int32_t>(), c.expected) << c.body;
        EXPECT_EQ(tree.value.As<std::int32_t>(), c.expected) << c.body;
        // The tree wrote a line for each statement run, more than the function has outside its
        // loops.
        EXPECT_GT(tree.lines, 5u) << c.body;
        EXPECT_EQ(fast.lines, 0u);
    }
}

TEST(CompiledIntLoops, AVariableDeclaredInTheLoopOutlivesItAsInTheTree) {
    // An inline body declares in the enclosing scope, so t outlives the loop: it holds the
    // last value stored, and reads as its default when the loop never stored it.
    const Program f("int F(int n) { while (n > 0) int t = n--; return t; }");
    ASSERT_TRUE(FirstLoopCompiled(f, "F"));
    for (const bool withDebugger : {false, true}) {
        EXPECT_EQ(CallF(f, 3, withDebugger).value.As<std::int32_t>(), 1);
        EXPECT_EQ(CallF(f, 0, withDebugger).value.As<std::int32_t>(), 0);
    }
}

TEST(CompiledIntLoops, AnErrorLeavesTheVariablesAsTheTreeDoes) {
    // The division fails at i == 3: the statements before it in that iteration have run, the
    // store it feeds has not.
    for (const bool withDebugger : {false, true}) {
        Program p("int s = 0; int k = 0; int F(int n) { for (int i = 0; i < n; i++) { k = i; s = s + 12 / (3 - i); } "
                  "return s; }");
        p.Run();
        try {
            CallF(p, 10, withDebugger);
            ADD_FAILURE() << "ran";
        } catch (const QuorScript::RunTimeException& e) {
            EXPECT_EQ(std::string(e.what()), "error QS: Attempted to divide by zero.");
        }
        EXPECT_EQ(p.Value<std::int32_t>("k"), 3) << withDebugger;
        EXPECT_EQ(p.Value<std::int32_t>("s"), 4 + 6 + 12) << withDebugger;
    }
}

}  // namespace CompiledIntLoopsTest
