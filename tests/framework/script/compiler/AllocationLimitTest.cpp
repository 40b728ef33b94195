// The allocation limit: an array or a joined text past it is a run-time error naming the limit,
// at the statement's line; the host goes on, and the same program runs again under a larger one.
#include <gtest/gtest.h>

#include <string>

#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/runtime/RunTimeException.h"
#include "tests/framework/script/compiler/CompiledScript.h"

namespace AllocationLimitTest {

using CompiledScript::Program;
using QuorScript::ScriptCompilerSettings;

// The message of the run-time error `F(n)` raises, or "" when it returns.
std::string RunTimeError(const Program& p, int n) {
    try {
        p.Call("F", {Framework::Any(n)});
    } catch (const QuorScript::RunTimeException& e) {
        return e.what();
    }
    return "";
}

TEST(AllocationLimit, AnArrayOrATextPastTheLimitIsARunTimeErrorAtItsLine) {
    ASSERT_EQ(ScriptCompilerSettings::AllocationLimit(), ScriptCompilerSettings::kDefaultAllocationLimit);
    ScriptCompilerSettings::SetAllocationLimit(1000);
    struct Case {
        const char* what;
        const char* text;  // int F(int n)
        int within;        // an n that stays within the limit
        int past;          // one that goes past it
        std::string failing;
    };
    const Case cases[] = {
        {"an array", "int F(int n) {\n  int[] a = new int[n];\n  return a.Length;\n}", 100, 1000000000,
         "QuorScript.Affectation: line 2 "},
        {"a text doubled n times",
         "int F(int n) {\n  string s = \"ab\";\n  for (int i = 0; i < n; i++) {\n    s = s + s;\n  }\n  return 0;\n}", 5,
         1000, "QuorScript.Affectation: line 4 "},
    };
    const std::string refused = "error QS: The script allocates more than the allocation limit of 1000 bytes";
    for (const Case& c : cases) {
        const Program p(c.text);
        EXPECT_EQ(RunTimeError(p, c.within), "") << c.what;
        EXPECT_EQ(RunTimeError(p, c.past), c.failing + refused) << c.what;
    }
    ScriptCompilerSettings::SetAllocationLimit(ScriptCompilerSettings::kDefaultAllocationLimit);
    EXPECT_EQ(RunTimeError(Program(cases[0].text), 100000), "");
}

}  // namespace AllocationLimitTest
