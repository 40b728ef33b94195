// The depth limits of the parser and of script calls: each nesting construct at the limit
// compiles (and runs), one level more is refused with an error naming the limit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/runtime/RunTimeException.h"
#include "tests/framework/script/compiler/CompiledScript.h"

namespace NestingLimitsTest {

using CompiledScript::Program;
using QuorScript::ScriptCompilerSettings;

// Zero or fewer times gives an empty string.
std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// A program whose one construct nests `levels` deep; after its top level runs, r is 1.
struct Construct {
    // Shown in failure messages to tell which construct broke, since one loop runs them all.
    const char* name;
    // Builds the source for a given depth, so the same entry serves for the limit and for one
    // level more.
    std::function<std::string(int levels)> text;
};

// Built once, on first use. The brackets entry must stay first, because the test of the changed
// setting picks it by index 0. Operator chains repeat n + 1 times because the first operator does
// not count as a level: at a limit of 200, a chain of 201 multiplications still compiles.
const std::vector<Construct>& Constructs() {
    static const std::vector<Construct> constructs = {
        {"brackets", [](int n) { return "int r = " + Repeat("(", n) + "1" + Repeat(")", n) + ";"; }},
        {"blocks", [](int n) { return "int r = 0; " + Repeat("{ ", n) + "r = 1;" + Repeat(" }", n); }},
        {"nested ifs", [](int n) { return "int r = 0; " + Repeat("if (true) ", n) + "r = 1;"; }},
        {"else-if chain", [](int n) { return "int r = 0; " + Repeat("if (false) { } else ", n) + "{ r = 1; }"; }},
        {"unary operators", [](int n) { return "int r = 1; bool b = " + Repeat("! ", n) + "true;"; }},
        {"assignments", [](int n) { return "int r = 0; int a = 0; " + Repeat("a = ", n) + "r = 1;"; }},
        {"conditionals", [](int n) { return "int r = " + Repeat("false ? 0 : ", n) + "1;"; }},
        {"calls", [](int n) { return "int f(int x) { return x; } int r = " + Repeat("f(", n) + "1" + Repeat(")", n) + ";"; }},
        {"indexers", [](int n) { return "int[] a = new int[1]; int r = 1 + " + Repeat("a[", n) + "0" + Repeat("]", n) + ";"; }},
        {"loop bodies", [](int n) { return "int r = 0; " + Repeat("while (r == 0) ", n) + "r = 1;"; }},
        {"operator chains", [](int n) { return "int r = 1" + Repeat(" * 1", n + 1) + ";"; }},
        {"generic types", [](int n) {
             // For two levels this gives List<List<int>> l = null; the closing >> reaches the
             // parser as two separate > tokens, so nested types need no spaces between them.
             return Repeat("List<", n) + "int" + Repeat(">", n) + " l = null; int r = 1;";
         }},
    };
    return constructs;
}

TEST(NestingLimits, EachConstructCompilesAtTheLimitAndIsRefusedOneLevelDeeper) {
    const int limit = ScriptCompilerSettings::NestingLimit();
    // The texts are built from the limit in force, so a value left behind by another test has to
    // stop this one.
    ASSERT_EQ(limit, ScriptCompilerSettings::kDefaultNestingLimit);
    const std::string refused = "The script nests deeper than the nesting limit of " + std::to_string(limit) + " levels";
    for (const Construct& c : Constructs()) {
        try {
            Program p(c.text(limit));
            EXPECT_EQ(p.Run().Value<int>("r"), 1) << c.name;
        } catch (const std::exception& e) {
            // Catching inside the loop lets the remaining constructs run after one fails.
            ADD_FAILURE() << c.name << " at the limit: " << e.what();
        }
        // Only compiling is tried here, since the refusal must come before anything runs.
        EXPECT_EQ(CompiledScript::CompileError(c.text(limit + 1)).message, refused) << c.name;
    }
}

TEST(NestingLimits, ALargerOrSmallerLimitIsTheSetting) {
    // The setting is shared by the whole process and takes effect for the next program compiled.
    // It is put back below, as the other tests expect the default.
    ScriptCompilerSettings::SetNestingLimit(10);
    EXPECT_EQ(Program(Constructs()[0].text(10)).Run().Value<int>("r"), 1);
    EXPECT_EQ(CompiledScript::CompileError(Constructs()[0].text(11)).message,
              "The script nests deeper than the nesting limit of 10 levels");
    ScriptCompilerSettings::SetNestingLimit(0);
    // A limit of zero is raised to 1.
    EXPECT_EQ(ScriptCompilerSettings::NestingLimit(), 1);
    ScriptCompilerSettings::SetNestingLimit(ScriptCompilerSettings::kDefaultNestingLimit);
    // A text far deeper than the limit is refused as soon as it passes it.
    const CompiledScript::Error deep = CompiledScript::CompileError(Constructs()[0].text(100000));
    EXPECT_EQ(deep.message, "The script nests deeper than the nesting limit of 200 levels");
    EXPECT_EQ(deep.line, 1);
}

TEST(NestingLimits, ALongChainOfOperatorsIsRefusedAtTheLimitWithoutOverflowingTheStack) {
    for (const int terms : {10000, 100000}) {
        // A chain of equal operators has no brackets, yet each further term adds a level. The
        // parser must therefore refuse it while reading, before a tree of 100000 levels exists.
        const CompiledScript::Error error = CompiledScript::CompileError("int r = 1" + Repeat("+1", terms) + ";");
        EXPECT_EQ(error.message, "The script nests deeper than the nesting limit of 200 levels") << terms;
        EXPECT_EQ(error.line, 1) << terms;
    }
}

// g calls itself through a delegate until it has run `stop` times.
constexpr const char* kSelfCall = R"(
Action again = null;
int runs = 0;
int stop = 0;
void g() {
    runs++;
    if (runs < stop) {
        again.Invoke();
    }
}
again = g;
)";

