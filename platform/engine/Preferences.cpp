/*
 * Keeps one process-wide map of text and integer values behind a mutex and mirrors it to a JSON
 * file. Each getter and setter takes the lock and then goes through Values, which loads the file
 * on first use and again when the persistent path differs from the one last loaded. A reload
 * replaces the map, so changes not yet saved for the former folder go with it. Save turns the map
 * into JSON, writes a temporary file, moves it over the real one and syncs the folder.
 */
#include "platform/engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Engine {

namespace {

using Value = std::variant<int, std::string>;

struct Store {
    std::mutex lock;
    // The path the values belong to; Save writes here.
    std::string loadedFrom;
    // Set even when the file was missing or unreadable, so a failed read is not repeated on every
    // call.
    bool loaded = false;
    std::map<std::string, Value> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The file holds {"ints": {key: number}, "strings": {key: text}}.
void Load(Store& store, const std::string& path) {
    // The store is emptied and marked loaded before reading, so the early return below leaves a
    // valid empty store.
    store.values.clear();
    store.loadedFrom = path;
    store.loaded = true;
    const std::optional<std::string> text = Base::File::ReadAllText(path);
    if (!text) return;
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        // `at` throws when a section is absent, so a file without "ints" or "strings" counts as
        // unreadable. A key found in both sections ends up with its text, which is read second.
        for (const auto& [key, value] : json.at("ints").items()) store.values[key] = value.get<int>();
        for (const auto& [key, value] : json.at("strings").items()) store.values[key] = value.get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        // The error can come after some entries were stored; clearing avoids a half-read store.
        store.values.clear();
        Debug::LogError("Preferences: cannot read '" + path + "': " + e.what());
    }
}

// The store of the present persistent folder, read when needed; the caller holds the lock.
std::map<std::string, Value>& Values(Store& store) {
    const std::string path = Preferences::FilePath();
    if (!store.loaded || store.loadedFrom != path) Load(store, path);
    return store.values;
}

bool WriteDurably(const std::string& path, const std::string& text) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the rest is sent again from `written`. A result
    // of zero or less ends the loop, and the length check below reports the failure.
    while (written < text.size()) {
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
    }
    const bool ok = written == text.size() && ::fsync(file) == 0;
    // close comes first in the condition so that the descriptor is released after a failed write
    // too.
    return ::close(file) == 0 && ok;
}

// Flushes the directory entry, so that the rename itself outlasts a crash. Failures are ignored:
// the new file is already in place.
void SyncFolder(const std::string& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

std::string Preferences::FilePath() { return Base::Path::Combine(Application::persistentDataPath(), "Preferences.json"); }

bool Preferences::HasKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    return Values(store).contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    const auto& values = Values(store);
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : defaultValue;
}

void Preferences::SetString(const std::string& key, std::string value) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    Values(store)[key] = std::move(value);
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    const auto& values = Values(store);
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const auto* number = std::get_if<int>(&found->second);
    return number != nullptr ? *number : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    Values(store)[key] = value;
}

void Preferences::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    Values(store).erase(key);
}

bool Preferences::Save() {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    // Both sections are written even when empty, because Load needs both.
    nlohmann::json json = {{"ints", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : Values(store)) {
        if (const auto* number = std::get_if<int>(&value))
            json["ints"][key] = *number;
        else
            json["strings"][key] = std::get<std::string>(value);
    }
    // Read only after the Values call above, which may load the store and set this path.
    const std::string& path = store.loadedFrom;
    const std::string folder = Base::Path::GetDirectoryName(path);
    Base::Directory::Create(folder);
    const std::string temporary = path + ".tmp";
    // The file is UTF-8: bytes of a text that are no valid UTF-8 are stored as U+FFFD.
    const std::string text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    // The move runs only after a complete, flushed write, so a failed write leaves the old file in
    // place. The values stay in memory, and a later Save can try again.
    if (!WriteDurably(temporary, text) || !Base::File::Move(temporary, path)) {
        Base::File::Delete(temporary);
        Debug::LogError("Preferences: cannot write '" + path + "'");
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace Engine
