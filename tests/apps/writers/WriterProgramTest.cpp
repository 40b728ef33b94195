// The writer programs' shared command line: the table of command lines it takes and refuses,
// and each of the four programs run as a user would, from an empty folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/writers/WriterProgram.h"
#include "platform/base/File.h"
#include "tests/apps/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The expected texts below are built from these fields: the name starts each error, and name and
// operand make the line "usage: write-thing FILE".
const WriterApp::WriterUsage TestWriterUsage{"write-thing", "FILE", "  Writes the thing to FILE.\n"};

TEST(WriterArgumentsTest, TakesOneOperandAndRefusesEveryOtherWord) {
    struct Case {
        std::vector<std::string_view> words;
        // Without a path there is nothing to write, and the exit code tells why: 0 after help, 2
        // after a refusal.
        std::optional<std::string> path;
        int exitCode;
        std::string_view error;  // the start of standard error
    };
    // A "--" ends the flags, so "-out.bin" and even "--help" after it are operands. Before it, a
    // leading dash makes a flag, a lone "-" included. An empty word counts as an operand and is
    // refused with its own message, apart from the one for no operand.
    const Case cases[] = {
        {{"out.bin"}, "out.bin", 0, ""},
        {{"--", "-out.bin"}, "-out.bin", 0, ""},
        {{"--help"}, std::nullopt, 0, ""},
        {{"out.bin", "-h"}, std::nullopt, 0, ""},
        {{"-x", "--help"}, std::nullopt, 0, ""},  // help is shown whatever comes before
        {{}, std::nullopt, 2, "write-thing: no FILE given\n"},
        {{"--hepl"}, std::nullopt, 2, "write-thing: unknown flag '--hepl'\n"},
        {{"-"}, std::nullopt, 2, "write-thing: unknown flag '-'\n"},
        {{"a", "b"}, std::nullopt, 2, "write-thing: one FILE only\n"},
        {{""}, std::nullopt, 2, "write-thing: the FILE is empty\n"},
        {{"--"}, std::nullopt, 2, "write-thing: no FILE given\n"},
        {{"--", "--help"}, "--help", 0, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        const WriterApp::WriterTarget target = WriterApp::ReadWriterTarget(TestWriterUsage, c.words, out, err);
        // The label for failures shows the first word only; an empty list has no words[0] to read.
        const std::string line = c.words.empty() ? "(none)" : std::string(c.words[0]) + " ...";
        EXPECT_EQ(target.path, c.path) << line;
        EXPECT_EQ(target.exitCode, c.exitCode) << line;
        if (c.exitCode == 2) {
            // Only the start is compared, since the usage follows the error on the same stream.
            EXPECT_EQ(err.str().substr(0, c.error.size()), c.error) << line;
            EXPECT_NE(err.str().find("usage: write-thing FILE\n"), std::string::npos) << line;
            EXPECT_EQ(out.str(), "") << line;
        } else if (!c.path) {
            // Help rows alone get here, with exit code 0 and no path: the usage goes to standard
            // output and the error stream stays empty.
            EXPECT_EQ(out.str(), WriterApp::UsageText(TestWriterUsage)) << line;
            EXPECT_EQ(err.str(), "") << line;
        }
    }
}

// Gives each test a folder tree of its own: "cwd", where the programs run and which has to stay
// empty, and "out", where they are told to write.
class WriterProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("writer-programs-" + std::to_string(::getpid()));
        fs::create_directories(root / "cwd");
        fs::create_directories(root / "out");
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed removal through it instead of throwing
        // out of the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The program run in the empty folder "cwd".
    AppTests::Outcome RunIn(const std::string& program, const std::vector<std::string>& words, bool withErrors = false) {
        // The && keeps the program from running in some other folder when the cd fails, and the
        // quotes keep a temporary path with spaces in one piece.
        return AppTests::RunProgram("cd '" + (root / "cwd").string() + "' && " + program, words, withErrors);
    }
    static bool SameBytes(const fs::path& written, const fs::path& checkedIn) {
        const auto a = Base::File::ReadAllBytes(written.string());
        const auto b = Base::File::ReadAllBytes(checkedIn.string());
        // A file that cannot be read makes this false, so two missing files do not pass as equal.
        return a && b && *a == *b;
    }
    fs::path root;
};

TEST_F(WriterProgramTest, EachWriterShowsItsUsageRefusesAFlagAndWritesItsOperand) {
    const fs::path data = fs::path(CELLBLOCK_SOURCE_DIR) / "data";
    struct Writer {
        std::string program;
        std::string name;
        std::string operand;  // below "out"; empty for the folder itself
        fs::path written;     // below "out"
        fs::path checkedIn;
    };
    const Writer writers[] = {
        {CELLBLOCK_WRITE_AB_TESTS, "write-ab-tests", "ab.protoqrd", "ab.protoqrd", data / "Data/ABTestingData.protoqrd"},
        {CELLBLOCK_WRITE_LANGUAGE_FILES, "write-language-files", "", "Data/Localization/EN/Texts.protoqrd",
         data / "Data/Localization/EN/Texts.protoqrd"},
        {CELLBLOCK_WRITE_UI_SAMPLE, "write-ui-sample", "Sample.protoqrw", "Sample.protoqrw", data / "ui/Sample.protoqrw"},
        {CELLBLOCK_WRITE_GAME_WINDOWS, "write-game-windows", "", "MainMenu.protoqrw", data / "ui/MainMenu.protoqrw"},
    };
    for (const Writer& w : writers) {
        const AppTests::Outcome help = RunIn(w.program, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << w.name;
        // rfind with position 0 can match only at the very start, so this checks a prefix without
        // searching the rest.
        EXPECT_EQ(help.out.rfind("usage: " + w.name + " ", 0), 0u) << w.name << ": " << help.out;
        const AppTests::Outcome flag = RunIn(w.program, {"--force"}, true);
        EXPECT_EQ(flag.exitCode, 2) << w.name;
        EXPECT_EQ(flag.out.rfind(w.name + ": unknown flag '--force'\n", 0), 0u) << w.name << ": " << flag.out;
        EXPECT_EQ(RunIn(w.program, {}).exitCode, 2) << w.name;
        // Checked before the real write: help, a refused flag and a missing operand must all leave
        // the folder untouched.
        EXPECT_TRUE(fs::is_empty(root / "cwd")) << w.name << " wrote into the folder it was run in";

        // For an empty operand the path is the "out" folder itself, with a trailing separator.
        const AppTests::Outcome wrote = RunIn(w.program, {(root / "out" / w.operand).string()}, true);
        EXPECT_EQ(wrote.exitCode, 0) << w.name << ": " << wrote.out;
        // The output must equal the checked-in file byte for byte, so a change to what a writer
        // produces needs that data file written again. A writer that fills a folder is judged by
        // one file of it.
        EXPECT_TRUE(SameBytes(root / "out" / w.written, w.checkedIn)) << w.name;
        if (w.name == "write-language-files") continue;  // it makes the folders it needs
        // Nothing creates "none", so the write has no folder to go to and must end in exit code 1,
        // distinct from the 2 of a bad command line.
        const AppTests::Outcome failed = RunIn(w.program, {(root / "none" / w.operand).string()}, true);
        EXPECT_EQ(failed.exitCode, 1) << w.name;
        EXPECT_EQ(failed.out.rfind(w.name + ": cannot write " + (root / "none").string(), 0), 0u) << failed.out;
    }
}

}  // namespace
