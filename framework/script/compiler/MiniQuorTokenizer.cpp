#include "framework/script/compiler/MiniQuorTokenizer.h"

#include <array>
#include <cstdint>

namespace QuorScript {

namespace {

// For each first character of an operator-table entry: present, and the characters that can
// follow it in a two-character entry.
struct OperatorIndex {
    std::array<bool, 128> isFirst{};
    std::array<std::string, 128> seconds;

    OperatorIndex() {
        for (const std::string& op : MiniQuorTokenizer::Operators()) {
            const auto first = static_cast<unsigned char>(op[0]);
            isFirst[first] = true;
            if (op.size() == 2 && seconds[first].find(op[1]) == std::string::npos) seconds[first] += op[1];
        }
    }
};

const OperatorIndex& Index() {
    static const OperatorIndex index;
    return index;
}

// One code point of UTF-8 text; malformed bytes read as themselves, one at a time.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

CodePoint Decode(std::string_view text, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) return {b0, 1};
    const std::size_t need = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (need == 0 || at + need > text.size()) return {b0, 1};
    char32_t value = b0 & (0x7F >> need);
    for (std::size_t k = 1; k < need; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0) != 0x80) return {b0, 1};
        value = (value << 6) | (b & 0x3F);
    }
    return {value, need};
}

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Letters: the ASCII ones, and outside ASCII every code point of the letter-bearing ranges
// that is not white space, punctuation or a symbol of the Latin-1 and general-punctuation
// blocks.
bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    if (IsWhiteSpace(c)) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, shapes
    if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
    if (c >= 0xFE00 && c <= 0xFE6F) return false;  // variation selectors, small forms
    if (c >= 0xFF00 && c <= 0xFF20) return false;  // full-width punctuation and digits
    return c != 0xFFFD;
}

bool IsNumberPart(char c) {
    return (c >= '0' && c <= '9') || c == 'l' || c == 'u' || c == 'x' || c == '.' || (c >= 'a' && c <= 'f');
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

const std::vector<std::string>& MiniQuorTokenizer::Operators() {
    static const std::vector<std::string> table = {
        "(",  ")",  "{",  "}",  "[",  "]",  "+",  "-",  "*",  "=",  "==", "!=", "<", ">",
        ">=", "<=", "/",  "+=", "-=", "/=", "*=", "&=", "|=", "%=", "%",  "^",  "&&", "||",
        "&",  "|",  ",",  ";",  ".",  "?",  ":",  "++", "--", "//", "/*", "*/"};
    return table;
}

MiniQuorTokenizer::MiniQuorTokenizer() { Index(); }

std::vector<Token> MiniQuorTokenizer::TokenizeExpression(std::string_view text) const {
    const OperatorIndex& index = Index();
    std::vector<Token> tokens;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 128 && index.isFirst[c]) {
            std::string op(1, static_cast<char>(c));
            ++i;
            if (i < n && index.seconds[c].find(text[i]) != std::string::npos) op += text[i++];
            if (op == "//") {
                while (i < n && text[i] != '\n') ++i;
            } else if (op == "/*") {
                while (i < n) {
                    if (text[i] == '\n') ++line;
                    if (text[i] == '*' && i + 1 < n && text[i + 1] == '/') {
                        i += 2;
                        break;
                    }
                    ++i;
                }
            } else {
                tokens.emplace_back(std::move(op), TokenType::Operator, line);
            }
            continue;
        }
        if (c == '\'' || c == '"') {
            const char quote = static_cast<char>(c);
            std::string value;
            ++i;
            while (i < n && text[i] != quote) {
                char ch = text[i++];
                if (ch == '\\') {
                    // A backslash at the very end of the text adds nothing.
                    if (i >= n) break;
                    ch = text[i++];
                    if (ch == 't') ch = '\t';
                    else if (ch == 'n') ch = '\n';
                }
                value += ch;
            }
            if (i < n) ++i;
            tokens.emplace_back(std::move(value), TokenType::String, line);
            continue;
        }
        if (IsDigit(c)) {
            std::string value;
            while (i < n && IsNumberPart(Lower(text[i]))) value += Lower(text[i++]);
            tokens.emplace_back(std::move(value), TokenType::Number, line);
            continue;
        }
        const CodePoint cp = Decode(text, i);
        if (IsLetter(cp.value) || cp.value == '_') {
            const std::size_t start = i;
            while (i < n) {
                const CodePoint next = Decode(text, i);
                if (!IsLetter(next.value) && !IsDigit(next.value) && next.value != '_') break;
                i += next.length;
            }
            std::string word(text.substr(start, i - start));
            TokenType type = TokenType::Litteral;
            if (word == "true" || word == "false") type = TokenType::Boolean;
            else if (word == "as" || word == "is") type = TokenType::Operator;
            tokens.emplace_back(std::move(word), type, line);
            continue;
        }
        if (IsWhiteSpace(cp.value)) {
            if (cp.value == '\n') ++line;
            i += cp.length;
            continue;
        }
        tokens.emplace_back(std::string(text.substr(i, cp.length)), TokenType::Unknown, line);
        i += cp.length;
    }
    return tokens;
}

}  // namespace QuorScript
