// Runs cellblock-remote as a new user would: serve on a free port with a token file, send
// echo with the token and get it back, be refused with a wrong one while the server goes on
// serving, stop it with SIGTERM; then the command lines it refuses.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/remote/RemoteOptions.h"
#include "tests/apps/ChildProgram.h"
#include "tests/apps/ProgramRun.h"

namespace {

using AppTests::ChildProgram;
using AppTests::RunProgram;

// A token file in a folder of the test's own, removed at the end.
struct TokenFiles {
    // The process id keeps test programs running side by side out of each other's folder. Within
    // one process the name is the same each time, so only one TokenFiles may be alive at once, or
    // the first to go takes the other's files with it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cellblock-remote-test-" + std::to_string(::getpid()));
    TokenFiles() { std::filesystem::create_directories(folder); }
    ~TokenFiles() { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder / name;
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the path is handed to a program. Binary mode writes the bytes just as given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

TEST(RemoteProgram, ServesEchoToAPeerWithTheTokenAndRefusesOneWithout) {
    // Declared before the server and so destroyed after it: the token file stays in place as long
    // as the server object lives.
    TokenFiles files;
    const std::string good = files.Write("good", "open sesame\n");
    // Differs from the good token by a single character, so a near match must be refused too.
    const std::string wrong = files.Write("wrong", "open sesame!\n");
    // Port 0 lets the system choose a free port. The test learns which one from the line the
    // server prints, and no client can be run before that.
    ChildProgram server(CELLBLOCK_REMOTE_PROGRAM, {"serve", "--port", "0", "--token-file", good});
    const std::vector<std::string> lines = server.ReadUntil("listening on ");
    ASSERT_FALSE(lines.empty());
    const std::string prefix = "listening on 127.0.0.1:";
    // An rfind that may only match at position 0 asks whether the line starts with the prefix;
    // what follows the prefix is the port.
    ASSERT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
    const std::string address = "127.0.0.1:" + lines.back().substr(prefix.size());

    const AppTests::Outcome echoed = RunProgram(CELLBLOCK_REMOTE_PROGRAM, {"send", address, "--token-file", good, "echo", "hello", "world"});
    EXPECT_EQ(echoed.exitCode, 0);
    EXPECT_EQ(echoed.out, "echo hello world\n");

    const AppTests::Outcome refused =
        RunProgram(CELLBLOCK_REMOTE_PROGRAM, {"send", address, "--token-file", wrong, "echo", "hi"}, true);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.out.find("closed without an answer"), std::string::npos) << refused.out;

    // Sent after the refusal to show that the server still answers. The upper-case command comes
    // back as "echo", and without parameters there is no trailing space.
    const AppTests::Outcome again = RunProgram(CELLBLOCK_REMOTE_PROGRAM, {"send", address, "--token-file", good, "ECHO"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "echo\n");

    // A command the endpoint does not know is answered at once with an error.
    const AppTests::Outcome unknown =
        RunProgram(CELLBLOCK_REMOTE_PROGRAM, {"send", address, "--token-file", good, "frobnicate", "x"}, true);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.out.find("the endpoint does not know the command frobnicate"), std::string::npos) << unknown.out;

    server.Signal(SIGTERM);
    const std::vector<std::string> rest = server.ReadUntil("stopping");
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back(), "stopping (SIGTERM)");
    // The exit code of 0 shows that the program handled the signal and ended by itself; SIGTERM's
    // default action would have killed it.
    EXPECT_EQ(server.Wait(), 0);
}

TEST(RemoteProgram, HelpAndTheCommandLinesItRefuses) {
    const AppTests::Outcome help = RunProgram(CELLBLOCK_REMOTE_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: cellblock-remote serve [--port P] --token-file FILE"), std::string::npos);

    TokenFiles files;
    // A file with nothing but a line break counts as holding no token.
    const std::string empty = files.Write("empty", "\n");
    const AppTests::Outcome noToken = RunProgram(CELLBLOCK_REMOTE_PROGRAM, {"serve", "--token-file", empty}, true);
    EXPECT_EQ(noToken.exitCode, 1);
    EXPECT_NE(noToken.out.find("holds no token"), std::string::npos) << noToken.out;
    // The same empty token file is named here, yet the code is 2 and not 1: the unknown option is
    // refused before the file matters.
    EXPECT_EQ(RunProgram(CELLBLOCK_REMOTE_PROGRAM, {"serve", "--speed", "9", "--token-file", empty}).exitCode, 2);
}

// The words are those after the program's name.
struct LineCase {
    std::vector<std::string> words;
    bool parses;
};

TEST(RemoteOptionsTest, TakesServeAndSendLinesAndRefusesTheRest) {
    // Port 0 is accepted for serve, where it asks for a free port, but not for send, which needs a
    // real one to connect to. 70000 is above the highest port, 65535. The option --port belongs to
    // serve and may be given once; after send's command the same word is an ordinary parameter.
    const LineCase cases[] = {
        {{"serve", "--token-file", "t"}, true},
        {{"serve", "--port", "0", "--token-file", "t"}, true},
        {{"send", "127.0.0.1:9", "--token-file", "t", "echo", "--port", "x"}, true},  // words after COMMAND are parameters
        {{"send", "[::1]:9", "--token-file", "t", "echo"}, true},
        {{}, false},
        {{"serve"}, false},
        {{"serve", "--port", "70000", "--token-file", "t"}, false},
        {{"serve", "--port", "1", "--port", "2", "--token-file", "t"}, false},
        {{"serve", "--token-file", "t", "extra"}, false},
        {{"send", "127.0.0.1", "--token-file", "t", "echo"}, false},
        {{"send", "127.0.0.1:0", "--token-file", "t", "echo"}, false},
        {{"send", "127.0.0.1:9", "--token-file", "t"}, false},
        {{"send", "127.0.0.1:9", "--port", "1", "--token-file", "t", "echo"}, false},
        {{"listen"}, false},
    };
    for (const LineCase& c : cases) {
        // Joined into one string so that a failing case shows its command line.
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        SCOPED_TRACE(line);
        const RemoteApp::ParsedOptions parsed = RemoteApp::ParseOptions(c.words);
        EXPECT_EQ(parsed.Options.has_value(), c.parses) << parsed.Error;
    }
    const RemoteApp::ParsedOptions send =
        RemoteApp::ParseOptions({"send", "localhost:4000", "--token-file", "t", "say", "a", "b"});
    // The lines below dereference the options, so the test has to stop here if there are none.
    ASSERT_TRUE(send.Options);
    EXPECT_EQ(send.Options->Host, "localhost");
    EXPECT_EQ(send.Options->Port, 4000);
    // The first word after the options is the command, and the rest become its parameters in the
    // order given.
    EXPECT_EQ(send.Options->Command, "say");
    EXPECT_EQ(send.Options->Parameters, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
