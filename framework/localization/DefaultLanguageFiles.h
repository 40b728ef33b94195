#pragma once
// The language files the program ships in its data folder: one file per language for the GD
// and ENGLISH texts, at "Data/Localization/<id>/Texts.protoqrd", listed in the configuration
// as "Data/Localization/Texts.qrd" under the localization binding. They hold the keys the
// framework asks for (the time texts of the date formatters, "Common.Ready") and the game's
// fixed texts (the online switch of the main menu, the trophy road's rewards and unlocks, the
// come-back reminders). The files are written from the table here by write-language-files; a
// test checks them against it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/localization/Language.h"
#include "framework/localization/LocalizedStringDataOptimized.h"

namespace Framework::Localization {

struct DefaultLanguageFiles {
    static constexpr const char* ConfiguredPath = "Data/Localization/Texts.qrd";

    // The languages that have a file: GD, then ENGLISH.
    static std::vector<Language> Languages();
    // The file of a language, below the data folder ("Data/Localization/EN/Texts.protoqrd").
    static std::string FilePath(Language lang);
    // The record of a language's file; none for a language without one.
    static std::shared_ptr<LocalizedStringDataOptimized> Record(Language lang);
    // The file's bytes; none for a language without one.
    static std::optional<std::vector<std::uint8_t>> FileBytes(Language lang);
};

}  // namespace Framework::Localization
