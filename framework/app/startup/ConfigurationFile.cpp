/*
 * Reads a configuration text into a SystemConfiguration. Read parses the JSON, wraps its root in a
 * ConfigurationFileObject and lets ReadConfigurationRecord fetch the known keys through it; a
 * value of the wrong kind throws a ConfigurationFileKeyFault from any depth, which Read turns into
 * an Error. Parse does the same reading but returns just the record, or one line of error text.
 */
#include "framework/app/startup/ConfigurationFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Framework {

namespace {

using nlohmann::json;

// A key of the wrong kind: thrown inside the reader, turned into the file's error.
struct ConfigurationFileKeyFault {
    // The full path, as built by PathOf. The type is no std::exception, so the catch in Read has
    // to name it.
    std::string key;
    std::string reason;
};

// The keys of secrets, never taken from the file.
constexpr std::array<const char*, 7> configurationFileSecretKeys = {
    "adjustSecretId",    "adjustSecretInfo1", "adjustSecretInfo2",        "adjustSecretInfo3",
    "adjustSecretInfo4", "hockeyAppSecret",   "SavePassPhraseComplements"};

// Reads the members of one object; each value is found by key and checked for its kind,
// its path built from the object's own.
class ConfigurationFileObject {
public:
    ConfigurationFileObject(const json& object, std::string path) : _object(object), _path(std::move(path)) {}

    // Null counts as absent here, so the readers below treat {"onlineId": null} like {}.
    const json* Find(const char* key) const {
        const auto it = _object.find(key);
        return it == _object.end() || it->is_null() ? nullptr : &*it;
    }
    // The root's path is empty, so its keys stand alone: "QrdBindings" at the root,
    // "QrdBindings[1]" for the second entry, then "QrdBindings[1].Files" inside it.
    std::string PathOf(const char* key) const { return _path.empty() ? key : _path + "." + key; }

    // The field is written only when a text is there, so an absent key keeps the default the
    // record was built with.
    void Text(const char* key, std::string& field) const {
        if (auto value = OptionalText(key)) field = std::move(*value);
    }
    std::optional<std::string> OptionalText(const char* key) const {
        const json* value = Find(key);
        if (value == nullptr) return std::nullopt;
        if (!value->is_string()) throw ConfigurationFileKeyFault{PathOf(key), "expected a text"};
        return value->get<std::string>();
    }
    std::optional<std::vector<std::string>> Texts(const char* key) const {
        const json* value = Find(key);
        if (value == nullptr) return std::nullopt;
        const std::string path = PathOf(key);
        if (!value->is_array()) throw ConfigurationFileKeyFault{path, "expected a list of texts"};
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < value->size(); ++i) {
            // A null element is a fault, unlike a null under a key: ["a", null] at
            // "MinorReporterErrors" fails with the path "MinorReporterErrors[1]".
            if (!(*value)[i].is_string())
                throw ConfigurationFileKeyFault{path + "[" + std::to_string(i) + "]", "expected a text"};
            texts.push_back((*value)[i].get<std::string>());
        }
        return texts;
    }
    void Number(const char* key, float& field) const {
        const json* value = Find(key);
        if (value == nullptr) return;
        // Integers pass as well as fractions: 1080 becomes 1080.0f, but "1080" in quotes is a
        // fault.
        if (!value->is_number()) throw ConfigurationFileKeyFault{PathOf(key), "expected a number"};
        field = value->get<float>();
    }
    void Boolean(const char* key, bool& field) const {
        const json* value = Find(key);
        if (value == nullptr) return;
        // 0 and 1 are numbers in JSON and are refused.
        if (!value->is_boolean()) throw ConfigurationFileKeyFault{PathOf(key), "expected true or false"};
        field = value->get<bool>();
    }
    // The object at `key`; none when absent.
    std::optional<ConfigurationFileObject> Object(const char* key) const {
        const json* value = Find(key);
        if (value == nullptr) return std::nullopt;
        if (!value->is_object()) throw ConfigurationFileKeyFault{PathOf(key), "expected an object"};
        return ConfigurationFileObject(*value, PathOf(key));
    }
    // Each object of the list at `key`, in order; none when absent.
    template <class Entry, class Fill>
    std::optional<std::vector<Entry>> List(const char* key, Fill fill) const {
        const json* value = Find(key);
        if (value == nullptr) return std::nullopt;
        const std::string path = PathOf(key);
        if (!value->is_array()) throw ConfigurationFileKeyFault{path, "expected a list of objects"};
        // An empty JSON list ends as an empty vector, which differs from the none of an absent
        // key.
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::string entryPath = path + "[" + std::to_string(i) + "]";
            if (!(*value)[i].is_object()) throw ConfigurationFileKeyFault{entryPath, "expected an object"};
            // Made anew for each element, so that keys missing in one entry keep the defaults and
            // take nothing from the entry before.
            Entry entry;
            fill(ConfigurationFileObject((*value)[i], entryPath), entry);
            entries.push_back(std::move(entry));
        }
        return entries;
    }

