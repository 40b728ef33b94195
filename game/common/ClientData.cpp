/*
 * Turns JSON texts into engine assets and registers them under their resource paths.
 * RegisterFolder collects the files and passes each text to RegisterText, which picks the reader
 * by the "$class" field. Readers therefore have to be registered before any data is loaded. A bad
 * file is logged and skipped, and the rest still load.
 */
#include "game/common/ClientData.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "platform/base/File.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace Game {

namespace {

// Built on first use, so a reader can be registered during static initialisation, whatever the
// order of the source files.
std::map<std::string, ClientData::Reader>& Readers() {
    static std::map<std::string, ClientData::Reader> readers;
    return readers;
}

void LogFailure(const std::string& fileName, const std::string& what, std::string* reason) {
    Framework::Log::ErrorCategory(ClientData::LogId, "{0}: {1}", fileName, what);
    if (reason != nullptr) *reason = what;
}

}  // namespace

// A second registration under the same class name replaces the first.
void ClientData::RegisterReader(const std::string& className, Reader reader) { Readers()[className] = std::move(reader); }

bool ClientData::RegisterText(const std::string& text, const std::string& path, const std::string& fileName,
                              std::string* reason) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        LogFailure(fileName, "not JSON", reason);
        return false;
    }
    if (!root.is_object() || !root.contains("$class") || !root["$class"].is_string()) {
        LogFailure(fileName, "field '$class': expected the name of an asset class", reason);
        return false;
    }
    const std::string className = root["$class"].get<std::string>();
    const auto found = Readers().find(className);
    if (found == Readers().end()) {
        LogFailure(fileName, "field '$class': no asset class '" + className + "'", reason);
        return false;
    }
    ClientJsonReader reader;
    Engine::Object* asset = found->second(root, reader);
    // Both are tested because a reader may return an object and still have recorded an error; such
    // an object is destroyed, not registered.
    if (reader.Failed() || asset == nullptr) {
        LogFailure(fileName, "asset '" + path + "' (" + className + "): " + reader.Error().value_or("not read"), reason);
        if (asset != nullptr) Engine::Object::Destroy(asset);
        return false;
    }
    asset->SetName(Base::Path::GetFileName(path));
    Engine::Resources::Register(path, asset);
    return true;
}

int ClientData::RegisterFolder(const std::string& folder, std::vector<Failure>* failures) {
    namespace fs = std::filesystem;
    // The error code overloads keep the walk from throwing. An error ends the walk, but files
    // found up to then are still registered.
    std::error_code error;
    std::vector<std::pair<std::string, fs::path>> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Separate from the walk's error, so one entry that cannot be examined is passed over
        // without ending the loop.
        std::error_code entryError;
        if (it->is_regular_file(entryError) && it->path().extension() == ".json")
            files.emplace_back(it->path().lexically_relative(folder).generic_string(), it->path());
    }
    if (error) Framework::Log::ErrorCategory(LogId, "{0}: cannot be read ({1})", folder, error.message());
    // Directory order is unspecified; sorting by relative path makes the order of registration and
    // of failures repeatable.
    std::sort(files.begin(), files.end());
    // Used in log names alone: for the folder "x/data", "units/Hero.json" is logged as
    // "data/units/Hero.json". A trailing slash gives an empty prefix.
    const std::string prefix = fs::path(folder).filename().generic_string();
    int registered = 0;
    for (const auto& [relative, file] : files) {
        const std::string fileName = prefix.empty() ? relative : prefix + "/" + relative;
        std::string reason;
        const std::optional<std::string> text = Base::File::ReadAllText(file.generic_string());
        if (!text) {
            LogFailure(fileName, "cannot be read", &reason);
        } else {
            // The extension was checked during the walk, so cutting five characters is enough:
            // "units/Hero.json" becomes "units/Hero", and the asset is named "Hero".
            const std::string path = relative.substr(0, relative.size() - std::string(".json").size());
            if (RegisterText(*text, path, fileName, &reason)) {
                ++registered;
                continue;
            }
        }
        if (failures != nullptr) failures->push_back({relative, reason});
    }
    return registered;
}

}  // namespace Game
