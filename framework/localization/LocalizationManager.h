#pragma once
// Turns a text key into the text shown to the player: the current language's table first,
// then the fallback (GD) table, with a project prefix tried before the bare key and named
// or numbered placeholders ("{name}", "{0}") filled in.
//
//   auto* l10n = LocalizationManager::Instance();
//   l10n->SetTable(Language::FRENCH, {{"Level", "Niveau {0}"}});
//   l10n->SetLanguage(Language::FRENCH);
//   l10n->GetIndexed("Level", "5");            // "Niveau 5"
//   l10n->Get("not a key");                     // "not a key": a missing key comes back as is
//
// The tables are set by code for now (one per language, replaced whole). Only non-empty
// texts count as found. Main thread only.

#include <optional>
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/HandlerList.h"
#include "core/Singleton.h"
#include "framework/localization/Language.h"
#include "framework/localization/SystemLanguage.h"
#include "platform/base/Format.h"

namespace Framework::Localization {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    using Table = std::unordered_map<std::string, std::string>;
    using Values = std::unordered_map<std::string, std::string>;

    static constexpr Language Language_Invalid = static_cast<Language>(-2);
    static constexpr Language Language_GD = static_cast<Language>(-1);
    // The most placeholders one call fills in: a value that holds its own placeholder would
    // otherwise be filled in without end.
    static constexpr int MaxReplacements = 1000;

    // Raised when the language changes, before the new table is used.
    static EventAccess<> onLanguageChanged() { return {LanguageChanged(), EventAccess<>::Adding::Combine}; }

    // Tried in front of every key when not empty.
    std::string projectPrefix;

    // Starts in ENGLISH.
    LocalizationManager();

    // The supported language of the device's language (DeviceLanguage): Chinese and
    // Chinese simplified give CHINESE, Chinese traditional CHINESE_TRADITIONAL, Portuguese
    // BRAZIL; a language without a table gives ENGLISH.
    static Language GetSystemLanguage();
    // The id of the language in the language table ("FR"; "GD" for Language_GD); none for a
    // value without a row.
    static std::optional<std::string> GetLanguageKey(Language lang);
    // The language whose id is exactly `id` (case-sensitive); Language_GD for an unknown id.
    static Language GetLanguageKey(std::string_view id);

    Language CurrentLanguage() const { return _currentLanguage; }
    Language currentLanguage() const { return _currentLanguage; }
    // Nothing for the current language; otherwise traces "Language set to <name>", raises
    // onLanguageChanged and makes the language's table current.
    void SetLanguage(Language lang);
    // The language of the id (GetLanguageKey): an unknown id sets Language_GD.
    void SetLanguage(std::string_view id) { SetLanguage(GetLanguageKey(id)); }

    // Replaces the table of a language (Language_GD: the fallback table).
    void SetTable(Language lang, Table entries);

    // The text of prefix + key, else of the key, in the current table and then the fallback
    // table; the key itself when neither has one.
    std::string Get(const std::string& refId) const;
    // Get(refId) with each placeholder "{name}" whose name is in the map replaced by its
    // value (a value is scanned again from its second character); unknown names are traced
    // and left in place.
    std::string Get(const std::string& refId, const Values& keyValues) const;
    // The placeholders "{0}", "{1}", ... filled with the values in order.
    std::string GetIndexed(const std::string& refId, const std::string& value0) const;
    std::string GetIndexed(const std::string& refId, const std::string& value0, const std::string& value1) const;
    std::string GetIndexed(const std::string& refId, const std::string& value0, const std::string& value1,
                           const std::string& value2) const;
    std::string GetIndexed(const std::string& refId, const std::vector<std::string>& values) const;
    // Values of other kinds (numbers) are turned into text with the current culture.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    std::string GetIndexed(const std::string& refId, const T& value0) const {
        return GetIndexed(refId, Base::FormatV("{0}", value0));
    }

    // Fills the placeholders of a text (the rule of Get with a map).
    static std::string ReplacePlaceholders(std::string text, const Values& keyValues);

private:
    static HandlerList<>& LanguageChanged();
    // The non-empty text of the key in the current table, then the fallback table.
    const std::string* TryGetEntry(const std::string& key) const;

    Language _currentLanguage = Language_GD;
    std::unordered_map<int, Table> _tables;
};

}  // namespace Framework::Localization