private:
    // A reference, so the JSON tree has to outlive the reader. Read keeps its root in a local for
    // the whole reading, and the values are copied into the record.
    const json& _object;
    std::string _path;
};

SystemConfiguration ReadConfigurationRecord(const ConfigurationFileObject& root) {
    SystemConfiguration config;
    const std::pair<const char*, std::string*> texts[] = {
         {"onlineId", &config.onlineId}, {"gcmProjectNumber", &config.gcmProjectNumber},
          {"amplitudeId", &config.amplitudeId}, {"adjustId", &config.adjustId},
          {"adjustRevenueEventId", &config.adjustRevenueEventId}, {"adjustUniversalLink", &config.adjustUniversalLink},
          {"pushWooshId", &config.pushWooshId}, {"oneSignalId", &config.oneSignalId},
          {"facebookAppId", &config.facebookAppId}, {"hockeyAppId", &config.hockeyAppId},
          {"bugsnagId", &config.bugsnagId}, {"ironSourceId", &config.ironSourceId},
          {"adinCubeId", &config.adinCubeId}, {"engineAdsId", &config.engineAdsId},
          {"tenjin_API_KEY", &config.tenjin_API_KEY}, {"AssetServerUrl", &config.AssetServerUrl}};
    for (const auto& [key, field] : texts) root.Text(key, *field);
    if (const auto size = root.Object("UIProjectScreenSize")) {
        size->Number("x", config.UIProjectScreenSize.x);
        size->Number("y", config.UIProjectScreenSize.y);
    }
    config.UIPrefabDirectory = root.OptionalText("UIPrefabDirectory");
    // Read second, so this key wins: with "UIPrefabDirectory": "a" and "UITemplateDirectory": "b"
    // the field is "b"; without the second key, "a" stays.
    if (auto directory = root.OptionalText("UITemplateDirectory")) config.UIPrefabDirectory = std::move(directory);
    config.UIDefaultFont = root.OptionalText("UIDefaultFont");
    config.CompilerExcludedNamespaces = root.Texts("CompilerExcludedNamespaces");
    config.CompilerExcludedAssemblies = root.Texts("CompilerExcludedAssemblies");
    config.MinorReporterErrors = root.Texts("MinorReporterErrors");
    config.QrdBindings = root.List<SystemConfiguration::QrdBinding>(
        "QrdBindings", [](const ConfigurationFileObject& entry, SystemConfiguration::QrdBinding& binding) {
            entry.Text("StorageClass", binding.StorageClass);
            if (auto files = entry.Texts("Files")) binding.Files = std::move(*files);
        });
    config.LogConfig = root.List<LogParameters>("LogConfig", [](const ConfigurationFileObject& entry, LogParameters& category) {
        entry.Text("Id", category.Id);
        entry.Text("Name", category.Name);
        entry.Text("Color", category.Color);
        entry.Boolean("Enabled", category.Enabled);
    });
    return config;
}

}  // namespace

std::variant<ConfigurationFile::Parsed, ConfigurationFile::Error> ConfigurationFile::Read(std::string_view text) {
    // The last argument makes parse return a discarded value for broken text instead of throwing;
    // that is tested first, to tell broken text from valid JSON such as [1].
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return Error{"", "the text is not JSON"};
    if (!root.is_object()) return Error{"", "the text is not a JSON object"};
    try {
        Parsed parsed{ReadConfigurationRecord(ConfigurationFileObject(root, "")), {}};
        // Reached only when the whole record was read, so an Error lists no secrets. Presence
        // alone counts: a secret key with the value null is named too.
        for (const char* key : configurationFileSecretKeys)
            if (root.contains(key)) parsed.IgnoredSecrets.emplace_back(key);
        return parsed;
    } catch (const ConfigurationFileKeyFault& fault) {
        return Error{fault.key, fault.reason};
    }
}

std::optional<SystemConfiguration> ConfigurationFile::Parse(std::string_view text, std::string* error) {
    auto read = Read(text);
    if (auto* parsed = std::get_if<Parsed>(&read)) return std::move(parsed->Config);
    const Error& fault = std::get<Error>(read);
    // A fault of the text has no key and gives the reason alone; {"UIProjectScreenSize": {"x":
    // "a"}} gives "UIProjectScreenSize.x: expected a number". On success `error` is left
    // untouched.
    if (error != nullptr) *error = fault.Key.empty() ? fault.Reason : fault.Key + ": " + fault.Reason;
    return std::nullopt;
}

}  // namespace Framework
