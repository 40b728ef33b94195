/*
 * Loads lists of banned words and expressions, then checks and masks texts against them. Checks
 * run on a readable form of the text, in which tags are removed and look-alike characters,
 * separators and case are normalised. Words are looked up as whole tokens in a hash set, while
 * expressions are searched as substrings in list order. Masking uses the positions a check
 * reports, counted in UTF-16 units, and then makes a second pass over the text with its separators
 * taken out. Initialize has to run first, since the lists start empty.
 */
#include "framework/user/ProfanityManager.h"

#include <regex>
#include <utility>

#include "core/Log.h"
#include "core/util/Any.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/AssetManager.h"
#include "platform/base/Culture.h"
#include "platform/base/Utf16.h"
#include "platform/engine/TextAsset.h"

namespace Framework::User {

namespace {

using Online::BannedWord;
using Online::ProfanityData;

// Colour tags (six characters of the hexadecimal digits, '|' and '/' in brackets), style tags ([b], [/i], [bi], ...) and opening link tags ([url=...]). "[^\n]" stands where a
// lazy "." reaches the next "]": any character but a line feed, as the list files' markup
// has always been read.
const std::regex& MarkupPattern() {
    // Compiled once, on the first call, and shared afterwards. The lazy link part stops at the
    // first "]": "[url=x]go]" loses "[url=x]" and keeps "go]".
    static const std::regex pattern(R"((\[([a-f|A-F|0-9|/]{6}?)\])|(\[/?([pbius]{1,3}?)\])|(\[url=([^\n]*?)\]))",
                                    std::regex::ECMAScript | std::regex::optimize);
    return pattern;
}

// The readable form of one ASCII character (leet first, then separators, then case).
struct AsciiMap {
    char to[128];
    AsciiMap() {
        // Later writes win, so the order of the three steps matters: '!' is both a separator and a
        // leet character, and ends as 'i' because the leet loop runs last.
        for (int c = 0; c < 128; ++c) to[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        for (char16_t s : ProfanityManager::separators) to[s] = ' ';
        for (std::size_t i = 0; i < ProfanityManager::leetChar1.size(); ++i)
            to[ProfanityManager::leetChar1[i]] = static_cast<char>(ProfanityManager::leetChar2[i]);
    }
};

// Calls `each` with every piece of the text between single spaces (empty pieces included).
template <class Each>
void ForEachToken(std::string_view text, Each&& each) {
    // Text without a space gives one piece, and empty text gives one empty piece. "a  b" gives
    // "a", "" and "b"; CheckText needs that empty piece to keep its positions right.
    for (;;) {
        const std::size_t space = text.find(' ');
        each(text.substr(0, space));
        if (space == std::string_view::npos) return;
        text.remove_prefix(space + 1);
    }
}

// The parts are views into the given text, which has to stay alive and unchanged while they are
// used.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    ForEachToken(text, [&](std::string_view token) { parts.push_back(token); });
    return parts;
}

std::int32_t Units(std::string_view text) { return static_cast<std::int32_t>(Base::Utf16::Length(text)); }

std::string Joined(const std::vector<BannedWord>& words) {
    std::string out;
    for (const BannedWord& word : words) {
        if (!out.empty()) out += ',';
        out += word.value;
    }
    return out;
}

// The text of a list file: a text asset, or a text the processors made of the file.
std::optional<std::string> ListFile(AssetManagement::AssetManager& assets, const std::string& id) {
    // A missing asset, a dead one and one of another type all come back as none, which Initialize
    // treats as a file to skip.
    const Any data = assets.TryGetAsset(id);
    if (!AssetManagement::AssetData::IsAlive(data)) return std::nullopt;
    if (const auto* asset = AssetManagement::AssetData::As<Engine::TextAsset>(data)) return asset->text();
    if (const auto* text = AssetManagement::AssetData::As<std::string>(data)) return *text;
    return std::nullopt;
}

}  // namespace

std::string ProfanityManager::RemoveSpecialCharacters(std::string_view text) {
    // Every tag begins with "[": a text without one has nothing to remove.
    if (text.find('[') == std::string_view::npos) return std::string(text);
    std::string out;
    std::regex_replace(std::back_inserter(out), text.begin(), text.end(), MarkupPattern(), "");
    return out;
}

// Tags go first, while their brackets, digits and slashes are still intact: mapping first would
// turn "[/b]" into "[ b]", which the pattern no longer matches. "[b]B4D[/b]" becomes "B4D", then
// "bad".
std::string ProfanityManager::RemoveLeetAndSeparators(std::string_view text) {
    static const AsciiMap ascii;
    std::string out = RemoveSpecialCharacters(text);
    bool other = false;
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 128) {
            c = ascii.to[byte];
        } else {
            // Bytes of multi-byte UTF-8 characters stay as they are here, since changing one alone
            // would break its character.
            other = true;
        }
    }
    // The leet and separator characters are ASCII; the other letters change case by the
    // culture's rule, which keeps every character's length.
    return other ? Base::Culture::Current().ToLower(out) : out;
}

