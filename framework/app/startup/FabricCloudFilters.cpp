/*
 * Moves a list of filter texts between a JSON file and the static member filters. Fetch and Save
 * each start a routine on the launcher given to them. The two share fetchSuccess: a fetch sets it
 * and a save requires it, so a fetch must come first.
 */
#include "framework/app/startup/FabricCloudFilters.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/IOException.h"
#include "core/Log.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"

namespace Framework {

namespace {

// The filters of the file's text: none for "null"; a text that is no array of strings is a
// format error.
std::optional<std::vector<std::string>> ParseFilters(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value; that is neither null
    // nor an array, so it ends in the format error below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_null() && !root.is_discarded()) return std::nullopt;
    if (!root.is_array()) throw Base::FormatException("The filters are no JSON array");
    std::vector<std::string> list;
    for (const nlohmann::json& item : root) {
        if (!item.is_string()) throw Base::FormatException("A filter is no text");
        list.push_back(item.get<std::string>());
    }
    return list;
}

Engine::Routine FetchRoutine(Action onFetchEnd) {
    // Cleared first, so that an earlier success cannot permit a save if this read fails.
    FabricCloudFilters::fetchSuccess = false;
    const std::string path = FabricCloudFilters::GetLocalSavePath();
    bool read = true;
    if (!Base::File::Exists(path)) {
        // A missing file counts as a successful read, which lets the first save create it.
        FabricCloudFilters::filters = std::vector<std::string>();
    } else {
        try {
            const std::optional<std::string> text = Base::File::ReadAllText(path);
            if (!text) throw IOException("The file cannot be read");
            // ParseFilters throws before the assignment happens, so a bad file leaves the previous
            // list in place.
            FabricCloudFilters::filters = ParseFilters(*text);
        } catch (const Base::Exception& e) {
            Log::ExceptionCategory(FabricCloudFilters::LogId, e, "Could not read from {0}", path);
            read = false;
        }
    }
    FabricCloudFilters::fetchSuccess = read;
    // Runs after a failed read too; a handler that cares must look at fetchSuccess.
    if (onFetchEnd) onFetchEnd();
    co_return;
}

Engine::Routine SaveRoutine(Action onSaveEnd) {
    if (!FabricCloudFilters::fetchSuccess) {
        Log::ErrorCategory(FabricCloudFilters::LogId, "Cannot post while fetch have not succeeded");
        co_return;
    }
    const std::string path = FabricCloudFilters::GetLocalSavePath();
    // No list is written as "[]", so the next fetch reads it back as an empty list rather than
    // none.
    const nlohmann::json list = FabricCloudFilters::filters ? nlohmann::json(*FabricCloudFilters::filters) : nlohmann::json::array();
    const std::string temporary = path + ".tmp";
    // The text goes to a temporary file first, so a failed write does not touch the existing one.
    // On either failure onSaveEnd is not called.
    if (!Base::File::WriteAllText(temporary, list.dump()) || !Base::File::Move(temporary, path)) {
        Log::ErrorCategory(FabricCloudFilters::LogId, "Could not write {0}", path);
        co_return;
    }
    Engine::Debug::Log("Saved at " + path);
    if (onSaveEnd) onSaveEnd();
}

}  // namespace

std::string FabricCloudFilters::GetLocalSavePath() {
    return Base::Path::Combine(Engine::Application::persistentDataPath(), "fabric_cloud_filters.json");
}

void FabricCloudFilters::Fetch(Engine::Behaviour& launcher, Action onFetchEnd) {
    launcher.StartCoroutine(FetchRoutine(std::move(onFetchEnd)));
}

void FabricCloudFilters::Save(Engine::Behaviour& launcher, Action onSaveEnd) {
    launcher.StartCoroutine(SaveRoutine(std::move(onSaveEnd)));
}

}  // namespace Framework
