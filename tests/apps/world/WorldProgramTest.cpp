// cellblock-world's command line: its flags, its help, and the exit codes of a bad flag and
// of a data folder without a readable map file; a play stopped by SIGINT prints the record
// of the part played.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apps/world/WorldOptions.h"
#include "apps/world/WorldProgram.h"
#include "tests/apps/SignalOnText.h"

namespace {

using WorldApp::ParseWorldOptions;
using WorldApp::WorldOptions;
using WorldApp::WorldOptionsError;

// Accepted rows cover both spellings of a value: "--seed=7" holds it after the equals sign, while
// "--seconds" "60" takes it from the next word. Refused rows compare the whole message, so
// rewording an error in the parser means changing its row here.
TEST(WorldOptionsTest, FlagsAreReadAndMistakesAreNamed) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;  // null: accepted
    };
    const Case cases[] = {
        {{"--data", "d", "--seed=7", "--seconds", "60", "--fire"}, nullptr},
        {{"--seconds", "0"}, "--seconds must be 1 to 86400, not 0"},
        {{"--seed", "x"}, "--seed: 'x' is not a whole number"},
        {{"--fire=yes"}, "--fire takes no value"},
        {{"--data"}, "--data needs a value"},
        {{"--bogus"}, "unknown argument '--bogus'"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseWorldOptions(c.args);
        if (c.error == nullptr) {
            // std::get throws when the variant holds the other alternative, so the ASSERT has to
            // come first; it ends the test at the first wrong kind of result.
            ASSERT_TRUE(std::holds_alternative<WorldOptions>(parsed));
            const WorldOptions& o = std::get<WorldOptions>(parsed);
            // These values belong to the single accepted row; another row with a null error would
            // be held to them too.
            EXPECT_EQ(o.Data, "d");
            EXPECT_EQ(o.Seed, 7);
            EXPECT_EQ(o.Seconds, 60);
            EXPECT_TRUE(o.Fire);
        } else {
            ASSERT_TRUE(std::holds_alternative<WorldOptionsError>(parsed)) << c.error;
            EXPECT_EQ(std::get<WorldOptionsError>(parsed).Message, c.error);
        }
    }
}

TEST(WorldProgramTest, ABadFlagExits2AndAFolderWithoutAMapExits1NamingTheFile) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "cellblock-world-test-empty";
    std::filesystem::create_directories(empty);
    struct Case {
        std::vector<std::string_view> args;
        int code;
        // An empty string is found at position 0 of any text, so "" in either column expects
        // nothing of that stream.
        std::string errorHolds;
        std::string outHolds;
    };
    // The rows hold string views, so the folder's text needs a named string that outlives the
    // loop; a view of the temporary from empty.string() would dangle.
    const std::string folder = empty.string();
    const Case cases[] = {
        {{"--nope"}, 2, "unknown argument '--nope'", ""},
        {{"--data", folder}, 1, (empty / "map.json").string(), ""},
        {{"--help"}, 0, "", "Usage: cellblock-world"},
    };
    for (const Case& c : cases) {
        // Fresh streams for each row, so text printed for one cannot satisfy the next.
        std::ostringstream out, err;
        EXPECT_EQ(WorldApp::RunWorldProgram(c.args, out, err, "/nowhere/cellblock-world"), c.code);
        EXPECT_NE(err.str().find(c.errorHolds), std::string::npos) << err.str();
        EXPECT_NE(out.str().find(c.outHolds), std::string::npos) << out.str();
    }
    std::filesystem::remove_all(empty);
}

TEST(WorldProgramTest, ASignalStopsThePlayAtTheNextFrameAndPrintsTheRecordOfThePartPlayed) {
    // The signal comes with the main player's placement, at the start of the play.
    AppTests::SignalOnText shown(" placement player at ", SIGINT);
    std::ostream out(&shown);
    std::ostringstream err;
    // Named for the same reason as above: args only views it until the program returns.
    const std::string data = std::string(CELLBLOCK_SOURCE_DIR) + "/data";
    const std::vector<std::string_view> args{"--seconds", "600", "--data", data};
    // 130 is the shell's convention for a run ended by a signal: 128 plus SIGINT's number, 2.
    EXPECT_EQ(WorldApp::RunWorldProgram(args, out, err, "/nowhere/cellblock-world"), 130);
    const std::string text = shown.str();
    const std::size_t stop = text.find("stopped by SIGINT at frame ");
    ASSERT_NE(stop, std::string::npos) << text;
    // std::stoi stops at the first character that is not a digit, so the text after the frame
    // number does no harm.
    const int frame = std::stoi(text.substr(stop + std::string("stopped by SIGINT at frame ").size()));
    // The 600 seconds asked for make 36000 frames at 60 a second; a smaller number shows the play
    // was cut short.
    EXPECT_LT(frame, 600 * 60);
    // The record follows, last.
    EXPECT_NE(text.find("\nrecord totalMoney=", stop), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\n")) << text;
}

}  // namespace
