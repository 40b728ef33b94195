#pragma once
// Turns a text key into the text shown to the player: the current language's table first,
// then the fallback (GD) table, with a project prefix tried before the bare key and named
// or numbered placeholders ("{name}", "{0}") filled in. The tables come from the provider
// (LocalizationProviderOptimized), which reads the language files.
//
//   auto* l10n = LocalizationManager::Instance();
//   l10n->SetLanguage(Language::FRENCH);
//   l10n->GetIndexed("Level", "5");            // "Niveau 5" with the text "Niveau {0}"
//   l10n->Get("not a key");                     // "not a key": a missing key comes back as is
//
// The lookups of every frame go through the forms that allocate nothing: GetView answers a
// view of the table's text (or of the key itself), valid until the next language change or
// table load, and GetInto / GetIndexedInto write into a string the caller keeps and reuses.
// The other forms copy. Only non-empty texts count as found. Main thread only.
//
// The placeholder scan: from position p = 0, find the first "{" at or after p and the first
// "}" after it; the name is what lies between. A known name replaces the placeholder and the
// scan goes on one character after the "{" (so the value is scanned again from its second
// character); an unknown name is traced and the scan goes on two characters after the "{";
// a "{" without "}" is skipped. At most MaxReplacements replacements are made in one call
// (a value holding its own placeholder would go on without end); the text reached then is
// the answer, with one warning.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "core/Singleton.h"
#include "framework/localization/ILocalizationProvider.h"
#include "framework/localization/Language.h"
#include "framework/localization/LanguageInfo.h"
#include "framework/localization/SystemLanguage.h"
#include "platform/base/Format.h"

namespace Framework::Localization {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    using Table = LocalizationTable;
    using Values = std::unordered_map<std::string, std::string>;
    // A placeholder name and its value.
    using Pair = std::pair<std::string_view, std::string_view>;

    static constexpr Language Language_Invalid = static_cast<Language>(-2);
    static constexpr Language Language_GD = static_cast<Language>(-1);
    // The most placeholders one call fills in.
    static constexpr int MaxReplacements = 1000;

    // Raised when the language changes, before the new table is current.
    static EventAccess<> onLanguageChanged() { return {LanguageChanged(), EventAccess<>::Adding::Combine}; }

    // Tried in front of every key when not empty.
    std::string projectPrefix;

    // Over the program's provider (made and initialised now when it is not yet), in the
    // language of the device (GetSystemLanguage).
    LocalizationManager();
    // Over another provider (tests), in the language of the device.
    explicit LocalizationManager(ILocalizationProvider& provider);

    // --- The language table ---------------------------------------------------------------
    // The 18 rows, GD first, then ENGLISH to TURK in the table's order.
    static const std::vector<LanguageInfo>& languageInfos();
    // The id of the language in the language table ("FR"; "GD" for Language_GD); none for a
    // value without a row.
    static std::optional<std::string> GetLanguageKey(Language lang);
    // The language whose id is exactly `id` (case-sensitive); Language_GD for an unknown id.
    static Language GetLanguageKey(std::string_view id);
    // The row of the language or of the id; nullptr when none.
    static const LanguageInfo* GetLanguageInfo(Language lang);
    static const LanguageInfo* GetLanguageInfo(std::string_view id);
    // The language's code for the translation service ("zh-TW"); none without a row.
    static std::optional<std::string> GetGoogleAPICode(Language lang);
    // The names of the 17 languages in value order, "ENGLISH" to "TURK".
    std::vector<std::string> RetrieveAvailableLanguages() const;

    // The supported language of the device's language (DeviceLanguage): Chinese and
    // Chinese simplified give CHINESE, Chinese traditional CHINESE_TRADITIONAL, Portuguese
    // BRAZIL; a language without a table gives ENGLISH.
    static Language GetSystemLanguage();

    // --- The current language -------------------------------------------------------------
    Language CurrentLanguage() const { return _currentLanguage; }
    Language currentLanguage() const { return _currentLanguage; }
    // Nothing for the current language; otherwise traces "Language set to <name>", raises
    // onLanguageChanged and makes the language's table current (reading its files the first
    // time).
    void SetLanguage(Language lang);
    // The language of the id (GetLanguageKey): an unknown id sets Language_GD.
    void SetLanguage(std::string_view id) { SetLanguage(GetLanguageKey(id)); }

