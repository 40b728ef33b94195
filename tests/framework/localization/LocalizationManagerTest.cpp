// Text lookup by key: tables, prefix, fallback and placeholders.

#include <string>
#include <vector>

#include "framework/localization/LocalizationManager.h"
#include "tests/core/LogFixture.h"

using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;

namespace {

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
    for (const Case c : {Case{"Common.Ready", "Ready"}, Case{"OnlyGD", "gd text"}, Case{"Empty", "gd fills in"},
                         Case{"not a key", "not a key"}, Case{"", ""}})
        EXPECT_EQ(l10n->Get(c.key), c.expected) << c.key;
}

TEST_F(LocalizationManagerTest, APrefixedKeyIsTriedFirst) {
    l10n->SetLanguage(Language::FRENCH);
    EXPECT_EQ(l10n->Get("Common.Ready"), "Prêt");
    l10n->projectPrefix = "Cellblock.";
    EXPECT_EQ(l10n->Get("Common.Ready"), "Prêt !");
    EXPECT_EQ(l10n->Get("OnlyGD"), "gd text");
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageTracesItAndRaisesTheEventOnce) {
    int raised = 0;
    const Framework::Handler<> counting = [&] { ++raised; };
    LocalizationManager::onLanguageChanged().Add(counting);
    l10n->SetLanguage(Language::ENGLISH);
    EXPECT_EQ(raised, 0);
    l10n->SetLanguage(Language::FRENCH);
    l10n->SetLanguage(Language::FRENCH);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(l10n->CurrentLanguage(), Language::FRENCH);
    EXPECT_EQ(Traced("Language set to FRENCH"), 1);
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

TEST_F(LocalizationManagerTest, AValueHoldingItsOwnPlaceholderStopsAtTheBound) {
    const std::string text = LocalizationManager::ReplacePlaceholders("{0}", {{"0", "x{0}"}});
    EXPECT_EQ(text.size(), LocalizationManager::MaxReplacements + 3u);  // "x" per fill, then "{0}"
}

TEST_F(LocalizationManagerTest, IndexedFormsNameTheValuesByPosition) {
    l10n->SetTable(Language::ENGLISH, {{"Three", "{2}-{1}-{0}"}, {"Level", "Level {0}"}});
    EXPECT_EQ(l10n->GetIndexed("Level", "5"), "Level 5");
    EXPECT_EQ(l10n->GetIndexed("Level", 7), "Level 7");
    EXPECT_EQ(l10n->GetIndexed("Level", 1.5f), "Level 1.5");
    EXPECT_EQ(l10n->GetIndexed("Three", "a", "b", "c"), "c-b-a");
    EXPECT_EQ(l10n->GetIndexed("Three", std::vector<std::string>{"a", "b", "c"}), "c-b-a");
    EXPECT_EQ(l10n->GetIndexed("Three", "a", "b"), "{2}-b-a");
    EXPECT_EQ(l10n->Get("Level", {{"0", "9"}}), "Level 9");
    EXPECT_EQ(l10n->GetIndexed("{0} is not a key", "x"), "x is not a key");
}

}  // namespace
