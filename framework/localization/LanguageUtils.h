#pragma once
// Culture codes of the device languages ("fr-FR": language, "-", country).

#include <string>

#include "framework/localization/SystemLanguage.h"

namespace Framework::Localization {

class LanguageUtils {
public:
    // The culture code of the device language; "en-US" for one without its own. Chinese
    // traditional shares "zh-CN" with Chinese, Basque shares "es-ES" with Spanish.
    static std::string ToCultureCode(SystemLanguage language);
    // The country part of the culture code (its characters 4 and 5: "FR" for French).
    // Throws ArgumentOutOfRangeException when the code is shorter.
    static std::string ToCountryIsoCode2Letters(SystemLanguage language);
};

}  // namespace Framework::Localization
