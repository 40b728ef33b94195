// The program cache and the runs of script texts.

#include <gtest/gtest.h>

#include <string>

#include "framework/script/program/QuorScriptNativeProgram.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/RunTimeException.h"
#include "tests/framework/script/host/HostFixture.h"

namespace {

using Framework::Any;
using HostTests::ScriptUtils;

// Adds nothing to the fixture. Programs are looked up by text in a cache that can outlive a test,
// so a script that keeps state needs a text no other test runs.
class ScriptUtilsExecuteTest : public HostTests::HostTest {};

TEST_F(ScriptUtilsExecuteTest, TheSameTextIsCompiledOnceAndDistinctTextsNeverShareAProgram) {
    // `runs` is a variable of the program, not of the run, so its value tells whether two runs
    // used the same program: 1, then 2.
    const std::string text = "int runs = 0;\nint runScript() { runs = runs + 1; return runs; }";
    auto first = ScriptUtils::GetProgramForScript(text);
    ASSERT_NE(first, nullptr);
    // A fresh copy of the string finds the same program: the text's content counts, not its
    // address.
    EXPECT_EQ(ScriptUtils::GetProgramForScript(std::string(text)), first);
    // One program, so its state carries over between runs of the text.
    EXPECT_EQ(ScriptUtils::ExecuteWithGenericResult<int>(text), 1);
    EXPECT_EQ(ScriptUtils::ExecuteWithGenericResult<int>(text), 2);
    // One trailing space makes another text and so another program, although both scripts mean the
    // same.
    EXPECT_NE(ScriptUtils::GetProgramForScript(text + " "), first);
    EXPECT_EQ(ScriptUtils::GetProgramForScript(""), nullptr);
}

TEST_F(ScriptUtilsExecuteTest, ATextThatFailsToCompileFailsAgainOnEveryRequest) {
    const std::string text = "int runScript() { return ; ; }}";
    // Repeated on purpose: the failure must not leave an entry behind that would make a later
    // request return a program, or null, instead of throwing.
    EXPECT_THROW(ScriptUtils::GetProgramForScript(text), QuorScript::CompilationException);
    EXPECT_THROW(ScriptUtils::GetProgramForScript(text), QuorScript::CompilationException);
    EXPECT_THROW(ScriptUtils::Execute(text), QuorScript::CompilationException);
}

TEST_F(ScriptUtilsExecuteTest, ANativeProgramOnlyForAnAtSignFirst) {
    // The cast gives null for any other kind of program, so this checks the kind as well as that
    // there is a program.
    EXPECT_NE(std::dynamic_pointer_cast<QuorScript::QuorScriptNativeProgram>(
                  ScriptUtils::GetProgramForScript("@QuorScript.QuorScriptProgram")),
              nullptr);
    // Further along, the at sign is ordinary script text, which does not compile.
    EXPECT_THROW(ScriptUtils::GetProgramForScript("int a = 1; @QuorScript.QuorScriptProgram"),
                 QuorScript::CompilationException);
}

TEST_F(ScriptUtilsExecuteTest, EmptyTextsGiveTheTableResults) {
    ScriptUtils::Execute("");
    ScriptUtils::ExecuteFunction("", "f");
    ScriptUtils::ExecuteContext("id", "");
    EXPECT_FALSE(ScriptUtils::ExecuteWithResult("").HasValue());
    EXPECT_FALSE(ScriptUtils::ExecuteFunctionWithResult("", "f").HasValue());
    EXPECT_FALSE(ScriptUtils::ExecuteContextWithResult("id", "").HasValue());
    EXPECT_EQ(ScriptUtils::ExecuteWithGenericResult<int>(""), 0);
    // Of the forms with a default, this plain one alone returns the caller's 7 for an empty text.
    // The function and context forms below give the type's empty value 0 and ignore the 7.
    EXPECT_EQ(ScriptUtils::ExecuteWithDefaultResult<int>("", 7), 7);
    EXPECT_EQ(ScriptUtils::ExecuteFunctionWithDefaultResult<int>("", "f", 7), 0);
    EXPECT_EQ(ScriptUtils::ExecuteContextWithDefaultResult<int>("id", "", 7), 0);
    EXPECT_EQ(ScriptUtils::ExecuteContextFunctionWithDefaultResult<int>("id", "", "f", 7), 0);
    EXPECT_EQ(ScriptUtils::ExecuteContextWithResult<bool>("id", ""), false);
    EXPECT_EQ(LoggedWith("From script"), 0);
}

TEST_F(ScriptUtilsExecuteTest, TheFormsRunTheNamedFunctionWithTheArgumentsUnchanged) {
    const std::string text =
        "int runScript(int a, int b) { return a * 10 + b; }\nstring Name(string s) { return s + \"!\"; }";
    // The digits show the order: 4 * 10 + 2 = 42, where swapped arguments would give 24. Nothing
    // is put in front of them, unlike in the script manager's runs.
    const Any args[] = {Any(4), Any(2)};
    EXPECT_EQ(ScriptUtils::ExecuteWithResult(text, args).As<int>(), 42);
    EXPECT_EQ(ScriptUtils::ExecuteWithDefaultResult<int>(text, 7, args), 42);
    const Any name[] = {Any(std::string("hi"))};
    EXPECT_EQ(ScriptUtils::ExecuteFunctionWithGenericResult<std::string>(text, "Name", name), "hi!");
    EXPECT_EQ(ScriptUtils::ExecuteContextFunctionWithResult<std::string>("id", text, "Name", name), "hi!");
    // A missing function: the default, or the type's empty value.
    EXPECT_EQ(ScriptUtils::ExecuteFunctionWithDefaultResult<int>(text, "Missing", 7), 7);
    EXPECT_EQ(ScriptUtils::ExecuteFunctionWithGenericResult<int>(text, "Missing"), 0);
    EXPECT_FALSE(ScriptUtils::ExecuteFunctionWithResult(text, "Missing").HasValue());
}

TEST_F(ScriptUtilsExecuteTest, TheContextFormsLogTheScriptIdAndPassTheFailureOn) {
    const std::string broken = "void runScript( {";
    EXPECT_THROW(ScriptUtils::ExecuteContext("Intro", broken), QuorScript::CompilationException);
    EXPECT_EQ(LoggedWith("From script 'Intro'"), 1);

    const std::string failing = "int runScript() { int[] a = new int[1]; return a[3]; }";
    // Compiles but fails while running, by reading index 3 of an array of length 1, so both kinds
    // of failure are covered by the id's log entry.
    EXPECT_ANY_THROW(ScriptUtils::ExecuteContextWithResult<int>("Outro", failing));
    EXPECT_EQ(LoggedWith("From script 'Outro'"), 1);
    // The plain forms pass the same failure on without a word.
    EXPECT_ANY_THROW(ScriptUtils::ExecuteWithResult(failing));
    // The text matches the entries of 'Intro' and 'Outro' together. A count still at 2 means that
    // the plain run above added none.
    EXPECT_EQ(LoggedWith("From script"), 2);
}

}  // namespace
