// The text tables read from language files: the path rewrite, the merge of files, the
// fallback table, and files that are missing or do not decode.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationProviderOptimized.h"
#include "tests/framework/localization/LanguageFilesFixture.h"

namespace {

using namespace Framework::Localization;
using LocalizationTests::Entries;

// The file tests bind the .qrd paths and write the rewritten files per language before Init, which
// reads both, so a file written later can be missed. Tests that need a manager build their own
// over the provider instead of using the one from Instance().
class LocalizationProviderTest : public LocalizationTests::LanguageFilesTest {
protected:
    // Looks a key up: the text ("-" when not found) and the language reported.
    static std::pair<std::string, Language> Lookup(LocalizationProviderOptimized& provider, std::string_view key) {
        std::string_view text;
        // Starts as invalid, so the returned language shows what the provider reported, also for a
        // key that is not found.
        Language selected = LocalizationManager::Language_Invalid;
        const bool found = provider.TryGetEntry(key, text, selected);
        return {found ? std::string(text) : std::string("-"), selected};
    }
};

TEST_F(LocalizationProviderTest, APathIsRewrittenPerLanguageId) {
    struct Case {
        const char* path;
        const char* id;
        const char* rewritten;
    };
    // The id becomes a folder behind "Localization/" and the ending .qrd becomes .protoqrd. The
    // two changes are independent: without that folder just the ending changes, and for a .json
    // file just the folder is added.
    const Case cases[] = {
        {"Data/Localization/Texts.qrd", "TR", "Data/Localization/TR/Texts.protoqrd"},
        {"Localization/Texts.qrd", "TW", "Localization/TW/Texts.protoqrd"},
        {"Data/Localization/Texts.qrd", "GD", "Data/Localization/GD/Texts.protoqrd"},
        {"Data/Texts.qrd", "FR", "Data/Texts.protoqrd"},  // no "Localization/": the folder stays
        {"Data/Localization/Texts.json", "FR", "Data/Localization/FR/Texts.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizationProviderOptimized::RewritePath(c.path, c.id), c.rewritten) << c.path;
}

TEST_F(LocalizationProviderTest, InitReadsGDAsFallbackThenEnglishAndALaterFileWinsKeyByKey) {
    // The order of the bindings decides the merge: Menus comes after Base, so its "Title" replaces
    // the one from Base. No language has a file for Missing; Init passes over it, and the path
    // still counts among the three.
    BindFiles({"Data/Localization/Base.qrd", "Data/Localization/Menus.qrd", "Data/Localization/Missing.qrd"});
    WriteFile("Data/Localization/GD/Base.protoqrd", Entries{{"Common.Ready", "GD ready"}, {"OnlyGD", "gd text"}, {"Empty", "gd fills in"}});
    WriteFile("Data/Localization/EN/Base.protoqrd", Entries{{"Common.Ready", "Ready"}, {"Title", "Base title"}, {"Empty", ""}}, 2);
    WriteFile("Data/Localization/EN/Menus.protoqrd", Entries{{"Title", "Menu title"}, {"Play", "Play"}});

    LocalizationProviderOptimized provider;
    EXPECT_EQ(provider.FallbackLanguage(), LocalizationManager::Language_Invalid);
    provider.Init();
    EXPECT_EQ(provider.LocalizationFilesPaths().front(), "Data/Localization/Base.qrd");
    EXPECT_EQ(provider.LocalizationFilesPaths().size(), 3u);
    EXPECT_EQ(provider.FallbackLanguage(), LocalizationManager::Language_GD);
    EXPECT_EQ(provider.CurrentLanguage(), Language::ENGLISH);

    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case c : {Case{"Common.Ready", "Ready"}, Case{"Title", "Menu title"}, Case{"Play", "Play"},
                         Case{"OnlyGD", "gd text"}, Case{"Empty", "gd fills in"}, Case{"Nowhere", "-"}, Case{"", "-"}}) {
        const auto [text, selected] = Lookup(provider, c.key);
        EXPECT_EQ(text, c.text) << c.key;
        // The language is the current one even where GD gave the text or nothing was found.
        EXPECT_EQ(selected, Language::ENGLISH) << c.key;
    }
    // Common.Ready, Title and Empty come from Base and Play from Menus. Title occurs in both files
    // and counts once, and the empty text keeps its entry.
    EXPECT_EQ(provider.GetAllEntryForLang(Language::ENGLISH).size(), 4u);  // the second record is not read
    // The two calls answer differently: the first gives no list, the second a list with nothing in
    // it.
    EXPECT_FALSE(provider.GetDataFiles(streaming).has_value());
    EXPECT_EQ(provider.GetDataFilesURI(streaming), std::optional<std::vector<std::string>>(std::vector<std::string>{}));
}

TEST_F(LocalizationProviderTest, ALanguageWithoutFilesIsAnsweredByGDAndOthersTablesLeaveTheCurrentOne) {
    BindFiles({"Data/Localization/Texts.qrd"});
    WriteFile("Data/Localization/GD/Texts.protoqrd", Entries{{"Hello", "GD hello"}, {"Bye", "GD bye"}});
    WriteFile("Data/Localization/DE/Texts.protoqrd", Entries{{"Hello", "Hallo"}});
    WriteFile("Data/Localization/FR/Texts.protoqrd", Entries{{"Hello", "Bonjour"}, {"Bye", "Au revoir"}});
    WriteFile("Data/Localization/IT/Texts.protoqrd", std::nullopt);  // a record without a map
    Write(streaming, "Data/Localization/JP/Texts.protoqrd", std::string());  // an empty list

    LocalizationProviderOptimized provider;
    provider.Init();
    // Thai becomes current although it has no files: its own table is empty, GD supplies the text,
    // and lookups still report Thai.
    provider.LoadLanguageData(Language::THAI);  // no folder at all
    EXPECT_EQ(Lookup(provider, "Hello"), std::make_pair(std::string("GD hello"), Language::THAI));
    EXPECT_TRUE(provider.GetAllEntryForLang(Language::THAI).empty());

    provider.LoadLanguageData(Language::GERMAN);
    // Asking for all entries of another language reads its files but does not switch to it. German
    // still answers the lookups below, and "Bye", which German lacks, comes from GD and not from
    // the French table just read.
    const auto& french = provider.GetAllEntryForLang(Language::FRENCH);
    EXPECT_EQ(french.size(), 2u);
    EXPECT_EQ(french.at("Bye"), "Au revoir");
    EXPECT_EQ(provider.CurrentLanguage(), Language::GERMAN);
    EXPECT_EQ(Lookup(provider, "Hello"), std::make_pair(std::string("Hallo"), Language::GERMAN));
    EXPECT_EQ(Lookup(provider, "Bye"), std::make_pair(std::string("GD bye"), Language::GERMAN));

    // A record without a map and an empty list add nothing.
    EXPECT_TRUE(provider.GetAllEntryForLang(Language::ITALIAN).empty());
    EXPECT_TRUE(provider.GetAllEntryForLang(Language::JAPANESE).empty());
    // A language without a row has no table and leaves the current one in place.
    EXPECT_TRUE(provider.GetAllEntryForLang(LocalizationManager::Language_Invalid).empty());
    // The reported language changes to the invalid one while the German table goes on answering,
    // so language and table can differ after this call.
    provider.LoadLanguageData(LocalizationManager::Language_Invalid);
    EXPECT_EQ(Lookup(provider, "Hello"), std::make_pair(std::string("Hallo"), LocalizationManager::Language_Invalid));
}

TEST_F(LocalizationProviderTest, WithoutABindingOrACurrentTableNothingIsFound) {
    Framework::SystemCore::config().QrdBindings.reset();
    LocalizationProviderOptimized provider;
    EXPECT_EQ(Lookup(provider, "Hello").first, "-");
    EXPECT_EQ(LoggedWith("No lang selected"), 1);
    provider.Init();
    EXPECT_TRUE(provider.LocalizationFilesPaths().empty());
    EXPECT_EQ(Lookup(provider, "Hello").first, "-");
    // Still 1, the count from before Init: the lookup after it also finds nothing but no longer
    // logs that a language is missing.
    EXPECT_EQ(LoggedWith("No lang selected"), 1);
}

TEST_F(LocalizationProviderTest, AFileThatDoesNotDecodeIsLoggedAndTheOthersStillFillTheTable) {
    BindFiles({"Data/Localization/Good.qrd", "Data/Localization/Bad.qrd"});
    WriteFile("Data/Localization/GD/Good.protoqrd", Entries{{"Hello", "GD hello"}});
    WriteFile("Data/Localization/EN/Good.protoqrd", Entries{{"Hello", "Hello"}});
    WriteFile("Data/Localization/FR/Good.protoqrd", Entries{{"Hello", "Bonjour"}});
    // Two entries with the key "a".
    const std::vector<std::uint8_t> twice = {0x0A, 0x0D, 0x82, 0x19, 0x0A, 0x0A, 0x03, 0x0A, 0x01, 'a', 0x0A, 0x03, 0x0A, 0x01, 'a'};
    Write(streaming, "Data/Localization/GD/Bad.protoqrd", twice);
    std::vector<std::uint8_t> truncated = FileBytes(Entries{{"Bye", "Au revoir"}});
    // Without its last three bytes the record announces more than the file holds, so decoding
    // fails.
    truncated.resize(truncated.size() - 3);
    Write(streaming, "Data/Localization/FR/Bad.protoqrd", truncated);

    LocalizationProviderOptimized provider;
    provider.Init();  // completes although the GD table has a bad file
    EXPECT_EQ(LoggedWith("The language file Data/Localization/GD/Bad.protoqrd could not be read: "), 1);
    EXPECT_EQ(LoggedWith("same key"), 1);
    EXPECT_EQ(Lookup(provider, "Hello").first, "Hello");

    LocalizationManager manager(provider);
    manager.SetLanguage(Language::FRENCH);
    EXPECT_EQ(LoggedWith("The language file Data/Localization/FR/Bad.protoqrd could not be read: "), 1);
    EXPECT_EQ(manager.CurrentLanguage(), Language::FRENCH);
    EXPECT_EQ(provider.CurrentLanguage(), Language::FRENCH);
    EXPECT_EQ(manager.Get("Hello"), "Bonjour");
    // "Bye" stands in the truncated file alone, so neither French nor GD has it and the key comes
    // back, while "Hello" from the good file is kept.
    EXPECT_EQ(manager.Get("Bye"), "Bye");
}

TEST_F(LocalizationProviderTest, TheManagerStartsInTheDeviceLanguageAndReadsALanguageOnlyTheFirstTime) {
    BindFiles({"Data/Localization/Texts.qrd"});
    WriteFile("Data/Localization/GD/Texts.protoqrd", Entries{{"Hello", "GD hello"}});
    WriteFile("Data/Localization/FR/Texts.protoqrd", Entries{{"Hello", "Bonjour"}});
    WriteFile("Data/Localization/DE/Texts.protoqrd", Entries{{"Hello", "Hallo"}});
    // Set before the manager is built, because its constructor picks the starting language from
    // it. The value is static, so it goes back to English right after, and the manager stays in
    // German.
    Framework::Localization::DeviceLanguage::systemLanguage = SystemLanguage::German;
    LocalizationProviderOptimized provider;
    provider.Init();
    LocalizationManager manager(provider);
    Framework::Localization::DeviceLanguage::systemLanguage = SystemLanguage::English;
    EXPECT_EQ(manager.CurrentLanguage(), Language::GERMAN);
    EXPECT_EQ(manager.Get("Hello"), "Hallo");

    int raised = 0;
    Language seen = LocalizationManager::Language_Invalid;
    // Reads the language from inside the handler: seeing French there shows that the manager has
    // switched before it raises the event.
    const Framework::Handler<> counting = [&] {
        ++raised;
        seen = manager.CurrentLanguage();
    };
    LocalizationManager::onLanguageChanged().Add(counting);
    manager.SetLanguage(Language::GERMAN);
    EXPECT_EQ(raised, 0);
    manager.SetLanguage(Language::FRENCH);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, Language::FRENCH);
    EXPECT_EQ(manager.Get("Hello"), "Bonjour");
    // Once read, a language's table is kept: going back does not read its files again.
    provider.SetTable(Language::FRENCH, {{"Hello", "Salut"}});
    // The table just set holds a text that is in no file. Reading the French file again would
    // bring back "Bonjour", so "Salut" shows that the kept table was used. The two switches bring
    // the count of raised events from 1 to 3.
    manager.SetLanguage("DE");
    manager.SetLanguage("FR");
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(manager.Get("Hello"), "Salut");
    manager.SetLanguage("fr");  // no row has it: the GD language
    EXPECT_EQ(manager.CurrentLanguage(), LocalizationManager::Language_GD);
    EXPECT_EQ(manager.Get("Hello"), "GD hello");
    // Fetching the German table leaves the manager on GD, as the repeated lookup shows.
    EXPECT_EQ(manager.GetAllEntryForLang(Language::GERMAN).at("Hello"), "Hallo");
    EXPECT_EQ(manager.Get("Hello"), "GD hello");
    LocalizationManager::onLanguageChanged().Remove(counting);
}

}  // namespace
