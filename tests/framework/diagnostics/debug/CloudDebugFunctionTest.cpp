// A cloud debug function on its own: loading, value, actions and the cut of a function's body.

#include "framework/diagnostics/debug/CloudDebugFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/program/ProgramModule.h"
#include "tests/core/LogFixture.h"

namespace CloudDebugFunctionTest {

using Framework::Any;
using Framework::Diagnostics::CloudDebugFunction;

class CloudDebugFunctionTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
        Framework::Diagnostics::RegisterDiagnosticsModule();
        QuorScript::RegisterProgramModule();
    }
    int LoggedWith(const std::string& text) const {
        int n = 0;
        for (const std::string& m : logger->Messages()) n += m.find(text) != std::string::npos;
        return n;
    }
    static CloudDebugFunction Loaded(const std::string& path, const std::string& code) {
        CloudDebugFunction f;
        f.path = path;
        f.codeText = code;
        f.PostLoading();
        return f;
    }
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

TEST_F(CloudDebugFunctionTest, EmptyCodeIsNotValidSplitsNoPathAndComputesNoValue) {
    CloudDebugFunction f;
    f.path = "Tools/Empty";
    f.PostLoading();
    EXPECT_FALSE(f.IsValid());
    EXPECT_FALSE(f.splitedPath());
    EXPECT_EQ(f.GetLastValue().As<std::string>(), "");
    EXPECT_EQ(f.ToString(), " - Tools/Empty");
    f.profileId.reset();
    EXPECT_EQ(f.ToString(), "null - Tools/Empty");
}

TEST_F(CloudDebugFunctionTest, LoadingSplitsThePathAndKeepsTheValue) {
    CloudDebugFunction f = Loaded("Tools//Spawn/", "object GetCurrentValue() { return 7; }");
    ASSERT_TRUE(f.IsValid());
    EXPECT_EQ(f.splitedPath(), (std::vector<std::string>{"Tools", "", "Spawn", ""}));
    EXPECT_EQ(f.GetLastValue().As<int>(), 7);
    EXPECT_FALSE(f.HasProcessFunction());

    // Without "GetCurrentValue" the value stays the empty text of a new function.
    CloudDebugFunction none = Loaded("Tools", "void Process() { }");
    EXPECT_TRUE(none.IsValid());
    EXPECT_EQ(none.RefreshValue().As<std::string>(), "");
    EXPECT_EQ(none.GetLastValue().As<std::string>(), "");
    EXPECT_EQ(none.splitedPath(), (std::vector<std::string>{"Tools"}));

    // Code that stops compiling keeps the previous program and its value.
    f.codeText = "object GetCurrentValue( {";
    f.path = "Tools/Broken";
    f.PostLoading();
    EXPECT_EQ(LoggedWith("Could not compile script for Tools/Broken"), 1);
    EXPECT_EQ(f.GetLastValue().As<int>(), 7);
    EXPECT_EQ(f.splitedPath(), (std::vector<std::string>{"Tools", "Broken"}));
}

TEST_F(CloudDebugFunctionTest, ProcessGetsItselfThroughThisOnlyAndAlwaysRefreshes) {
    // The parameter the class looks for: the function itself.
    CloudDebugFunction own = Loaded("Tools/Own",
                                    "object GetCurrentValue() { return 1; }\n"
                                    "void Process(CloudDebugFunction this) { this.codeText = \"done\"; }");
    ASSERT_TRUE(own.HasProcessFunction());
    own.lastValue = Any(std::string("stale"));
    own.Process();
    EXPECT_EQ(own.codeText, std::optional<std::string>("done"));
    EXPECT_EQ(own.GetLastValue().As<int>(), 1);

    // Another single parameter: no argument is given, so the call fails with the count error.
    CloudDebugFunction other = Loaded("Tools/Other",
                                      "object GetCurrentValue() { return 2; }\n"
                                      "void Process(CloudDebugFunction that) { }");
    other.lastValue = Any(std::string("stale"));
    other.Process();
    EXPECT_EQ(LoggedWith("Failed running 'Process' script for Tools/Other"), 1);
    EXPECT_EQ(LoggedWith("invalid arguments count, 0 used, 1 expected"), 1);
    EXPECT_EQ(other.GetLastValue().As<int>(), 2);

    // Named calls: a missing function is logged; the value is refreshed either way.
    other.lastValue = Any(std::string("stale"));
    other.CallFunction("Missing", std::nullopt);
    EXPECT_EQ(LoggedWith("Failed running 'Missing' script for Tools/Other"), 1);
    EXPECT_EQ(other.GetLastValue().As<int>(), 2);
    std::function<void(std::string)> action = own.CreateGenericAction<std::string>("Process");
    action("x");  // "Process" takes a CloudDebugFunction, not a text
    EXPECT_EQ(LoggedWith("Failed running 'Process' script for Tools/Own"), 1);
}

TEST_F(CloudDebugFunctionTest, AFunctionsBodyIsCutFromItsBraceToTheBraceThatClosesIt) {
    struct CutCase {
        const char* name;
        const char* code;
        const char* expected;
    };
    const CutCase cases[] = {
        {"one blank", "void F() { a; }", "{ a; }"},
        {"none", "void F(){ a; }", "{ a; }"},
        {"several", "void F()  \n { a; }\nvoid G() { }", "{ a; }"},
        {"nested braces", "void F() { if (x) { y; } z; } tail", "{ if (x) { y; } z; }"},
        {"header inside a comment", "// void F() {c}\nvoid F() { d }", "{c}"},
        {"no header", "void G() { a; }", ""},
        {"header with a parameter", "void F(int x) { a; }", ""},
        {"no closing brace", "void F() { a; { b; }", ""},
        {"no opening brace", "void F()", ""},
    };
    for (const CutCase& c : cases) {
        CloudDebugFunction f;
        f.codeText = c.code;
        EXPECT_EQ(f.GetFunctionCode("F"), c.expected) << c.name;
    }
}

}  // namespace CloudDebugFunctionTest
