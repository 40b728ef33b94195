/*
 * Looks up texts in layers: GetView asks the provider for the prefixed key and then the bare one,
 * GetInto and GetIndexedInto copy that text into the caller's string and run ScanPlaceholders over
 * it, and the copying forms wrap these. The fill-in forms differ only in the function that turns a
 * placeholder name into a value. The manager keeps the current language but no table, so
 * SetLanguage has to pass each change on to the provider. The static language rows also serve the
 * provider, which uses their ids as folder names.
 */
#include "framework/localization/LocalizationManager.h"

#include "core/Log.h"
#include "framework/app/LocalNotificationManager.h"
#include "framework/localization/LocalizationProviderOptimized.h"
#include "platform/base/Exception.h"

namespace Framework::Localization {

namespace {

// The scan of the placeholders of `text`, in place; `find` answers the value of a name or
// nullptr.
template <class Find>
void ScanPlaceholders(std::string& text, Find&& find) {
    // With "Hi {a}" and a = "x{b}" the text becomes "Hi x{b}" and the scan resumes at 4, so "{b}"
    // is looked up as well.
    std::size_t p = 0;
    int replaced = 0;
    while (p < text.size()) {
        const std::size_t open = text.find('{', p);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            p = open + 1;
            continue;
        }
        // This is a view into `text` itself, so `find` must be done with it before the
        // replacement, which may move or overwrite the characters.
        const std::string_view name = std::string_view(text).substr(open + 1, close - open - 1);
        if (const std::string_view* value = find(name)) {
            // Tested only when one more known name turns up: a text that needs exactly
            // MaxReplacements replacements ends without the warning.
            if (replaced == LocalizationManager::MaxReplacements) {
                Log::WarningCategory("Localization", "Stopped after {0} replacements in one text",
                                     LocalizationManager::MaxReplacements);
                break;
            }
            // The value must not be a view into `text`, and what `value` points to must last until
            // here, after `find` has returned.
            text.replace(open, close - open + 1, *value);
            ++replaced;
            p = open + 1;
        } else {
            Log::TraceCategory("Localization", "No replacement string found for: {0}", name);
            // In "{{0}}" the first "{" gives the unknown name "{0" and the scan goes on at 2, past
            // the second "{", so the text stays as it is.
            p = open + 2;
        }
    }
}

// The position a placeholder name stands for ("0", "1", ..., no leading zero), or -1.
int PlaceholderIndex(std::string_view name, std::size_t count) {
    // Nine digits at most keep the number within an int, so the sum below cannot overflow. "0"
    // passes, while "01" is refused.
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0')) return -1;
    std::size_t index = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') return -1;
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    // With two values "1" gives 1 and "2" gives -1, which leaves "{2}" standing in the text.
    return index < count ? static_cast<int>(index) : -1;
}

}  // namespace

const std::vector<LanguageInfo>& LocalizationManager::languageInfos() {
    // Built once and never changed, so the row pointers that GetLanguageInfo hands out stay valid.
    // The provider puts the id into its file paths: changing an id changes the folder its language
    // is read from.
    static const std::vector<LanguageInfo> rows = {
        {"GD", Language_GD, "GD", "gb", "GD"},
        {"EN", Language::ENGLISH, "English", "us", "en"},
        {"FR", Language::FRENCH, "Français", "fr", "fr"},
        {"DE", Language::GERMAN, "Deutsch", "de", "de"},
        {"ES", Language::ESPAGNOL, "Español", "es", "es"},
        {"IT", Language::ITALIAN, "Italiano", "it", "it"},
        {"BR", Language::BRAZIL, "Português", "br", "pt"},
        {"RU", Language::RUSSIAN, "Русский язык", "ru", "ru"},
        {"CN", Language::CHINESE, "简体中文", "cn", "zh-CN"},
        {"KR", Language::KOREAN, "한국어", "kr", "ko"},
        {"JP", Language::JAPANESE, "日本語", "jp", "ja"},
        {"IN", Language::INDONESIAN, "Bahasa Indonesia", "id", "id"},
        {"TH", Language::THAI, "ภาษาไทย", "th", "th"},
        {"VI", Language::VIETNAMESE, "Tiếng Việt", "vn", "vi"},
        {"TW", Language::CHINESE_TRADITIONAL, "繁體中文", "tw", "zh-TW"},
        {"AR", Language::ARAB, "العربية", "ar", "ar"},
        {"NL", Language::NETHERLANDS, "Nederlands", "nl", "nl"},
        {"TR", Language::TURK, "Türkçe", "tr", "tr"},
    };
    return rows;
}

