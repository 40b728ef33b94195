// The device's profanity filter over list files served as text assets.

#include "framework/user/ProfanityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "platform/engine/Resources.h"
#include "tests/framework/assets/AssetsFixture.h"

namespace {

using Framework::Online::BannedWord;
using Framework::Online::ProfanityData;
using Framework::User::ProfanityManager;

// Blank lines (with CR LF ends too) ban nothing; "big bad" in the word file is an
// expression that also bans "bigbad"; entries with capitals or leet characters never match.
constexpr const char* kWordsEn = "bad\r\nnope\r\n\r\nbig bad\n";
constexpr const char* kExpressionsEn = "ugly thing\r\n\r\nhate\r\n";
constexpr const char* kWordsNoLang = "Upper\nb4d\n";

class ProfanityManagerTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        Framework::Log::SetDebugLogEnabled(true);
        // The application names the list files' extension a text.
        manager->AddExtension(".csv", Engine::ObjectKind::TextAsset, std::make_shared<AssetsTests::TextProcessor>());
        Engine::Resources::RegisterText("CalderFramework/ProfanityList/bad-words-EN", kWordsEn);
        Engine::Resources::RegisterText("CalderFramework/ProfanityList/bad-exps-EN", kExpressionsEn);
        Engine::Resources::RegisterText("CalderFramework/ProfanityList/bad-words-nolang", kWordsNoLang);
        filter.OnProfanityDetected.Add(counter);
    }
    void TearDown() override {
        Framework::Log::SetDebugLogEnabled(false);
        AssetsTest::TearDown();
    }

    // A filter of the test's own, apart from the shared instance.
    ProfanityManager filter;
    std::vector<std::string> detections;  // "<event id>:<text>" per raise
    Framework::Handler<const std::string&, const ProfanityData&> counter = [this](const std::string& id,
                                                                                  const ProfanityData& data) {
        detections.push_back(id + ":" + data.text);
    };
};

TEST_F(ProfanityManagerTest, ListsAreReadFromTheAssetsWithJoinedFormsAndWithoutBlankLines) {
    filter.Initialize();
    EXPECT_TRUE(filter.initialized());
    EXPECT_EQ(filter.expressionList(), (std::vector<std::string>{"ugly thing", "hate", "big bad"}));
    EXPECT_EQ(filter.wordList(), (std::vector<std::string>{"uglything", "bad", "nope", "bigbad", "Upper", "b4d"}));
    EXPECT_EQ(filter.wordHashSet(), (ProfanityManager::TextSet{"bad", "nope", "Upper", "b4d"}));
    // Reading again replaces the lists.
    filter.Initialize();
    EXPECT_EQ(filter.wordList().size(), 6u);
    EXPECT_EQ(filter.expressionList().size(), 3u);
}

TEST_F(ProfanityManagerTest, WithoutInitializeNothingIsFound) {
    for (const std::string text : {"bad", "I hate you", "b.a.d"}) {
        SCOPED_TRACE(text);
        const ProfanityData data = filter.CheckText(text, "e");
        EXPECT_FALSE(data.blacklisted);
        EXPECT_EQ(data.text, text);
        EXPECT_FALSE(data.wordsFound.has_value());
        EXPECT_FALSE(data.expressionsFound.has_value());
        EXPECT_EQ(filter.FilterText(text, "e"), text);
        EXPECT_FALSE(filter.HasProfanity(text));
    }
    EXPECT_TRUE(detections.empty());
}

