/*
 * Writes small record files into a temporary directory, hands them to the data program's entry
 * point inside the test process, and compares its exit code and text. The fixture makes the
 * directory before a test and removes it afterwards; its two string streams stand in for standard
 * output and standard error and are emptied before each run, so a check sees the latest run only.
 * Expected text is either spelled out or rebuilt from the same record the program reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/data/DataProgram.h"
#include "framework/localization/DefaultLanguageFiles.h"
#include "tests/framework/data/NestedMessages.h"

namespace {

class DataProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("cellblock-data-app-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = (dir / name).string();
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file is closed before its path is handed on.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return DataApp::RunDataProgram(args, out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

// Two sound records: ("s1", WwiseName "a") and ("s2", SoundPath "p").
const std::vector<std::uint8_t> twoSounds = {0x0A, 0x0A, 0xA2, 0x38, 0x03, 0x0A, 0x01, 'a', 0x0A, 0x02, 's', '1',
                                             0x0A, 0x0A, 0xA2, 0x38, 0x03, 0x22, 0x01, 'p', 0x0A, 0x02, 's', '2'};

}  // namespace

TEST_F(DataProgramTest, PrintsEachRecordAndItsFields) {
    const std::string file = Write("Sounds.protoqrd", twoSounds);
    ASSERT_EQ(Run({file, "--type", "SoundData"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "SoundData - s1\n  WwiseName: a\n  SwitchGroup: null\n  Switch: null\n  SoundPath: null\n  ID: s1\n"
              "SoundData - s2\n  WwiseName: null\n  SwitchGroup: null\n  Switch: null\n  SoundPath: p\n  ID: s2\n");
}

TEST_F(DataProgramTest, RefusesATruncatedFileAndBadUsage) {
    const std::vector<std::uint8_t> cut(twoSounds.begin(), twoSounds.end() - 3);
    const std::string file = Write("Cut.protoqrd", cut);
    EXPECT_EQ(Run({file, "--type=SoundData"}), 1);
    EXPECT_NE(err.str().find("does not decode as a list of SoundData: Truncated"), std::string::npos) << err.str();
    // The first record is whole even in the cut file, yet nothing is printed: output starts only
    // once the entire list has decoded.
    EXPECT_EQ(out.str(), "");
    // The file is still the cut one, but a wrong command line gives 2, where a file that cannot be
    // read or decoded gives 1.
    EXPECT_EQ(Run({file, "--type", "NoSuchRecord"}), 2);
    EXPECT_EQ(Run({file, "--kind", "SoundData"}), 2);
    EXPECT_EQ(Run({file}), 2);
    EXPECT_EQ(Run({(dir / "missing").string(), "--type", "SoundData"}), 1);
}

// --help names every record type; each one named is taken by --type, among them the record
// types of the data managers.
TEST_F(DataProgramTest, HelpListsTheRecordTypesThatTypeTakes) {
    ASSERT_EQ(Run({"--help"}), 0);
    const std::string help = out.str();
    const std::string heading = "RECORD is one of";
    // If the heading is absent both searches yield npos, and the assertion below stops the test
    // before the list position is used.
    const std::size_t list = help.find('\n', help.find(heading));
    ASSERT_NE(help.find(heading), std::string::npos) << help;
    std::vector<std::string> names;
    std::istringstream words(help.substr(list + 1));
    // Splits at white space and drops one trailing comma, so "SoundData," becomes "SoundData".
    // Everything after the heading's line counts as a name, so help text added below the list
    // would be tried as a record type too.
    for (std::string word; words >> word;) names.push_back(word.back() == ',' ? word.substr(0, word.size() - 1) : word);
    for (const char* managed : {"ABTestingData", "AchievementData", "PackageGroup", "SampleData", "ScriptData", "SoundData"})
        EXPECT_NE(std::find(names.begin(), names.end(), managed), names.end()) << managed << " in\n" << help;
    // No bytes decode as a list of no records, so the exit code of the runs below depends only on
    // whether --type knows the name.
    const std::string empty = Write("Empty.protoqrd", {});
    for (const std::string& name : names) EXPECT_EQ(Run({empty, "--type", name}), 0) << name << ": " << err.str();
}

// A file nested past the reader's bound (package groups 100,000 deep) ends with an error that
// names the bound.
TEST_F(DataProgramTest, AFileNestedPastTheBoundIsRefusedNamingIt) {
    const std::string file = Write("Deep.protoqrd", DataTests::Nest({{0x0A}}, 1, DataTests::Nest({{0x82, 0x32}, {0x12}}, 99999)));
    EXPECT_EQ(Run({file, "--type", "PackageGroup"}), 1);
    EXPECT_NE(err.str().find("does not decode as a list of PackageGroup: Message nested deeper than 256 levels at position "),
              std::string::npos)
        << err.str();
}

// A language file's record prints its keys and texts, one line each in the file's order: the
// checked-in English table holds the texts the program ships.
TEST_F(DataProgramTest, ALanguageFilePrintsEachKeyWithItsText) {
    using Framework::Localization::DefaultLanguageFiles;
    const std::string file = std::string(CELLBLOCK_SOURCE_DIR) + "/data/" + DefaultLanguageFiles::FilePath(Framework::Localization::Language::ENGLISH);
    ASSERT_EQ(Run({file, "--type", "LocalizedStringDataOptimized"}), 0) << err.str();
    const auto record = DefaultLanguageFiles::Record(Framework::Localization::Language::ENGLISH);
    ASSERT_TRUE(record && record->Values);
    // The record has no ID, which leaves nothing after the dash in the heading, while the ID field
    // itself prints as null.
    std::string expected = "LocalizedStringDataOptimized - \n  Values: " + std::to_string(record->Values->Count()) + " entries\n";
    for (const auto& [key, text] : *record->Values) expected += "    " + key + ": " + text.value_or("null") + "\n";
    expected += "  ID: null\n";
    EXPECT_EQ(out.str(), expected);
    // A fixed entry, because the comparison above would also hold if the table were empty on both
    // sides.
    EXPECT_NE(out.str().find("\n    Common.Ready: Ready\n"), std::string::npos);
}
