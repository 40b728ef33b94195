#pragma once
// The data folder a program reads when its command line names none, the one lookup of every
// program that finds data/ from its own location:
// 1. the folder CELLBLOCK_DATA names, when that is set (taken as it is: a folder that does
//    not hold what the program needs is reported by the program, not passed over);
// 2. else "data" in the first folder, from the program's own one upwards, that holds
//    data/<marker>, so that a program built anywhere inside a source tree finds that tree's
//    data (build/release/apps/match/ finds data/);
// 3. else the data folder of the source tree the program was built from, when it holds the
//    marker, so that a program built in a folder outside the tree finds it too.

#include <filesystem>
#include <optional>
#include <string>

namespace AppCommon {

// The variable of the environment that names the data folder.
inline constexpr const char* DataFolderVariable = "CELLBLOCK_DATA";

// Where the lookup looks.
struct DataFolderPlaces {
    // The folder CELLBLOCK_DATA names; none when it is unset or empty.
    std::optional<std::filesystem::path> named;
    // The program's own path (as /proc/self/exe names it).
    std::filesystem::path program;
    // The data folder of the source tree the program was built from.
    std::filesystem::path sourceData;

    // The places of the program at `program`: the environment's variable and the source tree
    // of this build.
    static DataFolderPlaces Of(const std::filesystem::path& program);
};

// The data folder by the rules above; none when no place holds `marker` (a path relative to
// the data folder: a file or a folder).
std::optional<std::filesystem::path> FindDataFolder(const DataFolderPlaces& places, const std::filesystem::path& marker);
// The same, from the program's own places.
std::optional<std::filesystem::path> FindDataFolder(const std::filesystem::path& program, const std::filesystem::path& marker);

// Where the lookup looked, for a message that none was found: "above PROGRAM or in SOURCE"
// ("in NAMED (CELLBLOCK_DATA)" when the variable is set).
std::string DataFolderSearch(const DataFolderPlaces& places);

}  // namespace AppCommon
