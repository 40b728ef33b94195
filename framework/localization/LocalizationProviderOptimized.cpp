/*
 * Loads one table per language from the configured files, keeps it in _langData and answers
 * lookups from the current table and then the fallback one. _currentStringDict and
 * _fallbackStringDict point into _langData, so its entries must keep their addresses and must not
 * be erased while in use. Init has to set the file paths before the first table is loaded, because
 * a loaded table is kept and its files are not read again.
 */
#include "framework/localization/LocalizationProviderOptimized.h"

#include <exception>

#include "core/Log.h"
#include "framework/app/SystemCore.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/ProcessorHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationModule.h"

namespace Framework::Localization {

namespace {

// Evaluated as the argument of the base constructor, which puts the registration ahead of any base
// class code.
const TypeInfo* ProviderType() {
    RegisterLocalizationModule();
    return TypeOf<LocalizationProviderOptimized>();
}

void ReplaceAllIn(std::string& text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text: "Localization/FR/" contains "Localization/" again, and
    // searching from `at` would never end. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

LocalizationProviderOptimized* LocalizationProviderOptimized::Instance() {
    static LocalizationProviderOptimized* const instance = [] {
        auto* made = new LocalizationProviderOptimized();  // lives to the end of the run
        // Runs while the static is still being initialised, so Init must not reach Instance()
        // again; of LocalizationManager it uses only static functions.
        made->Init();
        return made;
    }();
    return instance;
}

LocalizationProviderOptimized::LocalizationProviderOptimized() : GameDataManager(ProviderType()) {}

void LocalizationProviderOptimized::Init() {
    if (const auto& bindings = SystemCore::config().QrdBindings)
        for (const SystemConfiguration::QrdBinding& binding : *bindings)
            if (binding.StorageClass == BindingClass) _localizationFilesPaths = binding.Files;
    SetFallbackLanguage(defaultFallbackLanguage);
}

void LocalizationProviderOptimized::SetFallbackLanguage(Language lang) {
    // LoadLanguageData changes the current language, so it is remembered here and loaded again
    // once the fallback pointer has been taken.
    const Language current = _currentLanguage;
    _fallbackLanguage = lang;
    LoadLanguageData(lang);
    _fallbackStringDict = _currentStringDict;
    LoadLanguageData(current);
}

// "Data/Localization/Texts.qrd" with "FR" gives "Data/Localization/FR/Texts.protoqrd". A path
// already ending in ".protoqrd" keeps its ending, since it does not contain ".qrd".
std::string LocalizationProviderOptimized::RewritePath(std::string path, const std::string& languageId) {
    ReplaceAllIn(path, "Localization/", "Localization/" + languageId + "/");
    ReplaceAllIn(path, ".qrd", ".protoqrd");
    return path;
}

std::optional<std::vector<std::string>> LocalizationProviderOptimized::GetDataFiles(const std::string&) {
    return std::nullopt;
}

void LocalizationProviderOptimized::LoadLanguageData(Language lang) {
    _currentLanguage = lang;
    // A value without a language row, such as Language_Invalid, leaves the previous table in use.
    if (LocalizationTable* table = LoadTable(lang)) _currentStringDict = table;
}

LocalizationTable* LocalizationProviderOptimized::LoadTable(Language lang) {
    const std::optional<std::string> id = LocalizationManager::GetLanguageKey(lang);
    if (!id) return nullptr;
    if (const auto cached = _langData.find(static_cast<int>(lang)); cached != _langData.end()) return &cached->second;
    LocalizationTable table;
    for (const std::string& configured : _localizationFilesPaths) {
        const std::shared_ptr<LocalizedStringDataOptimized> record = LoadFile(RewritePath(configured, *id));
        if (!record || !record->Values) continue;
        // A later file overrides the same key of an earlier one, even with an absent text. That is
        // stored as empty, which sends the lookup to the fallback table.
        for (const auto& [key, text] : *record->Values) table.insert_or_assign(key, text.value_or(std::string()));
    }
    // Stored even when no file gave an entry, so later calls do not try the files again; SetTable
    // can still replace it.
    return &_langData.insert_or_assign(static_cast<int>(lang), std::move(table)).first->second;
}

std::shared_ptr<LocalizedStringDataOptimized> LocalizationProviderOptimized::LoadFile(const std::string& path) const {
    if (!path.ends_with(".protoqrd")) return nullptr;
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (assets == nullptr) return nullptr;
    const Any source = assets->TryGetAsset(path, false);
    // A missing asset is passed over silently, whereas one that cannot be read is logged below.
    if (!source.HasValue()) return nullptr;
    std::string error;
    std::shared_ptr<std::vector<std::shared_ptr<LocalizedStringDataOptimized>>> records;
    try {
        // Failure comes as a null list with `error` filled in or as an exception; both end in the
        // same log entry.
        records = _serializer.ReadList<LocalizedStringDataOptimized>(AssetManagement::ProcessorHelper::GetBytes(source), &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!records) {
        Log::ErrorCategory("LocalizationProvider", "The language file {0} could not be read: {1}", path, error);
        return nullptr;
    }
    // Only the first record of a file is used.
    return records->empty() ? nullptr : records->front();
}

bool LocalizationProviderOptimized::TryGetEntry(std::string_view refId, std::string_view& result,
                                                Language& selectedLanguage) {
    result = {};
    // Reports the current language even when the text then comes from the fallback table.
    selectedLanguage = _currentLanguage;
    if (refId.empty()) return false;
    if (_currentStringDict == nullptr) {
        Log::ErrorCategory("LocalizationProvider", "No lang selected");
        return false;
    }
    for (const LocalizationTable* table : {_currentStringDict, _fallbackStringDict}) {
        if (table == nullptr) continue;
        const auto entry = table->find(refId);
        // An empty text counts as missing, so the fallback gets its turn.
        if (entry != table->end() && !entry->second.empty()) {
            result = entry->second;
            return true;
        }
    }
    return false;
}

const LocalizationTable& LocalizationProviderOptimized::GetAllEntryForLang(Language lang) {
    // Static, so the reference returned for a language without a row stays valid.
    static const LocalizationTable none;
    const LocalizationTable* table = LoadTable(lang);
    return table ? *table : none;
}

void LocalizationProviderOptimized::SetTable(Language lang, LocalizationTable entries) {
    if (!LocalizationManager::GetLanguageKey(lang)) return;
    LocalizationTable& held = _langData[static_cast<int>(lang)];
    // Replaces the contents in place, which ends the validity of views handed out from the old
    // table.
    held = std::move(entries);
    // The entry may have just been created, so the pointers are set again; both apply when the
    // current language is also the fallback.
    if (lang == _currentLanguage) _currentStringDict = &held;
    if (lang == _fallbackLanguage) _fallbackStringDict = &held;
}

void LocalizationProviderOptimized::Reflect(TypeBuilder<LocalizationProviderOptimized>& t) {
    t.Name("Framework.Localization", "LocalizationProviderOptimized")
        .Base<Data::GameDataManager<LocalizedStringDataOptimized>>()
        .TypeAttribute(Any(std::make_shared<Data::GameDataManagerAttribute>()));
}

}  // namespace Framework::Localization

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Localization::LocalizationProviderOptimized)
