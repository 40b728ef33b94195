#pragma once
// The text tables of the languages, read from the language files the configuration lists
// under the binding "Framework.Localization.LocalizationProviderGameManager" and kept for the
// rest of the run, one table per language.
//
// Each configured path is read once per language with "Localization/" turned into
// "Localization/<id>/" and ".qrd" into ".protoqrd" ("Data/Localization/Texts.qrd" is read for
// TURK as "Data/Localization/TR/Texts.protoqrd"). A file holds a list of
// LocalizedStringDataOptimized records in the game-data type model; the first record's texts
// go into the table, a later file overriding an earlier one key by key. Files come as raw
// bytes from the asset manager (a missing file gives nothing); a file that does not decode
// is logged under "LocalizationProvider" with its path and gives nothing, the other files
// still filling the table.
//
// A data manager of LocalizedStringDataOptimized records whose attribute names no file: the
// game-data layer never loads it. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/data/GameDataManager.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/ILocalizationProvider.h"
#include "framework/localization/LocalizedStringDataOptimized.h"

namespace Framework::Localization {

class LocalizationProviderOptimized : public Data::GameDataManager<LocalizedStringDataOptimized>,
                                      public ILocalizationProvider {
public:
    // The configuration binding whose files are the language files.
    static constexpr const char* BindingClass = "Framework.Localization.LocalizationProviderGameManager";
    // The fallback language Init sets (the GD language).
    static inline Language defaultFallbackLanguage = static_cast<Language>(-1);

    // The provider of the program, made and initialised on first use.
    static LocalizationProviderOptimized* Instance();

    // Empty: no files, no tables, ENGLISH current, no fallback (-2) until Init.
    LocalizationProviderOptimized();

    // Takes the file list of the configuration's last matching binding, then sets the
    // fallback language to defaultFallbackLanguage.
    void Init();

    Language FallbackLanguage() const { return _fallbackLanguage; }
    // Loads the language's table as the fallback table; the current language stays.
    void SetFallbackLanguage(Language lang);
    Language CurrentLanguage() const { return _currentLanguage; }
    const std::vector<std::string>& LocalizationFilesPaths() const { return _localizationFilesPaths; }

    // A configured path as it is read for a language id.
    static std::string RewritePath(std::string path, const std::string& languageId);

    std::optional<std::vector<std::string>> GetDataFiles(const std::string& assetsRoot) override;
    void LoadLanguageData(Language lang) override;
    bool TryGetEntry(std::string_view refId, std::string_view& result, Language& selectedLanguage) override;
    const LocalizationTable& GetAllEntryForLang(Language lang) override;

    // Replaces the cached table of a language as if its files had given it (for tables set
    // by code).
    void SetTable(Language lang, LocalizationTable entries);

    static void Reflect(TypeBuilder<LocalizationProviderOptimized>& t);

private:
    // The language's cached table, read from its files on first use; nullptr for a language
    // without a row in the language table.
    LocalizationTable* LoadTable(Language lang);
    // The first record of a language file, or none.
    std::shared_ptr<LocalizedStringDataOptimized> LoadFile(const std::string& path) const;

    std::unordered_map<int, LocalizationTable> _langData;
    Language _currentLanguage = Language::ENGLISH;
    LocalizationTable* _currentStringDict = nullptr;
    Language _fallbackLanguage = static_cast<Language>(-2);
    LocalizationTable* _fallbackStringDict = nullptr;
    Data::ProtobufSerializer _serializer;
    std::vector<std::string> _localizationFilesPaths;
};

}  // namespace Framework::Localization

CELLBLOCK_EXTERN_TYPE(::Framework::Localization::LocalizationProviderOptimized)
