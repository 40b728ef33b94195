#pragma once
// One row of the language table: the language's id (the name of its folder of text files and
// what the user record saves), its name in itself, its flag picture and its code for the
// translation service. Rows never change.

#include <string>

#include "framework/localization/Language.h"

namespace Framework::Localization {

struct LanguageInfo {
    LanguageInfo(std::string id, Language language, std::string nativeName, std::string flagSprite,
                 std::string googleTranslateAPICODE)
        : id(std::move(id)),
          language(language),
          nativeName(std::move(nativeName)),
          flagSprite(std::move(flagSprite)),
          googleTranslateAPICODE(std::move(googleTranslateAPICODE)) {}

    const std::string id;
    const Language language;
    const std::string nativeName;
    const std::string flagSprite;
    const std::string googleTranslateAPICODE;
};

}  // namespace Framework::Localization
