#include "framework/app/startup/ConfigurationFile.h"

#include <exception>

#include <nlohmann/json.hpp>

namespace Framework {

namespace {

using nlohmann::json;

std::optional<std::vector<std::string>> TextList(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return it->get<std::vector<std::string>>();
}

std::optional<std::string> Text(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::optional<SystemConfiguration> ConfigurationFile::Parse(std::string_view text, std::string* error) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw std::invalid_argument("the configuration is not a JSON object");
        SystemConfiguration config;
        config.CompilerExcludedNamespaces = TextList(root, "CompilerExcludedNamespaces");
        config.CompilerExcludedAssemblies = TextList(root, "CompilerExcludedAssemblies");
        config.UIPrefabDirectory = Text(root, "UIPrefabDirectory");
        config.UIDefaultFont = Text(root, "UIDefaultFont");
        if (const auto it = root.find("QrdBindings"); it != root.end() && !it->is_null()) {
            config.QrdBindings.emplace();
            for (const json& entry : it->get_ref<const json::array_t&>()) {
                SystemConfiguration::QrdBinding binding;
                if (const auto c = entry.find("StorageClass"); c != entry.end() && !c->is_null())
                    binding.StorageClass = c->get<std::string>();
                if (auto files = TextList(entry, "Files")) binding.Files = std::move(*files);
                config.QrdBindings->push_back(std::move(binding));
            }
        }
        return config;
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Framework
