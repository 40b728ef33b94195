// cellblock-client with one data file of its start missing or damaged: the start stops at
// once, exit 1, with the file's name and what is wrong with it, before the menu or any match,
// and the profile stays as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/client/StartFiles.h"
#include "tests/apps/ProgramRun.h"
#include "tests/core/TempFolder.h"

namespace {

// Runs the real client program against a damaged copy of the source data folder and judges it by
// its exit code, its output and what is left in the profile folder. Damage names the ways
// DamageFile spoils one file of the copy; both tests then start the program on that copy. The
// first test walks a table of start files, which must also match the program's own list of needed
// client files. The second spoils the simulation's data, which is reported with a different
// message, and checks that no profile folder appears.
enum class Damage { Removed, Truncated, Garbage, Emptied };

// Works on the file in place, so callers must pass a path inside their own copy of the data, not
// the source tree. Removed returns early because the write at the end would create the file again.
// Emptied has no branch: bytes stays empty and the final write leaves a file of length 0.
void DamageFile(const std::filesystem::path& file, Damage damage) {
    if (damage == Damage::Removed) {
        std::filesystem::remove(file);
        return;
    }
    std::string bytes;
    if (damage == Damage::Truncated) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Half the bytes leaves the start of the document intact but drops its closing brackets,
        // so a parser fails partway in rather than at the first byte.
        bytes.resize(bytes.size() / 2);
    } else if (damage == Damage::Garbage) {
        // The length 5 is needed because the text begins with a zero byte; built from the bare
        // pointer, the string would be empty. 64 rounds of 5 bytes give 320 bytes.
        for (int i = 0; i < 64; ++i) bytes += std::string("\x00\x01\x02\x03\xff", 5);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program is started.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(ClientStartFiles, AMissingOrDamagedStartFileStopsTheStartNamingItAndTheProfileStaysAsItWas) {
    struct Case {
        const char* file;
        Damage damage;
        const char* reason;  // what the message says after the file's name ("" for any)
    };
    const Case cases[] = {
        {"client/CharacterData.json", Damage::Truncated, "not JSON"},
        {"client/FXList.json", Damage::Garbage, "not JSON"},
        {"client/GameConfigs.json", Damage::Removed, "the file is missing"},
        {"client/HUDStyle.json", Damage::Emptied, "not JSON"},
        {"client/LockstepVersion.json", Damage::Removed, "the file is missing"},
        {"client/MissionsData.json", Damage::Truncated, "not JSON"},
        {"client/OfflineGameConfigs.json", Damage::Garbage, "not JSON"},
        {"client/TrophiesData.json", Damage::Removed, "the file is missing"},
        {"client/TrophyRoadData.json", Damage::Truncated, "not JSON"},
        {"client/TutorialSteps.json", Damage::Garbage, "not JSON"},
        {"client/Chests/RegularChest.json", Damage::Removed, "the file is missing"},
        {"client/Chests/BigChest.json", Damage::Truncated, "not JSON"},
        {"client/Chests/LegendaryChest.json", Damage::Emptied, "not JSON"},
        {"calderZedir.conf", Damage::Truncated, "the text is not JSON"},
        {"Data/ABTestingData.protoqrd", Damage::Garbage, ""},
        {"Data/Localization/EN/Texts.protoqrd", Damage::Removed, "the file is missing"},
    };
    // Every client data file the game needs has its case.
    std::vector<std::string> covered;
    // Only the names under client/ are compared, with those 7 characters cut off:
    // "client/Chests/BigChest.json" becomes "Chests/BigChest.json". The calderZedir.conf and Data/
    // cases are left out.
    for (const Case& c : cases)
        if (std::string(c.file).starts_with("client/")) covered.push_back(std::string(c.file).substr(7));
    std::sort(covered.begin(), covered.end());
    // Vectors compare in order, so NeededClientFiles must give its names sorted, as covered now
    // is. A file added to that list without a case above fails here.
    EXPECT_EQ(covered, ClientApp::NeededClientFiles());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new folder and a full copy for each case keep one case's damage from stopping the next
        // run.
        CoreTests::TempFolder folder;
        const std::filesystem::path data = std::filesystem::path(folder.Path()) / "data";
        std::filesystem::copy(std::string(CELLBLOCK_SOURCE_DIR) + "/data", data, std::filesystem::copy_options::recursive);
        DamageFile(data / c.file, c.damage);
        const std::filesystem::path profile = std::filesystem::path(folder.Path()) / "profile";
        std::filesystem::create_directories(profile);
        // A marker the program has no reason to touch; it must be the sole entry in the profile
        // after the run.
        std::ofstream(profile / "kept.txt") << "as it was";

        const AppTests::Outcome run = AppTests::RunProgram(
            CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--menus", "--data", data.string(), "--profile", profile.string()}, true);
        EXPECT_EQ(run.exitCode, 1);
        // The path is built from the same data folder that is passed to --data, so the text
        // matches what the program prints. With an empty reason, only the name and the colon after
        // it are checked.
        const std::string named = "cellblock-client: " + (data / c.file).string() + ": " + c.reason;
        EXPECT_NE(run.out.find(named), std::string::npos) << run.out.substr(0, 2000);
        EXPECT_EQ(run.out.find("menu: "), std::string::npos);
        EXPECT_EQ(run.out.find("results: "), std::string::npos);
        std::vector<std::string> kept;
        // The recursive walk lists folders as well as files, so even an empty folder created by
        // the stopped start would fail the comparison.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(profile))
            kept.push_back(entry.path().lexically_relative(profile).string());
        EXPECT_EQ(kept, (std::vector<std::string>{"kept.txt"}));
    }
}

TEST(ClientStartFiles, TheSimulationsDataThatDoesNotLoadIsNamedWithTheFile) {
    CoreTests::TempFolder folder;
    const std::filesystem::path data = std::filesystem::path(folder.Path()) / "data";
    std::filesystem::copy(std::string(CELLBLOCK_SOURCE_DIR) + "/data", data, std::filesystem::copy_options::recursive);
    DamageFile(data / "map.json", Damage::Truncated);
    const std::filesystem::path profile = std::filesystem::path(folder.Path()) / "profile";
    // The profile folder is not created beforehand here, so its absence after the run shows that
    // the start stopped before making one.
    const AppTests::Outcome run = AppTests::RunProgram(
        CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--data", data.string(), "--profile", profile.string()}, true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("cellblock-client: the simulation's data in " + data.string() + " does not load: map.json: invalid JSON"),
              std::string::npos)
        << run.out.substr(0, 2000);
    EXPECT_FALSE(std::filesystem::exists(profile));
}

}  // namespace