const LanguageInfo* LocalizationManager::GetLanguageInfo(Language lang) {
    for (const LanguageInfo& row : languageInfos())
        if (row.language == lang) return &row;
    return nullptr;
}

const LanguageInfo* LocalizationManager::GetLanguageInfo(std::string_view id) {
    for (const LanguageInfo& row : languageInfos())
        if (row.id == id) return &row;
    return nullptr;
}

std::optional<std::string> LocalizationManager::GetLanguageKey(Language lang) {
    const LanguageInfo* row = GetLanguageInfo(lang);
    return row ? std::optional<std::string>(row->id) : std::nullopt;
}

Language LocalizationManager::GetLanguageKey(std::string_view id) {
    const LanguageInfo* row = GetLanguageInfo(id);
    // An unknown id and "GD" give the same answer here; GetLanguageInfo(id) tells them apart, as
    // it is nullptr for the unknown one.
    return row ? row->language : Language_GD;
}

std::optional<std::string> LocalizationManager::GetGoogleAPICode(Language lang) {
    const LanguageInfo* row = GetLanguageInfo(lang);
    return row ? std::optional<std::string>(row->googleTranslateAPICODE) : std::nullopt;
}

std::vector<std::string> LocalizationManager::RetrieveAvailableLanguages() const {
    std::vector<std::string> names;
    // Counts through the enum values, so a language whose value lies after TURK is listed only
    // once this bound moves. Language_GD, being -1, stays out.
    for (int n = static_cast<int>(Language::ENGLISH); n <= static_cast<int>(Language::TURK); ++n)
        names.push_back(LanguageName(static_cast<Language>(n)));
    return names;
}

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

// The delegated constructor has loaded the device's language before the hook is set. The hook
// calls Instance() for each text and holds no pointer to this object.
LocalizationManager::LocalizationManager() : LocalizationManager(*LocalizationProviderOptimized::Instance()) {
    // The texts of local notifications come from the shared manager from now on.
    LocalNotificationManager::LocalizedText = [](const std::string& key) { return Instance()->Get(key); };
}

// The provider is not owned and must outlive the manager.
LocalizationManager::LocalizationManager(ILocalizationProvider& provider) : _provider(&provider) {
    // _currentLanguage starts as Language_GD, which GetSystemLanguage never answers, so this call
    // always gets past the early return and loads a table. It also raises the change event during
    // construction.
    SetLanguage(GetSystemLanguage());
}

HandlerList<>& LocalizationManager::LanguageChanged() {
    // One list for all managers, made on first use, so handlers can be added before a manager
    // exists.
    static HandlerList<> list;
    return list;
}

void LocalizationManager::SetLanguage(Language lang) {
    if (lang == _currentLanguage) return;
    Log::TraceCategory("LocalizationManager", "Language set to " + LanguageName(lang));
    _currentLanguage = lang;
    // While the handlers run, CurrentLanguage() already answers the new language but lookups still
    // read the provider's previous table. A handler that needs the new texts must fetch them after
    // SetLanguage has finished.
    LanguageChanged().Raise();
    _provider->LoadLanguageData(lang);
}

void LocalizationManager::SetTable(Language lang, Table entries) {
    // With a provider of another type the entries are dropped without a message.
    if (auto* own = dynamic_cast<LocalizationProviderOptimized*>(_provider)) own->SetTable(lang, std::move(entries));
}