// Resets the counter and starts g from the host. That first call counts as a level too: with stop
// = 3, g runs three times, the last two through the delegate, and all three are open at once. The
// program's top level must have run before, because it binds the delegate to g.
int RunSelfCalls(Program& p, int stop) {
    p.context->FindVariable("runs")->SetValue(Framework::Any(0));
    p.context->FindVariable("stop")->SetValue(Framework::Any(stop));
    p.Call("g");
    return p.Value<int>("runs");
}

TEST(NestingLimits, CallsNestUpToTheLimitAndTheNextOneIsARunTimeErrorAtItsLine) {
    const int limit = ScriptCompilerSettings::CallDepthLimit();
    ASSERT_EQ(limit, ScriptCompilerSettings::kDefaultCallDepthLimit);
    Program p(kSelfCall);
    p.Run();
    EXPECT_EQ(RunSelfCalls(p, limit), limit);
    try {
        // The refused call never enters g, so the counter stays at the limit, as checked after the
        // catch.
        RunSelfCalls(p, limit + 1);
        ADD_FAILURE() << "no error past the call limit";
    } catch (const QuorScript::RunTimeException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "QuorScript.MethodCallExpression: line 8 error QS: Script calls nest deeper than the call limit of " +
                      std::to_string(limit) + " (calling \"void g()\")");
    }
    EXPECT_EQ(p.Value<int>("runs"), limit);
    // The host goes on: the depth is given back however the calls ended.
    EXPECT_EQ(RunSelfCalls(p, limit), limit);
    // The limit is read when a call is made, not when the script is compiled, so the program built
    // above obeys the new value at once.
    ScriptCompilerSettings::SetCallDepthLimit(5);
    EXPECT_EQ(RunSelfCalls(p, 5), 5);
    EXPECT_THROW(RunSelfCalls(p, 6), QuorScript::RunTimeException);
    // Other tests assert the default, so the shared setting must be restored.
    ScriptCompilerSettings::SetCallDepthLimit(ScriptCompilerSettings::kDefaultCallDepthLimit);
}

}  // namespace NestingLimitsTest
