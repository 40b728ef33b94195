#pragma once
// MatchData: the data a match is played on: the asset database loaded from a data folder
// (every asset file below it), with the prison map the match is played on. The database is
// only read while matches run, so one MatchData serves any number of matches. A data folder
// holds the map file (MapFile), by which the programs' default folder is found
// (apps/common/DataFolder.h).

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sim/AssetDatabase.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace MatchApp {

class MatchData {
public:
    // The identifier of the prison map a match is played on.
    static constexpr const char* MapPath = "Map";
    // The file of a data folder that holds the map.
    static constexpr const char* MapFile = "map.json";

    // The folder's data, or empty with the reason in `error` (a load error of the files, no
    // map in them, or an asset the match needs missing: every one is named).
    static std::unique_ptr<MatchData> Load(const std::filesystem::path& folder, std::string& error);

    const Lockstep::AssetDatabase& Assets() const { return _assets; }
    const Match::ZudiduMapData& Map() const { return *_map; }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    MatchData() = default;

    Lockstep::AssetDatabase _assets;
    const Match::ZudiduMapData* _map = nullptr;
    std::filesystem::path _folder;
};

}  // namespace MatchApp
