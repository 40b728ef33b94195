#pragma once
// The device's filter of player texts (names, messages) against lists of banned words and
// expressions.
//
//   ProfanityManager::Instance()->Initialize();
//   ProfanityData found = ProfanityManager::Instance()->CheckText(name, "name");
//   std::string shown = ProfanityManager::Instance()->FilterText(message, "chat");
//
// The lists are text assets read through the asset manager, for the languages "EN" then
// "nolang": "CalderFramework/ProfanityList/bad-exps-<language>.csv" (expressions) and
// ".../bad-words-<language>.csv" (words), one entry a line; a missing file is skipped. A line
// of the word file that holds a space is an expression. An entry whose readable form splits
// into several parts at spaces also bans those parts joined ("big bad" bans "bigbad").
// Entries are compared as they stand with readable texts, so one with upper-case letters,
// leet characters or separators never matches. Without Initialize nothing is found.
//
// The readable form of a text: the markup (colour, style and opening link tags) removed,
// then each character mapped, the length kept: the leet characters 5 4 ! 1 | 3 7 0 8 + read as
// s a i i i e t o b t, the separators ! , . / - _ ~ ; : line feed, tab, backspace and carriage
// return as a space, anything else lower-cased.
//
// CheckText splits the readable text at single spaces (empty tokens count) and reports each
// token that is a banned word, and the first occurrence of each banned expression anywhere,
// with their positions in the readable text; HasProfanity answers the same question without
// the joined forms and without an event. FilterText masks with "*" every finding at its
// position in the input text (the same positions when the text holds no markup), then joins
// the readable parts without spaces and masks the first finding of that joined form, keeping
// the input's separators ("B.a.D" becomes "*.*.*" with bad banned). OnProfanityDetected is
// raised by every check that finds something, so FilterText may raise it twice.
//
// Positions and lengths count UTF-16 units. Main thread only; handlers may be added and
// removed from any thread. Messages are debug messages in the category "ProfanityManager".

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/HandlerList.h"
#include "core/Singleton.h"
#include "framework/online/BannedWord.h"
#include "framework/online/ProfanityData.h"

namespace Framework::User {

class ProfanityManager : public Singleton<ProfanityManager> {
public:
    using BannedWord = Online::BannedWord;
    using ProfanityData = Online::ProfanityData;

    static constexpr std::string_view LogId = "ProfanityManager";
    static constexpr std::string_view ListFolder = "CalderFramework/ProfanityList/";
    static inline const std::vector<std::string> languages = {"EN", "nolang"};
    static constexpr std::u16string_view leetChar1 = u"54!1|3708+";
    static constexpr std::u16string_view leetChar2 = u"saiiietobt";
    static constexpr std::u16string_view separators = u"!,./-_~;:\n\t\b\r";

    ProfanityManager() = default;

    // (event id, record) for every check that finds something.
    HandlerList<const std::string&, const ProfanityData&> OnProfanityDetected;

    // Reads the lists anew (the quick-test set keeps what it holds).
    void Initialize();
    bool initialized() const { return _initialized; }

    ProfanityData CheckText(const std::string& text, const std::string& eventID);
    std::string FilterText(const std::string& text, const std::string& eventID);
    bool HasProfanity(const std::string& text) const;

    static std::string RemoveLeetAndSeparators(std::string_view text);
    static std::string RemoveSpecialCharacters(std::string_view text);
    // The text with the characters from the word's index, for the length of its value, set to
    // `c`; positions outside the text are left out.
    static std::string ReplaceTextAtIndex(const std::string& str, const BannedWord& word, char16_t c);

    // Texts looked up by string_view without a copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

    const std::vector<std::string>& wordList() const { return _wordList; }
    const std::vector<std::string>& expressionList() const { return _expressionList; }
    const TextSet& wordHashSet() const { return _wordHashSet; }

private:
    void AddLines(std::string_view content, bool expressions);
    void AddWord(std::string word);
    std::string FilterTextInASingleConcatenatedWord(const std::string& text, const std::string& eventID);

    bool _initialized = false;
    std::vector<std::string> _wordList;
    // Exactly the entries of _wordList, for the exact-token test.
    TextSet _wordListLookup;
    TextSet _wordHashSet;
    std::vector<std::string> _expressionList;
};

}  // namespace Framework::User