std::string ProfanityManager::ReplaceTextAtIndex(const std::string& str, const BannedWord& word, char16_t c) {
    std::u16string units = Base::Utf16::FromUtf8(str);
    const std::int64_t length = static_cast<std::int64_t>(units.size());
    // The sum is taken in 64 bits so that a large index cannot overflow. The end counts from the
    // raw index, even a negative one: index -1 with a three-unit word gives end 2, so units 0 and
    // 1 are set.
    const std::int64_t end = static_cast<std::int64_t>(word.index) + Units(word.value);
    for (std::int64_t i = std::max<std::int64_t>(word.index, 0); i < end && i < length; ++i) units[static_cast<std::size_t>(i)] = c;
    return Base::Utf16::ToUtf8(units);
}

void ProfanityManager::Initialize() {
    _wordList.clear();
    _wordListLookup.clear();
    _expressionList.clear();
    if (AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance()) {
        // The order of loading is the order of the expression list, which also decides which
        // expression is reported first when several match.
        for (const std::string& language : languages) {
            if (const auto content = ListFile(*assets, std::string(ListFolder) + "bad-exps-" + language + ".csv"))
                AddLines(*content, true);
            if (const auto content = ListFile(*assets, std::string(ListFolder) + "bad-words-" + language + ".csv"))
                AddLines(*content, false);
        }
    }
    // Set even when there is no asset manager or no file was found; it says that loading was
    // tried, not that the lists hold anything.
    _initialized = true;
}

void ProfanityManager::AddWord(std::string word) {
    // The insert copies the word before the next line moves it away, so the two lines cannot be
    // swapped. A duplicate stays once in the set but is repeated in the list.
    _wordListLookup.insert(word);
    _wordList.push_back(std::move(word));
}

void ProfanityManager::AddLines(std::string_view content, bool expressions) {
    while (!content.empty()) {
        const std::size_t feed = content.find('\n');
        std::string_view line = content.substr(0, feed);
        // A last line without a line feed takes all that is left, which empties the content and
        // ends the loop.
        content.remove_prefix(feed == std::string_view::npos ? content.size() : feed + 1);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A blank line (also one of a file with CR LF ends) bans nothing: as an empty
        // expression it would be found in every text.
        if (line.empty()) continue;
        if (expressions || line.find(' ') != std::string_view::npos) {
            _expressionList.emplace_back(line);
        } else {
            // Only the entry as written goes into the set HasProfanity reads; the joined form
            // below goes through AddWord alone, so only CheckText finds it.
            _wordHashSet.emplace(line);
            AddWord(std::string(line));
        }
        // Done for expressions too. The word entry "b.a.d" reads as "b a d", three parts, and so
        // also bans "bad".
        const std::string readable = RemoveLeetAndSeparators(line);
        const std::vector<std::string_view> parts = Split(readable);
        if (parts.size() > 1) {
            std::string joined;
            for (std::string_view part : parts) joined += part;
            AddWord(std::move(joined));
        }
    }
}

// Gathers every finding before it raises the event, so handlers see the complete record. The two
// finding lists stay unset, rather than empty, when nothing of their kind was found.
ProfanityData ProfanityManager::CheckText(const std::string& text, const std::string& eventID) {
    ProfanityData data;
    data.text = text;
    data.readableText = RemoveLeetAndSeparators(text);
    std::int32_t position = 0;
    ForEachToken(data.readableText, [&](std::string_view token) {
        const std::int32_t units = Units(token);
        if (_wordListLookup.find(token) != _wordListLookup.end()) {
            data.blacklisted = true;
            if (!data.wordsFound) data.wordsFound.emplace();
            data.wordsFound->push_back({std::string(token), position});
        }
        // The extra 1 is the space after the token. In "a  bad" the tokens start at 0, 2 and 3, so
        // "bad" is reported at 3.
        position += units + 1;
    });
    for (const std::string& expression : _expressionList) {
        const std::size_t at = data.readableText.find(expression);
        if (at == std::string::npos) continue;
        data.blacklisted = true;
        if (!data.expressionsFound) data.expressionsFound.emplace();
        // find gives a byte offset; the units of the text before it turn that into the UTF-16
        // position masking needs.
        data.expressionsFound->push_back({expression, Units(std::string_view(data.readableText).substr(0, at))});
    }
    if (data.blacklisted) OnProfanityDetected.Raise(eventID, data);
    return data;
}

