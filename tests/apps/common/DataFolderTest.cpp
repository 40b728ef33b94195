// The programs' default data folder: the named one, else the first above the program that
// holds the marker, else the source tree's.

#include "apps/common/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/core/TempFolder.h"

namespace {

using AppCommon::DataFolderPlaces;
using AppCommon::FindDataFolder;
using std::filesystem::path;

// Builds small folder trees to check the order in which FindDataFolder picks a data folder, then
// how DataFolderPlaces::Of fills in the places and how DataFolderSearch words them. The places are
// plain values, so the table can try each order without touching the environment. The marker is
// the name passed with them, and it decides whether a data folder on the way up counts.
TEST(DataFolder, TheNamedFolderWinsThenTheFirstAboveTheProgramWithTheMarkerThenTheSourceTrees) {
    // tree/data holds the marker; tree/build/data and bare/data do not; source/data does.
    CoreTests::TempFolder folder;
    const path root = folder.Path();
    for (const char* made : {"tree/data", "tree/build/data", "tree/build/apps/x", "bare/data", "bare/bin", "source/data"})
        std::filesystem::create_directories(root / made);
    std::ofstream(root / "tree/data/map.json") << "[]";
    std::ofstream(root / "source/data/map.json") << "[]";
    struct Case {
        const char* name;
        std::optional<path> named;
        path program;
        path sourceData;
        std::optional<path> found;
    };
    // In the first case the walk up from tree/build/apps/x passes tree/build/data, which exists
    // but has no map.json, and stops at tree/data. The "elsewhere" folder is never created, which
    // shows that a named folder is returned unchecked.
    const Case cases[] = {
        {"inside a tree: its data, not the nearer folder without the marker", std::nullopt, root / "tree/build/apps/x/prog",
         root / "source/data", root / "tree/data"},
        {"outside any tree: the source tree's", std::nullopt, root / "bare/bin/prog", root / "source/data", root / "source/data"},
        {"the variable over both, as it is", root / "elsewhere", root / "tree/build/apps/x/prog", root / "source/data",
         root / "elsewhere"},
        {"a source tree without the marker: none", std::nullopt, root / "bare/bin/prog", root / "bare/data", std::nullopt},
        {"no source tree: none", std::nullopt, root / "bare/bin/prog", path(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindDataFolder(DataFolderPlaces{c.named, c.program, c.sourceData}, "map.json"), c.found) << c.name;
    }
    // The marker may be a folder.
    std::filesystem::create_directories(root / "bare/data/ui");
    // Of the two candidates only bare/data holds "ui", so the answer must come from the walk above
    // the program and not from the fallback.
    EXPECT_EQ(FindDataFolder(DataFolderPlaces{std::nullopt, root / "bare/bin/prog", root / "source/data"}, "ui"),
              root / "bare/data");
}

// The outcome depends on the environment the tests run in, so both situations are accepted. The
// program path need not exist; it only gives the walk a place to start.
TEST(DataFolder, AProgramFindsTheVariablesFolderOrElseTheSourceTreeItWasBuiltFrom) {
    const char* set = std::getenv(AppCommon::DataFolderVariable);
    const DataFolderPlaces places = DataFolderPlaces::Of("/nowhere/bin/prog");
    EXPECT_EQ(places.program, path("/nowhere/bin/prog"));
    EXPECT_EQ(places.sourceData, path(CELLBLOCK_SOURCE_DIR) / "data");
    // A variable set to an empty text counts as not set, and the search goes on to the other
    // places.
    if (set == nullptr || *set == '\0') {
        EXPECT_EQ(places.named, std::nullopt);
        EXPECT_EQ(FindDataFolder(path("/nowhere/bin/prog"), "map.json"), path(CELLBLOCK_SOURCE_DIR) / "data");
    } else {
        EXPECT_EQ(places.named, path(set));
    }
}

// The message lists only the places that were searched: once a folder is named, the program's path
// and the source tree drop out, and the variable is given in brackets.
TEST(DataFolder, TheSearchIsNamedInMessages) {
    EXPECT_EQ(AppCommon::DataFolderSearch(DataFolderPlaces{std::nullopt, "/opt/b/prog", "/src/data"}),
              "above /opt/b/prog or in /src/data");
    EXPECT_EQ(AppCommon::DataFolderSearch(DataFolderPlaces{path("/d"), "/opt/b/prog", "/src/data"}),
              "in /d (CELLBLOCK_DATA)");
}

}  // namespace
