/*
 * Splits marked-up text into styled runs and builds strings that read back literally. Parse walks
 * from one '<' to the next, hands plain characters to a Builder and lets it judge each possible
 * tag; noparse blocks are handled in Parse itself. The Builder keeps a stack of colours and a
 * stack of sizes, whose tops style whatever is added next. Escape relies on how Parse scans
 * noparse blocks, so the two must change together.
 */
#include "platform/engine/ui/RichText.h"

#include <array>
#include <utility>

#include "platform/engine/ColorUtility.h"

namespace Engine::UI {

namespace {

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

bool NamedColor(std::string_view name, Color& color) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> kNames{{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"clear", {0, 0, 0, 0}},
    }};
    for (const auto& [n, c] : kNames)
        if (n == name) {
            color = c;
            return true;
        }
    return false;
}

bool ParseSize(std::string_view value, int& size) {
    // At most six characters, so n stays at or below 999999 and cannot overflow an int.
    if (value.empty() || value.size() > 6) return false;
    int n = 0;
    for (char ch : value) {
        if (ch < '0' || ch > '9') return false;
        n = n * 10 + (ch - '0');
    }
    // Turns away "0" and "000"; leading zeros are otherwise accepted, so "024" gives 24.
    if (n <= 0) return false;
    size = n;
    return true;
}

class Builder {
public:
    Builder(const Color& color, int size) : _colors{color}, _sizes{size} {}

    void Add(std::string_view chars) {
        if (chars.empty()) return;
        const Color& color = _colors.back();
        const int size = _sizes.back();
        // A run starts only when the style differs, so a tag pair around nothing splits no run.
        if (_runs.empty() || !(_runs.back().color == color) || _runs.back().size != size)
            _runs.push_back({std::string(), color, size});
        _runs.back().text += chars;
    }
    // Handles the tag at the start of `rest` (which begins with '<'); the length it took, or
    // 0 when it is no tag of ours.
    std::size_t Tag(std::string_view rest) {
        const std::size_t close = rest.find('>');
        if (close == std::string_view::npos) return 0;
        const std::string_view body = rest.substr(1, close - 1);
        // In "<b <size=20>" the first '>' belongs to the later tag: refusing here lets Parse show
        // this '<' and still reach that tag.
        if (body.find('<') != std::string_view::npos) return 0;
        // For "<color=red>" close is 10 and taken is 11, so Parse resumes right after the '>'.
        const std::size_t taken = close + 1;
        // Colours and sizes close independently: in "<color=red><size=20>a</color>b" the b is back
        // in the base colour but still at size 20.
        if (body == "/color") return Pop(_colors) ? taken : 0;
        if (body == "/size") return Pop(_sizes) ? taken : 0;
        if (body.starts_with("color=")) {
            std::string_view value = body.substr(6);
            // The length check keeps a lone quote from counting as both the opening and the
            // closing one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            Color color;
            if (!NamedColor(value, color) && !ColorUtility::TryParseHtmlString(value, color)) return 0;
            _colors.push_back(color);
            return taken;
        }
        if (body.starts_with("size=")) {
            int size = 0;
            if (!ParseSize(body.substr(5), size)) return 0;
            _sizes.push_back(size);
            return taken;
        }
        return 0;
    }
    std::vector<TextRun> Take() { return std::move(_runs); }

private:
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // The bottom entry is the base style and stays, so back() in Add has something to read.
        if (stack.size() <= 1) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> _colors;
    std::vector<int> _sizes;
    std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor, int baseSize) {
    Builder out(baseColor, baseSize);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            out.Add(text.substr(i));
            break;
        }
        out.Add(text.substr(i, lt - i));
        const std::string_view rest = text.substr(lt);
        if (rest.starts_with(kNoParse)) {
            const std::size_t from = lt + kNoParse.size();
            const std::size_t end = text.find(kNoParseEnd, from);
            if (end == std::string_view::npos) {
                out.Add(text.substr(from));
                break;
            }
            out.Add(text.substr(from, end - from));
            i = end + kNoParseEnd.size();
            continue;
        }
        const std::size_t taken = out.Tag(rest);
        if (taken == 0) {
            // Steps over just the '<', so what follows is scanned again and may hold a tag of its
            // own.
            out.Add("<");
            i = lt + 1;
        } else {
            i = lt + taken;
        }
    }
    return out.Take();
}

std::string RichText::Escape(std::string_view plain) {
    if (plain.find('<') == std::string_view::npos) return std::string(plain);
    // Inside <noparse> only "</noparse>" is markup: closing and reopening the block after
    // every '<' keeps any '<' of the text from starting it.
    std::string out(kNoParse);
    // "a<b" becomes "<noparse>a<</noparse><noparse>b</noparse>", which Parse joins back into one
    // run "a<b".
    for (char ch : plain) {
        out += ch;
        if (ch == '<') {
            out += kNoParseEnd;
            out += kNoParse;
        }
    }
    out += kNoParseEnd;
    return out;
}

}  // namespace Engine::UI
