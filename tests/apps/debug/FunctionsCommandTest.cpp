// cellblock-debug functions as a new user would run it, against cellblock-backend started by
// the test on 127.0.0.1 with its prototype store's token: add, list, update, run, remove, and
// the command lines it refuses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/apps/ChildProgram.h"
#include "tests/apps/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The backend gets this value through its environment and the client through a file; requests are
// accepted only while the two agree.
constexpr const char* Token = "functions-command-token";

// Holds one temporary directory for the client's token file and the backend's certificate. The
// certificate path is only a name at first: the file appears when a backend is started with
// --cert-out, so a test that talks to the store has to start the backend before it calls Run.
class FunctionsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("debug-functions-" + std::to_string(::getpid()));
        fs::create_directories(root);
        cert = (root / "backend.pem").string();
        tokenFile = (root / "token.txt").string();
        // The line end is not part of the token: the file is later rewritten without one and works
        // the same.
        std::ofstream(tokenFile) << Token << "\n";
    }
    void TearDown() override {
        // With an error code the removal reports failure instead of throwing, so a cleanup problem
        // cannot hide the test's own result.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The store's address of a backend that has printed its start-up lines.
    static std::string StoreOf(AppTests::ChildProgram& backend) {
        // The prefix "https: " is 7 characters long, so cutting at 7 leaves the bare address. If
        // no such line was printed the result is empty, which the caller has to check.
        for (const std::string& line : backend.ReadUntil("Serving until"))
            if (line.rfind("https: ", 0) == 0) return line.substr(7) + "/dev-prototype-storage";
        return {};
    }
    // Puts "functions" before the words and the connection flags after them, so a test names only
    // the command and its own flags. The token file is read anew by each program started, so a
    // test changes the token by rewriting that file. With withErrors set, the error text is found
    // in the outcome's output as well.
    AppTests::Outcome Run(std::vector<std::string> words, const std::string& store, bool withErrors = false) {
        words.insert(words.begin(), "functions");
        for (const std::string& w : {std::string("--store"), store, std::string("--token-file"), tokenFile,
                                     std::string("--ca"), cert})
            words.push_back(w);
        return AppTests::RunProgram(CELLBLOCK_DEBUG_PROGRAM, words, withErrors);
    }
    // The lines of an output, each cut at its tabs.
    static std::vector<std::vector<std::string>> Rows(const std::string& out) {
        // For example "id", tab, "Tools/Value", tab, "6" and a line end give one row of three
        // cells; empty output gives no rows at all.
        std::vector<std::vector<std::string>> rows;
        std::size_t at = 0;
        while (at < out.size()) {
            const std::size_t end = out.find('\n', at);
            const std::string line = out.substr(at, end - at);
            std::vector<std::string> cells;
            std::size_t from = 0;
            for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
                cells.push_back(line.substr(from, tab - from));
                from = tab + 1;
            }
            // The rest after the last tab is kept even when it is empty, so a row has one cell
            // more than it has tabs.
            cells.push_back(line.substr(from));
            rows.push_back(cells);
            // The last line may lack a line end. Without this exit, npos + 1 would wrap to 0 and
            // the loop would start again from the beginning.
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return rows;
    }
    fs::path root;
    std::string cert;
    std::string tokenFile;
};

