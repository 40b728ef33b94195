// Text lookup by key: tables, prefix, fallback and placeholders.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LocalizationManager.h"
#include "platform/base/Culture.h"
#include "platform/base/CultureTable.h"
#include "platform/base/Exception.h"
#include "tests/core/LogFixture.h"

using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;

namespace {

// Puts the manager from Instance() into a known state before a test: no prefix, English current,
// and small English, GD and French tables. Tests change all of these freely, so a new test should
// rely on what SetUp writes and not on what another one leaves behind.
class LocalizationManagerTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
        l10n = LocalizationManager::Instance();
        l10n->projectPrefix.clear();
        l10n->SetLanguage(Language::ENGLISH);
        l10n->SetTable(Language::ENGLISH, {{"Common.Ready", "Ready"}, {"Empty", ""}, {"Level", "Level {0}"}});
        l10n->SetTable(LocalizationManager::Language_GD,
                       {{"Common.Ready", "GD ready"}, {"OnlyGD", "gd text"}, {"Empty", "gd fills in"}});
        l10n->SetTable(Language::FRENCH, {{"Common.Ready", "Prêt"}, {"Cellblock.Common.Ready", "Prêt !"}});
    }
    // Counts the recorded messages that contain the text anywhere; a message holding it twice
    // still counts once.
    int Traced(const std::string& text) const {
        int n = 0;
        for (const std::string& m : logger->Messages()) n += m.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    LocalizationManager* l10n = nullptr;
};

TEST_F(LocalizationManagerTest, LookupsTryTheCurrentTableThenTheFallbackThenGiveTheKey) {
    struct Case {
        const char* key;
        const char* expected;
    };
    // "Common.Ready" stops at the English table. "OnlyGD" has no English entry, and "Empty" has
    // one whose empty text counts as not found, so GD answers both. A key in neither table, the
    // empty key included, comes back as its own text.
    for (const Case c : {Case{"Common.Ready", "Ready"}, Case{"OnlyGD", "gd text"}, Case{"Empty", "gd fills in"},
                         Case{"not a key", "not a key"}, Case{"", ""}})
        EXPECT_EQ(l10n->Get(c.key), c.expected) << c.key;
}

TEST_F(LocalizationManagerTest, APrefixedKeyIsTriedFirst) {
    l10n->SetLanguage(Language::FRENCH);
    EXPECT_EQ(l10n->Get("Common.Ready"), "Prêt");
    // Prefix and key are joined as they stand, so the prefix carries its own dot: "Cellblock." and
    // "Common.Ready" find "Cellblock.Common.Ready". "OnlyGD" has no prefixed entry and no French
    // one, and the plain key still reaches GD.
    l10n->projectPrefix = "Cellblock.";
    EXPECT_EQ(l10n->Get("Common.Ready"), "Prêt !");
    EXPECT_EQ(l10n->Get("OnlyGD"), "gd text");
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageTracesItAndRaisesTheEventOnce) {
    int raised = 0;
    // Kept in a named variable because Remove needs the same handler that Add got. It captures a
    // local by reference, so it must come off the event before the test returns.
    const Framework::Handler<> counting = [&] { ++raised; };
    LocalizationManager::onLanguageChanged().Add(counting);
    l10n->SetLanguage(Language::ENGLISH);
    EXPECT_EQ(raised, 0);
    l10n->SetLanguage(Language::FRENCH);
    l10n->SetLanguage(Language::FRENCH);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(l10n->CurrentLanguage(), Language::FRENCH);
    EXPECT_EQ(Traced("Language set to FRENCH"), 1);
    // The GD language is traced by its number, -1, where French is traced by name.
    l10n->SetLanguage(LocalizationManager::Language_GD);
    EXPECT_EQ(l10n->Get("Common.Ready"), "GD ready");
    EXPECT_EQ(Traced("Language set to -1"), 1);
    LocalizationManager::onLanguageChanged().Remove(counting);
}

