#include "framework/localization/LanguageUtils.h"

#include <array>
#include <string_view>

#include "platform/base/Exception.h"

namespace Framework::Localization {

namespace {

// One code per device language, in the engine's order (Unknown last).
constexpr std::array<std::string_view, 43> kCultureCodes = {
    "af-ZA", "ar-SA", "es-ES", "be-BY", "bg-BG", "ca-ES", "zh-CN", "cs-CZ", "da-DK", "nl-NL", "en-US",
    "et-EE", "fo-FO", "fi-FI", "fr-FR", "de-DE", "el-GR", "he-IL", "hu-HU", "is-IS", "id-ID", "it-IT",
    "ja-JP", "ko-KR", "lv-LV", "lt-LT", "no-NO", "pl-PL", "pt-PT", "ro-RO", "ru-RU", "sr-RS", "sk-SK",
    "sl-SI", "es-ES", "sv-SE", "th-TH", "tr-TR", "uk-UA", "vi-VN", "zh-CN", "zh-CN", "en-US",
};
static_assert(kCultureCodes.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

}  // namespace

std::string LanguageUtils::ToCultureCode(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return std::string(index < kCultureCodes.size() ? kCultureCodes[index] : kCultureCodes.back());
}

std::string LanguageUtils::ToCountryIsoCode2Letters(SystemLanguage language) {
    const std::string code = ToCultureCode(language);
    if (code.size() < 5) throw Base::ArgumentOutOfRangeException("language", "The culture code '" + code + "' has no country part.");
    return code.substr(3, 2);
}

}  // namespace Framework::Localization
