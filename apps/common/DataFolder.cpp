#include "apps/common/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace AppCommon {

namespace {

bool HoldsMarker(const std::filesystem::path& data, const std::filesystem::path& marker) {
    std::error_code error;
    return std::filesystem::exists(data / marker, error);
}

}  // namespace

DataFolderPlaces DataFolderPlaces::Of(const std::filesystem::path& program) {
    DataFolderPlaces places;
    const char* named = std::getenv(DataFolderVariable);
    if (named != nullptr && *named != '\0') places.named = std::filesystem::path(named);
    places.program = program;
    places.sourceData = std::filesystem::path(CELLBLOCK_SOURCE_DATA_FOLDER);
    return places;
}

std::optional<std::filesystem::path> FindDataFolder(const DataFolderPlaces& places, const std::filesystem::path& marker) {
    if (places.named) return places.named;
    for (std::filesystem::path folder = places.program.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const std::filesystem::path candidate = folder / "data";
        if (HoldsMarker(candidate, marker)) return candidate;
        if (folder == folder.root_path()) break;
    }
    if (!places.sourceData.empty() && HoldsMarker(places.sourceData, marker)) return places.sourceData;
    return std::nullopt;
}

std::optional<std::filesystem::path> FindDataFolder(const std::filesystem::path& program, const std::filesystem::path& marker) {
    return FindDataFolder(DataFolderPlaces::Of(program), marker);
}

std::string DataFolderSearch(const DataFolderPlaces& places) {
    if (places.named) return "in " + places.named->string() + " (" + DataFolderVariable + ")";
    return "above " + places.program.string() + " or in " + places.sourceData.string();
}

}  // namespace AppCommon
