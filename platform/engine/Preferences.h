#pragma once
// Key-value preferences kept across runs: texts and integers under text keys, in one file,
// "Preferences.json" in the persistent folder (Application::persistentDataPath).
//
// The file is read at the first call (and again when the persistent folder has changed
// since); a missing or unreadable file is an empty store (the unreadable one is logged).
// Changes stay in memory until Save, which writes the whole store to a new file beside the
// old one, flushes it to disk and renames it over the old name: a crash leaves the old
// store or the new one, never a mix. Save returns false (logged) when the file cannot be
// written. A key holds one value: setting a text replaces an integer and the other way
// round; a getter of the other kind gives its default. Safe to call from any thread.

#include <string>

namespace Engine {

class Preferences {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, std::string value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static bool Save();
    // The file the store lives in.
    static std::string FilePath();
};

}  // namespace Engine
