/*
 * Builds a MatchData in stages: the folder must exist, its assets load, the map be among them and
 * the needed assets be present. Each stage works on what the one before it left, and a failure
 * returns null with the reason in `error`, dropping the half-filled object.
 */
#include "apps/match/MatchData.h"

#include <system_error>
#include <vector>

#include "apps/match/NeededAssets.h"
#include "sim/systems/data/MatchAssetClasses.h"

namespace MatchApp {

std::unique_ptr<MatchData> MatchData::Load(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    // With an error code the test does not throw: a folder that cannot be examined is reported
    // like an absent one.
    if (!std::filesystem::is_directory(folder, code)) {
        error = "no data folder at " + folder.string();
        return nullptr;
    }
    std::unique_ptr<MatchData> data(new MatchData());
    data->_folder = folder;
    Match::RegisterMatchAssetClasses(data->_assets);
    const Lockstep::AssetLoadResult loaded = data->_assets.LoadFolder(folder, Match::ClientDataFolders);
    if (!loaded.Ok()) {
        error = "the data in " + folder.string() + " does not load: " + loaded.Errors.front();
        if (loaded.Errors.size() > 1) {
            error += " (and " + std::to_string(loaded.Errors.size() - 1) + " more errors)";
        }
        return nullptr;
    }
    const Lockstep::Asset* map = data->_assets.Find(MapPath);
    // The cast of a null pointer is null, so an absent map and an asset of another type under that
    // path end in the same error.
    data->_map = dynamic_cast<const Match::ZudiduMapData*>(map);
    if (data->_map == nullptr) {
        error = std::string("the data in ") + folder.string() + " has no prison map '" + MapPath + "'";
        return nullptr;
    }
    const std::vector<std::string> missing = MissingNeededAssets(data->_assets, *data->_map);
    if (!missing.empty()) {
        error = "the data in " + folder.string() + " lacks what the match needs: " + missing.front();
        for (size_t i = 1; i < missing.size(); ++i) {
            error += "; " + missing[i];
        }
        return nullptr;
    }
    return data;
}

}  // namespace MatchApp