TEST_F(LocalizationManagerTest, PlaceholdersFollowTheScanRule) {
    struct Case {
        const char* text;
        LocalizationManager::Values values;
        const char* expected;
        int unknownTraces;
    };
    // A placeholder without a value stays in the text, is traced once, and the scan goes on behind
    // it: "{a}{b}" with b alone gives "{a}B". A "{" that is not closed is plain text and traces
    // nothing. For the value "{1}" the scan resumes at "1}", finds no opening brace and stops; for
    // "a{1}" it resumes at "{1}" and fills it.
    const std::vector<Case> cases = {
        {"Level {0}", {{"0", "5"}}, "Level 5", 0},
        {"{0}{1}", {{"0", "5"}}, "5{1}", 1},
        {"{a}{b}", {{"b", "B"}}, "{a}B", 1},
        {"{{a}", {{"a", "A"}}, "{{a}", 1},  // the placeholder is named "{a"
        {"x{0}", {{"0", ""}}, "x", 0},
        {"a{b", {{"b", "B"}}, "a{b", 0},
        {"} {n} {n}", {{"n", "1"}}, "} 1 1", 0},
        {"{0}", {{"0", "{1}"}, {"1", "one"}}, "{1}", 0},  // scanned again from the value's second character
        {"{0}", {{"0", "a{1}"}, {"1", "one"}}, "aone", 0},
    };
    for (const Case& c : cases) {
        logger->entries.clear();
        EXPECT_EQ(LocalizationManager::ReplacePlaceholders(c.text, c.values), c.expected) << c.text;
        EXPECT_EQ(Traced("No replacement string found for: "), c.unknownTraces) << c.text;
    }
}

// The value "x{0}" puts a new placeholder right where the scan resumes, at its second character,
// so filling would go on without end if the number of replacements were not limited. With 1000 of
// them the result has 1003 characters.
TEST_F(LocalizationManagerTest, AValueHoldingItsOwnPlaceholderStopsAtTheBound) {
    const std::string text = LocalizationManager::ReplacePlaceholders("{0}", {{"0", "x{0}"}});
    EXPECT_EQ(text.size(), LocalizationManager::MaxReplacements + 3u);  // "x" per fill, then "{0}"
}

// A value's position, counted from 0 and written as text, is the placeholder's name, so "a", "b",
// "c" fill {0}, {1}, {2} and "{2}-{1}-{0}" gives "c-b-a". With two values, {2} has no match and
// stays.
TEST_F(LocalizationManagerTest, IndexedFormsNameTheValuesByPosition) {
    l10n->SetTable(Language::ENGLISH, {{"Three", "{2}-{1}-{0}"}, {"Level", "Level {0}"}});
    EXPECT_EQ(l10n->GetIndexed("Level", "5"), "Level 5");
    EXPECT_EQ(l10n->GetIndexed("Level", 7), "Level 7");
    EXPECT_EQ(l10n->GetIndexed("Level", 1.5f), "Level 1.5");
    EXPECT_EQ(l10n->GetIndexed("Three", "a", "b", "c"), "c-b-a");
    EXPECT_EQ(l10n->GetIndexed("Three", std::vector<std::string>{"a", "b", "c"}), "c-b-a");
    EXPECT_EQ(l10n->GetIndexed("Three", "a", "b"), "{2}-b-a");
    EXPECT_EQ(l10n->Get("Level", {{"0", "9"}}), "Level 9");
    // The key is in no table, so it becomes the text itself, and its placeholder is filled like
    // that of a found text.
    EXPECT_EQ(l10n->GetIndexed("{0} is not a key", "x"), "x is not a key");
}

}  // namespace

