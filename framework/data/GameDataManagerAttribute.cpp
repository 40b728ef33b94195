/*
 * Turns the attribute's file, file list and folder into one list of relative asset paths, and
 * registers the type with the type model. The three sources pass through one local helper, so
 * extension handling is the same for each.
 */
#include "framework/data/GameDataManagerAttribute.h"

#include <algorithm>
#include <filesystem>

#include "core/Log.h"
#include "framework/data/internal/DataPath.h"

namespace Framework::Data {

namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty pattern matches at every position, so without this return the loop would never end.
    if (what.empty()) return;
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::vector<std::string> GameDataManagerAttribute::ResolveDataPath(bool getExtension,
                                                                   const std::string& streamingAssetsDir) const {
    std::vector<std::string> paths;
    auto add = [&](std::string path) {
        paths.push_back(getExtension ? std::move(path) : Internal::RemoveExtension(path));
    };
    // The result list lives outside the try block, so entries added before a failure are still
    // returned. If the folder walk itself throws, none of its files are added.
    try {
        if (File && !File->empty()) add(*File);
        if (Files)
            for (const std::string& f : *Files)
                if (!f.empty()) add(f);
        if (Directory) {
            std::vector<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(streamingAssetsDir) / *Directory)) {
                if (!entry.is_regular_file()) continue;
                std::string path = entry.path().generic_string();
                if (path.ends_with(".meta")) continue;
                found.push_back(std::move(path));
            }
            // Directory iteration has no specified order; sorting makes the result repeatable.
            std::sort(found.begin(), found.end());
            for (std::string& path : found) {
                ReplaceAll(path, streamingAssetsDir, "");
                std::replace(path.begin(), path.end(), '\\', '/');
                // With root "/app/assets", "/app/assets/Data/Sounds.qrd" has become
                // "/Data/Sounds.qrd" here and ends as "Data/Sounds.qrd".
                path.erase(0, path.find_first_not_of("/\\") == std::string::npos ? path.size()
                                                                                   : path.find_first_not_of("/\\"));
                add(std::move(path));
            }
        }
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    return paths;
}

}  // namespace Framework::Data

namespace Framework::Data {

void GameDataManagerAttribute::Reflect(TypeBuilder<GameDataManagerAttribute>& t) {
    t.Name("Framework.Data", "GameDataManagerAttribute")
        .Base<Attribute>()
        .NotInherited()
        .Constructor<>()
        .Field("File", &GameDataManagerAttribute::File)
        .Field("Directory", &GameDataManagerAttribute::Directory);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::GameDataManagerAttribute)