bool ProfanityManager::HasProfanity(const std::string& text) const {
    if (text.empty()) return false;
    const std::string readable = RemoveLeetAndSeparators(text);
    bool found = false;
    // The token walk cannot be stopped early, so once a word is found the flag only skips the
    // remaining lookups.
    ForEachToken(readable, [&](std::string_view token) { found = found || _wordHashSet.find(token) != _wordHashSet.end(); });
    if (found) return true;
    for (const std::string& expression : _expressionList)
        if (readable.find(expression) != std::string::npos) return true;
    return false;
}

std::string ProfanityManager::FilterText(const std::string& text, const std::string& eventID) {
    const ProfanityData data = CheckText(text, eventID);
    std::string result = text;
    if (data.blacklisted) {
        if (data.wordsFound) {
            Log::DebugCategory(LogId, "FilterText: Found blacklisted words=" + Joined(*data.wordsFound));
            // Each masked unit is replaced by exactly one "*", so the text keeps its length and
            // the positions of later findings stay valid. Overlapping findings just write the same
            // stars again.
            for (const BannedWord& word : *data.wordsFound) result = ReplaceTextAtIndex(result, word, u'*');
        }
        if (data.expressionsFound) {
            Log::DebugCategory(LogId, "FilterText: Found blacklisted expressions=" + Joined(*data.expressionsFound));
            for (const BannedWord& word : *data.expressionsFound) result = ReplaceTextAtIndex(result, word, u'*');
        }
        Log::DebugCategory(LogId, "FilterText: final string=" + result);
    }
    // Runs on the already masked text, and also when the first check found nothing: that is how "b
    // a d" is caught although none of its tokens is banned.
    return FilterTextInASingleConcatenatedWord(result, eventID);
}

std::string ProfanityManager::FilterTextInASingleConcatenatedWord(const std::string& text, const std::string& eventID) {
    const std::string readable = RemoveLeetAndSeparators(text);
    const std::vector<std::string_view> parts = Split(readable);
    // One part means there was nothing to join, so a second check would only repeat the first.
    if (parts.size() <= 1) return text;
    std::string joined;
    for (std::string_view part : parts) joined += part;
    // The joined text has no spaces, so it is checked as a single token: a banned word has to
    // match all of it, while an expression may lie anywhere inside.
    const ProfanityData data = CheckText(joined, eventID);
    if (!data.blacklisted) return text;
    const BannedWord* first = nullptr;
    if (data.expressionsFound && !data.expressionsFound->empty()) {
        first = &data.expressionsFound->front();
    } else if (data.wordsFound && !data.wordsFound->empty()) {
        first = &data.wordsFound->front();
    }
    std::string masked = joined;
    if (first != nullptr) {
        masked = ReplaceTextAtIndex(joined, *first, u'*');
    } else {
        Log::Debug("Check Text ERROR : bad text found but not a word and not an expression");
    }
    // The parts of the masked joined text, with the input's own character at every place
    // where the text was split (a space when markup made the input shorter than that).
    const std::u16string input = Base::Utf16::FromUtf8(text);
    const std::u16string maskedUnits = Base::Utf16::FromUtf8(masked);
    std::u16string rebuilt;
    std::size_t joinedAt = 0;
    std::size_t inputAt = 0;
    // With "bad" banned, "b-ad" has the parts "b" and "ad" and the masked form "***". The loop
    // appends "*", then the input's "-", then "**", giving "*-**".
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t length = Base::Utf16::Length(parts[i]);
        if (i > 0) {
            rebuilt.push_back(inputAt < input.size() ? input[inputAt] : u' ');
            ++inputAt;
        }
        // append throws when its start lies past the end, which the clamp rules out; a length
        // reaching past the end is simply cut.
        rebuilt.append(maskedUnits, std::min(joinedAt, maskedUnits.size()), length);
        joinedAt += length;
        inputAt += length;
    }
    return rebuilt.empty() ? text : Base::Utf16::ToUtf8(rebuilt);
}

}  // namespace Framework::User