namespace {

TEST_F(LocalizationManagerTest, TheViewAndTheCopyingFormsGiveTheSameTexts) {
    l10n->SetTable(Language::ENGLISH, {{"Common.Ready", "Ready"}, {"Cellblock.Common.Ready", "Ready!"},
                                       {"Pair", "{name} has {count} {unit}"}, {"Three", "{2}-{1}-{0}"},
                                       {"Ten", "{10}{1}{01}"}, {"Accent", "é{0}ü"}});
    struct Case {
        const char* prefix;
        const char* key;
        const char* text;
    };
    const Case lookups[] = {
        {"", "Common.Ready", "Ready"}, {"Cellblock.", "Common.Ready", "Ready!"}, {"Cellblock.", "OnlyGD", "gd text"},
        {"", "Empty", "gd fills in"},  {"", "not a key", "not a key"},           {"", "", ""},
    };
    for (const Case& c : lookups) {
        l10n->projectPrefix = c.prefix;
        EXPECT_EQ(l10n->GetView(c.key), c.text) << c.prefix << c.key;
        EXPECT_EQ(l10n->Get(c.key), c.text) << c.prefix << c.key;
    }
    l10n->projectPrefix.clear();

    // Starts with content to show that GetInto replaces the string and does not add to it.
    std::string out = "left over";
    const LocalizationManager::Pair pairs[] = {{"name", "Ann"}, {"count", "3"}, {"unit", "keys"}};
    l10n->GetInto(out, "Pair", pairs);
    EXPECT_EQ(out, "Ann has 3 keys");
    EXPECT_EQ(l10n->Get("Pair", "name", "Ann", "count", "3", "unit", "keys"), out);
    EXPECT_EQ(l10n->Get("Pair", LocalizationManager::Values{{"name", "Ann"}, {"count", "3"}, {"unit", "keys"}}), out);

    const std::string_view values[] = {"a", "b", "c"};
    l10n->GetIndexedInto(out, "Three", values);
    EXPECT_EQ(out, "c-b-a");
    EXPECT_EQ(l10n->GetIndexed("Three", "a", "b", "c"), out);
    // "10" and "01" name no position of three values.
    l10n->GetIndexedInto(out, "Ten", values);
    EXPECT_EQ(out, "{10}b{01}");
    EXPECT_EQ(l10n->GetIndexed("Ten", std::vector<std::string>{"a", "b", "c"}), out);
    // Both letters take more than one byte in UTF-8, so the fill must land between them without
    // cutting either.
    l10n->GetIndexedInto(out, "Accent", values);
    EXPECT_EQ(out, "éaü");
}

TEST_F(LocalizationManagerTest, PairsMustHaveDifferentNames) {
    l10n->SetTable(Language::ENGLISH, {{"Pair", "{a}{b}"}});
    EXPECT_EQ(l10n->Get("Pair", "a", "1", "b", "2"), "12");
    // The same name twice throws instead of letting one of the values win.
    EXPECT_THROW(l10n->Get("Pair", "a", "1", "a", "2"), Base::ArgumentException);
}

TEST_F(LocalizationManagerTest, TheBoundEndsTheScanWithOneWarning) {
    l10n->SetTable(Language::ENGLISH, {{"Self", "{0}"}});
    std::string out;
    const std::string_view values[] = {"x{0}"};
    l10n->GetIndexedInto(out, "Self", values);
    EXPECT_EQ(out, std::string(LocalizationManager::MaxReplacements, 'x') + "{0}");
    EXPECT_EQ(Traced("Stopped after 1000 replacements"), 1);
    // Cleared so that the zero below speaks for the next call: a value without a placeholder lets
    // the scan end by itself.
    logger->entries.clear();
    EXPECT_EQ(l10n->GetIndexed("Self", "done"), "done");
    EXPECT_EQ(Traced("Stopped after"), 0);
}

TEST_F(LocalizationManagerTest, ValuesOfOtherKindsAreWrittenInTheCurrentCulture) {
    l10n->SetTable(Language::ENGLISH, {{"Stats", "{0} {1} {2}"}, {"Named", "{hp}/{max} {who}"}});
    EXPECT_EQ(l10n->GetIndexed("Stats", 7, std::int64_t{8000000000}, 1.5f), "7 8000000000 1.5");
    {
        const Base::Culture french = *Base::CultureTable::GetCulture("fr-FR");
        // French is current until this block ends. It turns 1.5 into "1,5" and leaves 8000000000
        // without group separators. A nullptr is written as an empty text, hence the trailing
        // space in "2,5/10 ", and strings go in as they are.
        Base::CurrentCultureScope scope(french);
        EXPECT_EQ(l10n->GetIndexed("Stats", 7, std::int64_t{8000000000}, 1.5f), "7 8000000000 1,5");
        EXPECT_EQ(l10n->Get("Named", "hp", 2.5, "max", 10, "who", nullptr), "2,5/10 ");
        EXPECT_EQ(l10n->GetIndexed("Stats", "a", 0.25, std::string("c")), "a 0,25 c");
    }
}

}  // namespace
