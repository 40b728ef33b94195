// The language files of the data folder are what the table in code writes, and the shipped
// configuration lists them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/DefaultLanguageFiles.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationModule.h"

namespace {

using namespace Framework::Localization;

// Compares each language file in the source tree's data folder byte for byte with what
// DefaultLanguageFiles writes from its table, then parses the shipped bytes and looks up a list of
// required keys. Files are read in binary mode so that no line ends are translated, and a file
// that cannot be opened reads as no bytes, which shows up as a difference from the written ones.
// The configuration is searched as plain text.
std::vector<std::uint8_t> ReadDataFile(const std::string& path) {
    std::ifstream file(std::string(CELLBLOCK_SOURCE_DIR) + "/data/" + path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(DefaultLanguageFiles, TheShippedFilesAreWhatTheTableWritesAndHoldTheFrameworksKeys) {
    RegisterLocalizationModule();
    EXPECT_EQ(DefaultLanguageFiles::FilePath(Language::ENGLISH), "Data/Localization/EN/Texts.protoqrd");
    EXPECT_EQ(DefaultLanguageFiles::FilePath(LocalizationManager::Language_GD), "Data/Localization/GD/Texts.protoqrd");
    // A language without a table gives no bytes. The loop below requires bytes for each listed
    // language, so French must not be in that list either.
    EXPECT_FALSE(DefaultLanguageFiles::FileBytes(Language::FRENCH));
    for (const Language lang : DefaultLanguageFiles::Languages()) {
        const std::string path = DefaultLanguageFiles::FilePath(lang);
        const std::vector<std::uint8_t> shipped = ReadDataFile(path);
        const auto written = DefaultLanguageFiles::FileBytes(lang);
        ASSERT_TRUE(written) << path;
        EXPECT_EQ(shipped, *written) << "run write-language-files data (" << path << ")";

        std::string error;
        const auto read = Framework::Data::ProtobufSerializer().ReadList<LocalizedStringDataOptimized>(shipped, &error);
        ASSERT_TRUE(read && read->size() == 1) << path << ": " << error;
        const auto& values = *(*read)[0]->Values;
        for (const char* key : {"Time.ShortSecond", "Time.LongMonths", "Time.JustNow", "Time.Ago", "Time.Left",
                                "Common.Ready", "online", "Collect", "{0} unlocked", "Escape NOW!"}) {
            const auto* text = values.Find(key);
            // An entry can exist with no text, so finding the key is not enough; a missing text is
            // treated as empty and fails too.
            ASSERT_NE(text, nullptr) << path << " " << key;
            EXPECT_FALSE(text->value_or("").empty()) << path << " " << key;
        }
    }
    std::ifstream config(std::string(CELLBLOCK_SOURCE_DIR) + "/data/calderZedir.conf");
    const std::string text((std::istreambuf_iterator<char>(config)), std::istreambuf_iterator<char>());
    // The binding is matched as exact text, spaces included, so reformatting this entry in the
    // configuration fails the test even if its meaning stays the same.
    EXPECT_NE(text.find("{\"StorageClass\": \"Framework.Localization.LocalizationProviderGameManager\", \"Files\": [\"" +
                        std::string(DefaultLanguageFiles::ConfiguredPath) + "\"]}"),
              std::string::npos);
}

}  // namespace
