#pragma once
// What the localization manager asks of the owner of the text tables: one table of key to
// text per language, searched in the current language and then in the fallback language.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/util/Dictionary.h"
#include "framework/localization/Language.h"

namespace Framework::Localization {

// A language's texts by key; looked up by std::string_view without a copy.
using LocalizationTable = std::unordered_map<std::string, std::string, Internal::DictionaryHash<std::string>,
                                             Internal::DictionaryEq<std::string>>;

class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    // The data files the provider offers to the game-data layer (none for a provider that
    // loads its own files).
    virtual std::optional<std::vector<std::string>> GetDataFiles(const std::string& assetsRoot) = 0;
    // Makes the language's table current, loading it on first use.
    virtual void LoadLanguageData(Language lang) = 0;
    // The non-empty text of the key in the current table, else in the fallback table;
    // `selectedLanguage` is the current language either way. The text stays valid until the
    // tables change (a load or a table set by code).
    virtual bool TryGetEntry(std::string_view refId, std::string_view& result, Language& selectedLanguage) = 0;
    // The whole table of the language, loaded on first use; the current language and table
    // stay as they were.
    virtual const LocalizationTable& GetAllEntryForLang(Language lang) = 0;
};

}  // namespace Framework::Localization
