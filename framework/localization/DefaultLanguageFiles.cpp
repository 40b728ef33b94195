/*
 * Holds a fixed table of keys with two texts each and turns one text column into the content of a
 * language file. A record is filled from the table, wrapped in a list and written by the protobuf
 * serializer. Languages other than GD and ENGLISH yield no record and therefore no bytes.
 */
#include "framework/localization/DefaultLanguageFiles.h"

#include <string_view>

#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/localization/LocalizationProviderOptimized.h"

namespace Framework::Localization {

namespace {

struct DefaultText {
    std::string_view key;
    std::string_view gd;  // the designers' text
    std::string_view en;
};

// Keys are matched letter for letter, and some are the English text itself, so rewording a key
// here separates it from the code that asks for it. A text whose key takes a value must keep its
// "{0}", or the value no longer shows.
constexpr DefaultText kDefaultTexts[] = {
    // Durations and dates: "{0}" is the number, or the duration text.
    {"Time.ShortSecond", "{0}s", "{0}s"},
    {"Time.ShortMinute", "{0}m", "{0}m"},
    {"Time.ShortHour", "{0}h", "{0}h"},
    {"Time.ShortDay", "{0}d", "{0}d"},
    {"Time.ShortWeek", "{0}w", "{0}w"},
    {"Time.ShortMonth", "{0}mo", "{0}mo"},
    {"Time.LongSecond", "{0} second", "{0} second"},
    {"Time.LongSeconds", "{0} seconds", "{0} seconds"},
    {"Time.LongMinute", "{0} minute", "{0} minute"},
    {"Time.LongMinutes", "{0} minutes", "{0} minutes"},
    {"Time.LongHour", "{0} hour", "{0} hour"},
    {"Time.LongHours", "{0} hours", "{0} hours"},
    {"Time.LongDay", "{0} day", "{0} day"},
    {"Time.LongDays", "{0} days", "{0} days"},
    {"Time.LongWeek", "{0} week", "{0} week"},
    {"Time.LongWeeks", "{0} weeks", "{0} weeks"},
    {"Time.LongMonth", "{0} month", "{0} month"},
    {"Time.LongMonths", "{0} months", "{0} months"},
    {"Time.JustNow", "Just now", "Just now"},
    {"Time.Ago", "{0} ago", "{0} ago"},
    {"Time.Left", "{0} left", "{0} left"},
    {"Common.Ready", "Ready", "Ready"},
    // The main menu's online switch.
    {"online", "online", "online"},
    {"offline", "offline", "offline"},
    // The trophy road's rewards and the character unlock pop-up.
    {"{0} chest", "{0} chest", "{0} chest"},
    {"Unlock : {0}", "Unlock : {0}", "Unlock : {0}"},
    {"Collect", "Collect", "Collect"},
    {"Next", "Next", "Next"},
    {"{0} unlocked", "{0} unlocked", "{0} unlocked"},
    {"You can now choose to play with {0}", "You can now choose to play with {0}", "You can now choose to play with {0}"},
    // The come-back reminders: titles, then the text they share.
    {"You're not guilty!", "You're not guilty!", "You're not guilty!"},
    {"A RIOT is happening!!", "A RIOT is happening!!", "A RIOT is happening!!"},
    {"Time to ESCAPE!!", "Time to ESCAPE!!", "Time to ESCAPE!!"},
    {"Escape NOW!", "Escape NOW!", "Escape NOW!"},
};

}  // namespace

std::vector<Language> DefaultLanguageFiles::Languages() { return {LocalizationManager::Language_GD, Language::ENGLISH}; }

std::string DefaultLanguageFiles::FilePath(Language lang) {
    return LocalizationProviderOptimized::RewritePath(ConfiguredPath, LocalizationManager::GetLanguageKey(lang).value_or(""));
}

std::shared_ptr<LocalizedStringDataOptimized> DefaultLanguageFiles::Record(Language lang) {
    // A further language needs a column in the table, a place in this test and in the choice of
    // column below, and an entry in Languages().
    if (lang != LocalizationManager::Language_GD && lang != Language::ENGLISH) return nullptr;
    auto record = std::make_shared<LocalizedStringDataOptimized>();
    // The map is optional and has to be created before the loop can add to it.
    record->Values.emplace();
    for (const DefaultText& text : kDefaultTexts)
        record->Values->Add(std::string(text.key), std::string(lang == Language::ENGLISH ? text.en : text.gd));
    return record;
}

std::optional<std::vector<std::uint8_t>> DefaultLanguageFiles::FileBytes(Language lang) {
    std::shared_ptr<LocalizedStringDataOptimized> record = Record(lang);
    if (!record) return std::nullopt;
    // Registration comes ahead of the write and runs on each call that has a record.
    RegisterLocalizationModule();
    // The root of the file is a list even though it holds a single record, so a reader has to
    // expect a list.
    const std::vector<std::shared_ptr<LocalizedStringDataOptimized>> list = {record};
    return Data::ProtobufSerializer().Write(Any(list));
}

}  // namespace Framework::Localization