TEST_F(ProfanityManagerTest, CheckTextFilterTextAndHasProfanityFollowTheRules) {
    filter.Initialize();
    struct Case {
        std::string text;
        std::string readable;
        std::vector<BannedWord> words;
        std::vector<BannedWord> expressions;
        std::string filtered;
        bool has;
        int filterEvents;  // raises by FilterText
    };
    const Case cases[] = {
        // Leet characters, separators and case.
        {"b4d", "bad", {{"bad", 0}}, {}, "***", true, 1},
        {"n.0.p.3", "n o p e", {}, {}, "*.*.*.*", false, 1},
        {"B.a.D", "b a d", {}, {}, "*.*.*", false, 1},
        // Markup goes before anything else; its positions are those of the readable text.
        {"[b]bad[/b]", "bad", {{"bad", 0}}, {}, "***bad[/b]", true, 1},
        // A word inside a longer token is not a word; an expression is found anywhere.
        {"badly", "badly", {}, {}, "badly", false, 0},
        {"I hate you", "i hate you", {}, {{"hate", 2}}, "I **** you", true, 1},
        // An empty token counts in the positions.
        {"a  bad", "a  bad", {{"bad", 3}}, {}, "a  ***", true, 1},
        // Words and expressions are both found and both masked.
        {"Big.Bad", "big bad", {{"bad", 4}}, {{"big bad", 0}}, "*******", true, 1},
        // The joined form of an expression is a word of CheckText, not of HasProfanity.
        {"bigbad", "bigbad", {{"bigbad", 0}}, {}, "******", false, 1},
        // The joined check masks only its first finding, keeping the input's separators.
        {"h.a.t.e h.a.t.e", "h a t e h a t e", {}, {}, "*.*.*.* h.a.t.e", false, 1},
        // Found in the text and again in its joined form: two events.
        {"hate h.a.t.e", "hate h a t e", {}, {{"hate", 0}}, "**** *.*.*.*", true, 2},
        // Entries are compared as they stand.
        {"Upper", "upper", {}, {}, "Upper", false, 0},
        // Positions count UTF-16 units.
        {"\xC3\xA9 bad", "\xC3\xA9 bad", {{"bad", 2}}, {}, "\xC3\xA9 ***", true, 1},
        {"\xF0\x9F\x98\x80hate", "\xF0\x9F\x98\x80hate", {}, {{"hate", 2}}, "\xF0\x9F\x98\x80****", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        detections.clear();
        const ProfanityData data = filter.CheckText(c.text, "check");
        EXPECT_EQ(data.text, c.text);
        EXPECT_EQ(data.readableText, c.readable);
        EXPECT_EQ(data.blacklisted, !c.words.empty() || !c.expressions.empty());
        // A list is absent, not empty, when nothing of its kind was found.
        EXPECT_EQ(data.wordsFound.has_value(), !c.words.empty());
        EXPECT_EQ(data.wordsFound.value_or(std::vector<BannedWord>{}), c.words);
        EXPECT_EQ(data.expressionsFound.has_value(), !c.expressions.empty());
        EXPECT_EQ(data.expressionsFound.value_or(std::vector<BannedWord>{}), c.expressions);
        EXPECT_EQ(detections, data.blacklisted ? std::vector<std::string>{"check:" + c.text} : std::vector<std::string>{});

        detections.clear();
        EXPECT_EQ(filter.FilterText(c.text, "filter"), c.filtered);
        EXPECT_EQ(static_cast<int>(detections.size()), c.filterEvents);
        for (const std::string& detection : detections) EXPECT_TRUE(detection.starts_with("filter:"));

        detections.clear();
        EXPECT_EQ(filter.HasProfanity(c.text), c.has);
        EXPECT_TRUE(detections.empty());
    }
    EXPECT_FALSE(filter.HasProfanity(""));
}

TEST_F(ProfanityManagerTest, FilterTextLogsWhatItFoundAndTheFinalText) {
    filter.Initialize();
    EXPECT_EQ(filter.FilterText("Big.Bad", "e"), "*******");
    EXPECT_EQ(LoggedWith("FilterText: Found blacklisted words=bad"), 1);
    EXPECT_EQ(LoggedWith("FilterText: Found blacklisted expressions=big bad"), 1);
    EXPECT_EQ(LoggedWith("FilterText: final string=*******"), 1);
}

TEST_F(ProfanityManagerTest, TheReadableFormRemovesMarkupAndMapsEveryCharacterInPlace) {
    struct Case {
        std::string text;
        std::string withoutMarkup;
        std::string readable;
    };
    const Case cases[] = {
        {"54!1|3708+", "54!1|3708+", "saiiietobt"},
        {",./-_~;:\n\t\b\r", ",./-_~;:\n\t\b\r", "            "},
        {"AbC \xC3\x89", "AbC \xC3\x89", "abc \xC3\xA9"},
        // Colour tags: six of the hexadecimal digits, '|' and '/'.
        {"[ff00AA]x[a|b/c9]y", "xy", "xy"},
        {"[abcdeg]x[abcde]", "[abcdeg]x[abcde]", "[abcdeg]x[abcde]"},
        // Style tags: one to three of p, b, i, u, s, with an optional leading slash.
        {"[b]x[/i][bus]y[/pbs][bb b]", "xy[bb b]", "xy[bb b]"},
        // Opening link tags, up to the next bracket.
        {"[url=http://a.b/c]link[/url]", "link[/url]", "link[ url]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProfanityManager::RemoveSpecialCharacters(c.text), c.withoutMarkup);
        EXPECT_EQ(ProfanityManager::RemoveLeetAndSeparators(c.text), c.readable);
    }
}

TEST_F(ProfanityManagerTest, ReplaceTextAtIndexMasksInsideTheTextOnly) {
    struct Case {
        BannedWord word;
        std::string replaced;
    };
    const Case cases[] = {
        {{"ab", 0}, "**cdef"},
        {{"xyz", 4}, "abcd**"},
        {{"x", 6}, "abcdef"},
        {{"abc", -1}, "**cdef"},
        {{"\xC3\xA9\xC3\xA9", 1}, "a**def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.value + "@" + std::to_string(c.word.index));
        EXPECT_EQ(ProfanityManager::ReplaceTextAtIndex("abcdef", c.word, u'*'), c.replaced);
    }
    EXPECT_EQ(ProfanityManager::ReplaceTextAtIndex("\xC3\xA9\xC3\xA9x", {"xx", 1}, u'*'), "\xC3\xA9**");
}

}  // namespace