const LocalizationManager::Table& LocalizationManager::GetAllEntryForLang(Language lang) {
    return _provider->GetAllEntryForLang(lang);
}

bool LocalizationManager::TryGetEntry(std::string_view key, std::string_view& text) const {
    // Only fills the provider's output parameter: the provider overwrites it and searches by its
    // own current language.
    Language selected = _currentLanguage;
    return _provider->TryGetEntry(key, text, selected);
}

std::string_view LocalizationManager::GetView(std::string_view refId) const {
    std::string_view text;
    if (!projectPrefix.empty()) {
        // Assigning into the kept string reuses its memory. The view returned points into a table
        // and never into this string, so the next lookup does not disturb it.
        _prefixedKey.assign(projectPrefix).append(refId);
        // TryGetEntry covers the fallback table too, so a prefixed text found only there wins over
        // a bare key's text in the current language.
        if (TryGetEntry(_prefixedKey, text)) return text;
    }
    if (TryGetEntry(refId, text)) return text;
    // The view is then the caller's own key, valid only as long as the caller's characters are.
    return refId;
}

void LocalizationManager::GetInto(std::string& out, std::string_view refId, std::span<const Pair> pairs) const {
    // Comparing each pair with those before it needs no memory, and doing so before `out` is
    // written leaves `out` unchanged when this throws.
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (pairs[i].first == pairs[j].first)
                throw Base::ArgumentException("An item with the same key has already been added. Key: " +
                                              std::string(pairs[i].first));
    // The names and values in `pairs` are read after this line, so they must not be views into
    // `out`. For a missing key the key itself is the text, and its placeholders are filled in as
    // well.
    out.assign(GetView(refId));
    ScanPlaceholders(out, [&](std::string_view name) -> const std::string_view* {
        for (const Pair& pair : pairs)
            if (pair.first == name) return &pair.second;
        return nullptr;
    });
}

void LocalizationManager::GetIndexedInto(std::string& out, std::string_view refId,
                                         std::span<const std::string_view> values) const {
    out.assign(GetView(refId));
    ScanPlaceholders(out, [&](std::string_view name) -> const std::string_view* {
        const int index = PlaceholderIndex(name, values.size());
        return index < 0 ? nullptr : &values[static_cast<std::size_t>(index)];
    });
}

std::string LocalizationManager::Get(const std::string& refId) const { return std::string(GetView(refId)); }

std::string LocalizationManager::Get(const std::string& refId, const Values& keyValues) const {
    return ReplacePlaceholders(Get(refId), keyValues);
}

std::string LocalizationManager::ReplacePlaceholders(std::string text, const Values& keyValues) {
    // Declared outside the lambda because the scan reads it through the returned pointer after the
    // lambda has ended; each known name overwrites it.
    std::string_view found;
    ScanPlaceholders(text, [&](std::string_view name) -> const std::string_view* {
        const auto value = keyValues.find(std::string(name));
        if (value == keyValues.end()) return nullptr;
        found = value->second;
        return &found;
    });
    return text;
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::string& value0) const {
    // Views of the arguments, which outlive the call below, so the values are not copied before
    // they go into the text.
    const std::string_view values[] = {value0};
    std::string out;
    GetIndexedInto(out, refId, values);
    return out;
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::string& value0,
                                            const std::string& value1) const {
    const std::string_view values[] = {value0, value1};
    std::string out;
    GetIndexedInto(out, refId, values);
    return out;
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::string& value0,
                                            const std::string& value1, const std::string& value2) const {
    const std::string_view values[] = {value0, value1, value2};
    std::string out;
    GetIndexedInto(out, refId, values);
    return out;
}

std::string LocalizationManager::GetIndexed(const std::string& refId, const std::vector<std::string>& values) const {
    // Any number of values works here: with 13 of them "{12}" takes the last. An empty vector
    // leaves every placeholder as it is.
    std::vector<std::string_view> views(values.begin(), values.end());
    std::string out;
    GetIndexedInto(out, refId, views);
    return out;
}

}  // namespace Framework::Localization
