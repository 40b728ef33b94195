/*
 * Runs the script program as a child process on small scripts written to a temporary folder and
 * checks its output and exit code. The code is 2 when there is nothing to run, 1 when the script
 * fails to compile or to run, and 128 plus the signal number when a signal stops it. The fixture
 * turns source text into a file path, which goes to the child as a command-line word. The last two
 * tests call the option parser and the word conversion directly, without a child process.
 */
#include "apps/script/ScriptProgram.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <csignal>
#include <string>
#include <vector>

#include "apps/script/ScriptArgument.h"
#include "apps/script/ScriptOptions.h"
#include "platform/base/File.h"
#include "tests/apps/ChildProgram.h"
#include "tests/apps/ProgramRun.h"
#include "tests/core/TempFolder.h"

namespace ScriptApp {
namespace {

using AppTests::Outcome;

// Fixes the program's path for the tests below. The qualified call is needed, since a bare
// RunProgram here would name this function. Without withErrors, out holds standard output alone.
Outcome RunProgram(const std::vector<std::string>& words, bool withErrors = false) {
    return AppTests::RunProgram(CELLBLOCK_SCRIPT_PROGRAM, words, withErrors);
}

class ScriptProgramTest : public ::testing::Test {
protected:
    // Writes the text under that name and returns the full path to pass to the program. A name
    // used again, such as deep.qrs, stands for the newest text.
    std::string Script(const std::string& name, const std::string& text) {
        const std::string path = folder.In(name);
        // EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_TRUE(Base::File::WriteAllText(path, text));
        return path;
    }
    CoreTests::TempFolder folder;
};

TEST_F(ScriptProgramTest, ACommandLineThatNamesNothingToRunExitsTwo) {
    // An empty script can be read and exported without error, so the rows that run it fail only
    // because the function is not there.
    const std::string empty = Script("empty.qrs", "");
    struct Case {
        std::vector<std::string> words;
        int exitCode;
    };
    const Case cases[] = {
        {{"--help"}, 0},
        {{}, 2},                                  // no file
        {{"--fast", empty}, 2},                   // a bad flag
        {{folder.In("missing.qrs")}, 2},          // a missing file
        {{empty}, 2},                             // runScript is not defined
        {{empty, "Other", "1"}, 2},               // nor is Other
        {{"--export", empty}, 0},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram(c.words);
        // back() on an empty vector is undefined, and one row has no words.
        EXPECT_EQ(run.exitCode, c.exitCode) << (c.words.empty() ? "" : c.words.back());
    }
    EXPECT_NE(RunProgram({"--help"}).out.find("--export"), std::string::npos);
}

TEST_F(ScriptProgramTest, ASyntaxErrorExitsOneWithTheCompileMessage) {
    // Error output is merged in, since the compile message does not belong to the script's result
    // on standard output.
    const Outcome run = RunProgram({Script("bad.qrs", "int a, b;")}, true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("error QS: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("int a, b;"), std::string::npos) << run.out;
}

TEST_F(ScriptProgramTest, ALoopScriptPrintsItsResult) {
    // One function for each kind of result: int, float, string, bool, a joined list and none.
    // Broken reads index 3 of an array of length 1 to force a run-time error.
    const std::string loop = Script("loop.qrs", R"(
int runScript() { int s = 0; for (int i = 1; i <= 10; i++) { s = s + i; } return s; }
int Twice(int a) { return a * 2; }
float Half(float x) { return x / 2; }
string Echo(string s) { return s + "!"; }
bool Not(bool b) { return !b; }
string Joined(int n) {
    List<string> items = new List<string>();
    for (int i = 0; i < n; i++) { items.Add("item" + i); }
    return ScriptHost.Join(",", items);
}
void Quiet() { }
int Broken() { int[] a = new int[1]; return a[3]; }
)");
    struct Case {
        std::vector<std::string> words;
        int exitCode;
        std::string out;
    };
    // runScript adds 1 to 10, giving 55. A bool prints with a capital, as False, and a function
    // without a result prints nothing, not even an empty line. Failed rows expect an empty out
    // because their messages go to the error output.
    const Case cases[] = {
        {{loop}, 0, "55\n"},
        {{loop, "Twice", "21"}, 0, "42\n"},
        {{loop, "Half", "2.5"}, 0, "1.25\n"},
        {{loop, "Echo", "hi"}, 0, "hi!\n"},
        {{loop, "Not", "true"}, 0, "False\n"},
        {{loop, "Joined", "3"}, 0, "item0,item1,item2\n"},
        {{loop, "Quiet"}, 0, ""},
        {{loop, "Twice"}, 1, ""},   // a wrong argument count is a run-time error
        {{loop, "Broken"}, 1, ""},
        {{loop, "Missing"}, 2, ""},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram(c.words);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.words.back();
        EXPECT_EQ(run.out, c.out) << c.words.back();
    }
}

// Builds the long "+1+1+1" chain below; the string constructor that repeats can do so only for a
// single character.
std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Each an error at its line, not a crash or the system ending the process: nesting, chains of
// operators, endless recursion, a run-time error, and allocations past the limit.
TEST_F(ScriptProgramTest, ADeeplyNestedOrEndlesslyRecursiveScriptIsAnErrorNotACrash) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"int runScript() { return " + std::string(100000, '(') + "1" + std::string(100000, ')') + "; }",
         "line 1 error QS: The script nests deeper than the nesting limit of 200 levels"},
        {"Action again = null;\nvoid g() {\n    again.Invoke();\n}\nvoid runScript() { again = g; g(); }\n",
         "QuorScript.MethodCallExpression: line 3 error QS: Script calls nest deeper than the call limit of 200 "
         "(calling \"void g()\")"},
        {"int runScript() { return 1" + Repeat("+1", 100000) + "; }",
         "line 1 error QS: The script nests deeper than the nesting limit of 200 levels"},
        {"int runScript() {\n    int a = 0;\n    return 5 / a;\n}\n",
         "QuorScript.ReturnExpression: line 3 error QS: Attempted to divide by zero."},
        {"int runScript() {\n    string s = \"x\";\n    while (true) {\n        s = s + s;\n    }\n    return 0;\n}\n",
         "QuorScript.Affectation: line 4 error QS: The script allocates more than the allocation limit of 67108864 bytes"},
        {"int runScript() {\n    int[] huge = new int[2000000000];\n    return huge.Length;\n}\n",
         "QuorScript.Affectation: line 2 error QS: The script allocates more than the allocation limit of 67108864 bytes"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram({Script("deep.qrs", c.text)}, true);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        // Only the first line is compared. If there is no newline, find gives npos and substr
        // takes the whole output.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.message);
    }
}

// A script that would never end, signalled as soon as it starts: the signal is held back
// (blocked in the child from its start) until the program takes it, so it comes while the
// program runs, whatever the machine's speed.
TEST_F(ScriptProgramTest, ASignalEndsAnEndlessScriptWithItsExitCode) {
    const std::string endless = Script("endless.qrs", "int runScript() { int n = 0; while (true) { n = n + 1; } return n; }");
    for (const int signal : {SIGINT, SIGTERM}) {
        const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
        SCOPED_TRACE(name);
        sigset_t both, before;
        sigemptyset(&both);
        sigaddset(&both, SIGINT);
        sigaddset(&both, SIGTERM);
        // A child process inherits the signal mask, so the block must be in place before the
        // program is started. The old mask is kept in before.
        pthread_sigmask(SIG_BLOCK, &both, &before);
        AppTests::ChildProgram program(CELLBLOCK_SCRIPT_PROGRAM, {endless}, true);
        // The child has its own copy of the mask by now, so this restores only the test process,
        // which can be interrupted again.
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        program.Signal(signal);
        // The awaited text is not printed, so the reading runs to the end of the output and the
        // comparison covers all of it.
        EXPECT_EQ(program.ReadUntil("no such line"), std::vector<std::string>{"cellblock-script: stopped by " + name});
        // 128 plus the signal number is the shell's convention: 130 for SIGINT and 143 for
        // SIGTERM.
        EXPECT_EQ(program.Wait(), 128 + signal);
    }
}

TEST(ScriptOptions, FlagsComeBeforeTheFileAndTheFunctionDefaultsToRunScript) {
    std::string error;
    auto options = ParseScriptOptions({"--export", "a.qrs"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->exportText);
    EXPECT_EQ(options->function, "runScript");
    // Words after the function name belong to the script, even those that look like flags: here
    // --export is an argument and exportText stays false.
    options = ParseScriptOptions({"a.qrs", "Sum", "--export", "3"}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->exportText);
    EXPECT_EQ(options->function, "Sum");
    EXPECT_EQ(options->arguments, (std::vector<std::string>{"--export", "3"}));
    EXPECT_FALSE(ParseScriptOptions({"--nope", "a.qrs"}, error));
    EXPECT_EQ(error, "unknown flag --nope");
}

TEST(ScriptArgument, WordsBecomeIntsDecimalsBoolsOrTexts) {
    struct Case {
        const char* word;
        Framework::Any value;
    };
    // 3000000000 is above 2147483647, the largest int, and so becomes a float. Only lower-case
    // true and false are bools, and nan stays a text although C's number parsing would accept it.
    const Case cases[] = {
        {"42", Framework::Any(42)},
        {"-7", Framework::Any(-7)},
        {"2.5", Framework::Any(2.5f)},
        {"3000000000", Framework::Any(3e9f)},  // too big for an int
        {"true", Framework::Any(true)},
        {"false", Framework::Any(false)},
        {"True", Framework::Any(std::string("True"))},
        {"nan", Framework::Any(std::string("nan"))},
        {"1.2.3", Framework::Any(std::string("1.2.3"))},
        {"", Framework::Any(std::string())},
    };
    for (const Case& c : cases) {
        const Framework::Any v = ScriptArgument(c.word);
        // The type is checked on its own, so a 42 read as a float fails here however Equals treats
        // numbers of different types.
        EXPECT_EQ(v.Type(), c.value.Type()) << c.word;
        EXPECT_TRUE(v.Equals(c.value)) << c.word << " -> " << v.ToString();
    }
}

}  // namespace
}  // namespace ScriptApp