TEST_F(FunctionsCommandTest, AddListUpdateRunAndRemoveAgainstTheBackend) {
    ::setenv("CELLBLOCK_PROTOTYPE_TOKEN", Token, 1);
    // The token is in the environment only while the backend is started, so the client programs
    // run later can take it from their file alone. Port 0 leaves the choice of a free port to the
    // system, and the address is then read from the start-up lines.
    AppTests::ChildProgram backend(CELLBLOCK_BACKEND_PROGRAM, {"--port", "0", "--cert-out", cert});
    ::unsetenv("CELLBLOCK_PROTOTYPE_TOKEN");
    const std::string store = StoreOf(backend);
    ASSERT_FALSE(store.empty());

    // Nothing stored yet: the list is empty.
    const AppTests::Outcome empty = Run({"list", "--developer"}, store);
    ASSERT_EQ(empty.exitCode, 0) << empty.out;
    EXPECT_EQ(empty.out, "");

    const AppTests::Outcome added =
        Run({"add", "Tools/Value", "object GetCurrentValue() { return 6; }", "--developer"}, store);
    ASSERT_EQ(added.exitCode, 0) << added.out;
    auto rows = Rows(added.out);
    ASSERT_EQ(rows.size(), 1u) << added.out;
    // The id is given out when the function is added; update, run and remove below address the
    // function by it.
    const std::string id = rows[0][0];
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{id, "Tools/Value", "6"}));

    ASSERT_EQ(Run({"add", "A/Empty", "--developer"}, store).exitCode, 0);
    const AppTests::Outcome listed = Run({"list", "--developer"}, store);
    rows = Rows(listed.out);
    ASSERT_EQ(rows.size(), 2u) << listed.out;
    // Added second but listed first, so the rows do not come in the order of adding.
    EXPECT_EQ(rows[0][1], "A/Empty");
    EXPECT_EQ(rows[1], (std::vector<std::string>{id, "Tools/Value", "6"}));

    const AppTests::Outcome updated = Run({"update", id, "Tools/Value", "object GetCurrentValue() { return 8; }\n"
                                                                       "void Process(CloudDebugFunction this) { this.path = \"Tools/Run\"; }",
                                           "--developer"},
                                          store);
    ASSERT_EQ(updated.exitCode, 0) << updated.out;
    // The new code holds a Process that changes the path, yet the row still shows "Tools/Value":
    // an update evaluates the current value but does not run Process. The run below does, and its
    // row shows "Tools/Run".
    EXPECT_EQ(Rows(updated.out)[1], (std::vector<std::string>{id, "Tools/Value", "8"}));
    const AppTests::Outcome ran = Run({"run", id, "--developer"}, store);
    ASSERT_EQ(ran.exitCode, 0) << ran.out;
    EXPECT_EQ(Rows(ran.out)[1], (std::vector<std::string>{id, "Tools/Run", "8"}));  // not saved
    // An unknown id is a failure of the work, exit code 1, and not of the command line, which
    // would be 2.
    EXPECT_EQ(Run({"run", "no-such-id", "--developer"}, store).exitCode, 1);

    const AppTests::Outcome removed = Run({"remove", id, "--developer"}, store);
    ASSERT_EQ(removed.exitCode, 0) << removed.out;
    rows = Rows(removed.out);
    ASSERT_EQ(rows.size(), 1u) << removed.out;
    EXPECT_EQ(rows[0][1], "A/Empty");

    // Code that does not compile is refused with the compiler's reason and nothing is sent.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"add", "Tools/Broken", "object GetCurrentValue( { return 1; }", "--developer"},
          std::vector<std::string>{"update", rows[0][0], "A/Empty", "int x = ;", "--developer"}}) {
        const AppTests::Outcome broken = Run(words, store, true);
        EXPECT_EQ(broken.exitCode, 1) << words[0];
        EXPECT_NE(broken.out.find("cellblock-debug: the code does not compile, nothing is saved: "), std::string::npos)
            << broken.out;
    }
    // The list equals the one printed after the removal, so neither the refused add nor the
    // refused update reached the store.
    EXPECT_EQ(Run({"list", "--developer"}, store).out, removed.out);

    // A token the store was not started with is refused, and the reason says where it is set.
    std::ofstream(tokenFile) << "wrong\n";
    const AppTests::Outcome wrongToken = Run({"list", "--developer"}, store, true);
    EXPECT_EQ(wrongToken.exitCode, 1);
    EXPECT_NE(wrongToken.out.find("CELLBLOCK_PROTOTYPE_TOKEN"), std::string::npos) << wrongToken.out;
    std::ofstream(tokenFile) << Token;

    // Refusals: the setting off sends nothing; a wrong token fails the fetch; an http store.
    const AppTests::Outcome off = AppTests::RunProgram(
        CELLBLOCK_DEBUG_PROGRAM, {"functions", "list", "--store", store, "--token-file", tokenFile, "--ca", cert}, true);
    // Store, token file and certificate are those that worked above, so the missing --developer
    // alone causes this refusal.
    EXPECT_EQ(off.exitCode, 1);
    EXPECT_NE(off.out.find("cloud debug functions are off"), std::string::npos) << off.out;
    std::ofstream(tokenFile) << "wrong\n";
    EXPECT_EQ(Run({"list", "--developer"}, store).exitCode, 1);
    std::ofstream(tokenFile) << Token;
    std::string http = store;
    // Replaces the 5 characters of "https" and keeps the rest of the address, so only the scheme
    // differs from the store that works.
    http.replace(0, 5, "http");
    EXPECT_EQ(Run({"add", "X", "--developer"}, http).exitCode, 1);
    EXPECT_EQ(Run({"list", "--developer"}, store).out, removed.out);  // nothing changed meanwhile

    // A --ca file that holds no certificate is refused before anything is sent.
    const std::string notCertificate = (root / "not.pem").string();
    std::ofstream(notCertificate) << "not a certificate\n";
    // Called directly because Run would always pass the backend's real certificate.
    const AppTests::Outcome badCa = AppTests::RunProgram(
        CELLBLOCK_DEBUG_PROGRAM,
        {"functions", "list", "--store", store, "--token-file", tokenFile, "--ca", notCertificate, "--developer"}, true);
    EXPECT_EQ(badCa.exitCode, 1);
    EXPECT_NE(badCa.out.find("cellblock-debug: the certificate file '" + notCertificate + "' holds no certificate"),
              std::string::npos)
        << badCa.out;
}

// No backend is started here: each of these lines has to be refused from its words alone.
TEST_F(FunctionsCommandTest, ABadCommandLineExitsTwo) {
    // In order: no command, no --store, --token-file without its value, an unknown command, an
    // update without its code, and an unknown flag.
    const std::vector<std::vector<std::string>> lines = {
        {"functions"},
        {"functions", "list", "--token-file", "t"},
        {"functions", "list", "--store", "https://x", "--token-file"},
        {"functions", "frobnicate", "--store", "https://x", "--token-file", "t"},
        {"functions", "update", "id", "path", "--store", "https://x", "--token-file", "t"},
        {"functions", "list", "--store", "https://x", "--token-file", "t", "--fast"},
    };
    // The lines have 1, 4, 5, 6, 8 and 7 words, all different, so the count printed on a failure
    // tells which line it was.
    for (const std::vector<std::string>& words : lines) EXPECT_EQ(AppTests::RunProgram(CELLBLOCK_DEBUG_PROGRAM, words).exitCode, 2) << words.size();
}

}  // namespace
