/*
 * Compiles real script text and checks the program's state, its compile errors and the conversion
 * of its results. Construction already runs the top-level assignments, function calls then change
 * those same variables, and Exec() runs the whole tree again, which sets them back.
 */
#include "framework/script/program/QuorScriptProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "tests/framework/script/program/ProgramFixture.h"

namespace QuorScriptProgramTest {

using Framework::Any;
using QuorScript::CompilationException;
using QuorScript::QuorScriptBaseProgram;
using QuorScript::QuorScriptProgram;

class QuorScriptProgramTest : public ProgramTests::ProgramTest {};

TEST_F(QuorScriptProgramTest, TopLevelVariablesHoldTheirValuesRightAfterConstruction) {
    QuorScriptProgram p("int count = 5;\nint Bump() { count = count + 1; return count; }");
    ASSERT_NE(p.GetVariable("count"), nullptr);
    EXPECT_EQ(p.GetVariable("count")->GetValue().As<int>(), 5);
    EXPECT_EQ(p.CallMethod("Bump", {}).As<int>(), 6);
    EXPECT_EQ(p.CallMethod("Bump", {}).As<int>(), 7);  // top-level variables are the program's state
    p.Exec();                                           // the whole tree: the assignment once more
    // The two calls left count at 7; running the assignment again returns it to 5.
    EXPECT_EQ(p.GetVariable("count")->GetValue().As<int>(), 5);
    std::string text;
    p.Export(text);
    EXPECT_NE(text.find("count"), std::string::npos) << text;
}

TEST_F(QuorScriptProgramTest, ACompileErrorCarriesTheCodeContextAndTheTrimmedSourceLine) {
    try {
        // The declaration of two names on the third line is the error. The spaces around it must
        // not reach the message.
        QuorScriptBaseProgram::CompileNewScript(std::string("int a = 1;\nint b = 2;\n   int c, d;   \nint e;"), nullptr,
                                                std::string("Data/Scripts.qrd: Intro"));
        ADD_FAILURE() << "compiled";
    } catch (const CompilationException& e) {
        const std::string message = e.Message();
        // rfind from position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(message.rfind("Data/Scripts.qrd: Intro: ", 0), 0u) << message;
        EXPECT_NE(message.find("\nline 3: int c, d;"), std::string::npos) << message;
        // The expected ending has 9 characters, so nothing may follow the trimmed line.
        EXPECT_EQ(message.substr(message.size() - 9), "int c, d;") << message;
    }
}

TEST_F(QuorScriptProgramTest, TheTypedExecConvertsAScriptResult) {
    QuorScriptProgram p("float Seven() { return 6.75f; }\nstring Word() { return \"12\"; }\nvoid Nothing() { }");
    // The conversion rounds: 6.75 becomes 7, where a C++ cast would give 6.
    EXPECT_EQ(p.Exec<int>("Seven"), 7);
    EXPECT_EQ(p.Exec<int>("Word"), 12);
    EXPECT_EQ(p.ExecWithDefaultResult<int>("Missing", 3), 3);
    EXPECT_THROW(p.Exec<int>("Nothing"), Base::InvalidCastException);  // none is no int
    // None is allowed for a string and arrives as empty text.
    EXPECT_EQ(p.Exec<std::string>("Nothing"), "");
}

}  // namespace QuorScriptProgramTest