    // Replaces the table of a language as if its files had given it (Language_GD: the
    // fallback table).
    void SetTable(Language lang, Table entries);
    // The whole table of a language (read on first use); the current language stays.
    const Table& GetAllEntryForLang(Language lang);

    // --- Lookups that allocate nothing ------------------------------------------------------
    // The text of prefix + key, else of the key; the key itself when neither has one.
    std::string_view GetView(std::string_view refId) const;
    // The text of the key with the named placeholders filled in, into `out` (replaced).
    // Names must differ (a repeated name is an ArgumentException).
    void GetInto(std::string& out, std::string_view refId, std::span<const Pair> pairs) const;
    // The same with the values named "0", "1", ... in order.
    void GetIndexedInto(std::string& out, std::string_view refId, std::span<const std::string_view> values) const;

    // --- Lookups that copy ------------------------------------------------------------------
    std::string Get(const std::string& refId) const;
    // Get(refId) with each placeholder whose name is in the map replaced by its value.
    std::string Get(const std::string& refId, const Values& keyValues) const;
    // One to four pairs of a name and a value; a value that is not text is written with the
    // current culture (Base::Culture), a null one as the empty text.
    template <class... A>
        requires(sizeof...(A) >= 2 && sizeof...(A) <= 8 && sizeof...(A) % 2 == 0)
    std::string Get(const std::string& refId, const A&... namesAndValues) const {
        std::array<std::string, sizeof...(A)> held;
        std::array<std::string_view, sizeof...(A)> texts;
        std::size_t i = 0;
        ((texts[i] = TextOf(namesAndValues, held[i]), ++i), ...);
        std::array<Pair, sizeof...(A) / 2> pairs;
        for (std::size_t p = 0; p < pairs.size(); ++p) pairs[p] = {texts[2 * p], texts[2 * p + 1]};
        std::string out;
        GetInto(out, refId, pairs);
        return out;
    }
    // The placeholders "{0}", "{1}", ... filled with the values in order.
    std::string GetIndexed(const std::string& refId, const std::string& value0) const;
    std::string GetIndexed(const std::string& refId, const std::string& value0, const std::string& value1) const;
    std::string GetIndexed(const std::string& refId, const std::string& value0, const std::string& value1,
                           const std::string& value2) const;
    std::string GetIndexed(const std::string& refId, const std::vector<std::string>& values) const;
    // Values of other kinds (numbers) are written with the current culture.
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 3 && !(std::is_convertible_v<const T&, std::string> && ...))
    std::string GetIndexed(const std::string& refId, const T&... values) const {
        std::array<std::string, sizeof...(T)> held;
        std::array<std::string_view, sizeof...(T)> texts;
        std::size_t i = 0;
        ((texts[i] = TextOf(values, held[i]), ++i), ...);
        std::string out;
        GetIndexedInto(out, refId, texts);
        return out;
    }

    // Fills the placeholders of a text (the scan above).
    static std::string ReplacePlaceholders(std::string text, const Values& keyValues);

private:
    static HandlerList<>& LanguageChanged();
    // The text of a value: itself for text, the empty text for null, else its form in the
    // current culture (kept in `held`).
    template <class V>
    static std::string_view TextOf(const V& value, std::string& held) {
        if constexpr (std::is_null_pointer_v<V>) {
            return {};
        } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<const V&, std::string_view>) {
            return value ? std::string_view(value) : std::string_view();
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string_view(value);
        } else {
            held = Base::FormatArg(value).ToString();
            return held;
        }
    }
    bool TryGetEntry(std::string_view key, std::string_view& text) const;

    ILocalizationProvider* _provider = nullptr;
    Language _currentLanguage = Language_GD;
    // The prefixed key of the last lookup, kept so that lookups stop allocating.
    mutable std::string _prefixedKey;
};

}  // namespace Framework::Localization
