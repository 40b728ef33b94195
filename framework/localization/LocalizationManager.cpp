#include "framework/localization/LocalizationManager.h"

#include <array>
#include <utility>

#include "core/Log.h"

namespace Framework::Localization {

namespace {

// The ids of the language table, in its order.
constexpr std::array<std::pair<std::string_view, Language>, 18> kLanguageIds = {{
    {"GD", LocalizationManager::Language_GD},
    {"EN", Language::ENGLISH},
    {"FR", Language::FRENCH},
    {"DE", Language::GERMAN},
    {"ES", Language::ESPAGNOL},
    {"IT", Language::ITALIAN},
    {"BR", Language::BRAZIL},
    {"RU", Language::RUSSIAN},
    {"CN", Language::CHINESE},
    {"KR", Language::KOREAN},
    {"JP", Language::JAPANESE},
    {"IN", Language::INDONESIAN},
    {"TH", Language::THAI},
    {"VI", Language::VIETNAMESE},
    {"TW", Language::CHINESE_TRADITIONAL},
    {"AR", Language::ARAB},
    {"NL", Language::NETHERLANDS},
    {"TR", Language::TURK},
}};

}  // namespace

Language LocalizationManager::GetSystemLanguage() {
    switch (DeviceLanguage::systemLanguage) {
        case SystemLanguage::French: return Language::FRENCH;
        case SystemLanguage::German: return Language::GERMAN;
        case SystemLanguage::Spanish: return Language::ESPAGNOL;
        case SystemLanguage::Italian: return Language::ITALIAN;
        case SystemLanguage::Portuguese: return Language::BRAZIL;
        case SystemLanguage::Russian: return Language::RUSSIAN;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return Language::CHINESE;
        case SystemLanguage::ChineseTraditional: return Language::CHINESE_TRADITIONAL;
        case SystemLanguage::Korean: return Language::KOREAN;
        case SystemLanguage::Japanese: return Language::JAPANESE;
        case SystemLanguage::Indonesian: return Language::INDONESIAN;
        case SystemLanguage::Thai: return Language::THAI;
        case SystemLanguage::Vietnamese: return Language::VIETNAMESE;
        case SystemLanguage::Arabic: return Language::ARAB;
        case SystemLanguage::Dutch: return Language::NETHERLANDS;
        case SystemLanguage::Turkish: return Language::TURK;
        default: return Language::ENGLISH;
    }
}

std::optional<std::string> LocalizationManager::GetLanguageKey(Language lang) {
    for (const auto& [id, language] : kLanguageIds)
        if (language == lang) return std::string(id);
    return std::nullopt;
}

Language LocalizationManager::GetLanguageKey(std::string_view id) {
    for (const auto& [key, language] : kLanguageIds)
        if (key == id) return language;
    return Language_GD;
}

LocalizationManager::LocalizationManager() { SetLanguage(Language::ENGLISH); }

HandlerList<>& LocalizationManager::LanguageChanged() {
    static HandlerList<> list;
    return list;
}

void LocalizationManager::SetLanguage(Language lang) {
    if (lang == _currentLanguage) return;
    Log::TraceCategory("LocalizationManager", "Language set to " + LanguageName(lang));
    _currentLanguage = lang;
    LanguageChanged().Raise();
}

void LocalizationManager::SetTable(Language lang, Table entries) {
    _tables[static_cast<int>(lang)] = std::move(entries);
}

const std::string* LocalizationManager::TryGetEntry(const std::string& key) const {
    for (const Language lang : {_currentLanguage, Language_GD}) {
        const auto table = _tables.find(static_cast<int>(lang));
        if (table == _tables.end()) continue;
        const auto entry = table->second.find(key);
        if (entry != table->second.end() && !entry->second.empty()) return &entry->second;
    }
    return nullptr;
}

std::string LocalizationManager::Get(const std::string& refId) const {
    if (!projectPrefix.empty())
        if (const std::string* text = TryGetEntry(projectPrefix + refId)) return *text;
    if (const std::string* text = TryGetEntry(refId)) return *text;
    return refId;
}

std::string LocalizationManager::Get(const std::string& refId, const Values& keyValues) const {
    return ReplacePlaceholders(Get(refId), keyValues);
}

std::string LocalizationManager::ReplacePlaceholders(std::string text, const Values& keyValues) {
    std::size_t p = 0;
    for (int replaced = 0; replaced < MaxReplacements && p < text.size();) {
        const std::size_t open = text.find('{', p);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            p = open + 1;
            continue;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto value = keyValues.find(name);
        if (value != keyValues.end()) {
            text.replace(open, close - open + 1, value->second);
            ++replaced;
            p = open + 1;
        } else {
            Log::TraceCategory("Localization", "No replacement string found for: {0}", name);
            p = open + 2;
        }
    }
    return text;
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::string& value0) const {
    return Get(refId, Values{{"0", value0}});
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::string& value0,
                                            const std::string& value1) const {
    return Get(refId, Values{{"0", value0}, {"1", value1}});
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::string& value0,
                                            const std::string& value1, const std::string& value2) const {
    return Get(refId, Values{{"0", value0}, {"1", value1}, {"2", value2}});
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::vector<std::string>& values) const {
    Values map;
    for (std::size_t i = 0; i < values.size(); ++i) map.emplace(std::to_string(i), values[i]);
    return Get(refId, map);
}

}  // namespace Framework::Localization
