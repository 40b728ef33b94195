/*
 * Splits number text into a sign, a run of digits and an exponent, without computing a value. Scan
 * moves one index from left to right over white space, a leading sign, digits with separators, an
 * exponent and a trailing sign. Each part moves the index past what it accepts, and anything left
 * over at the end rejects the whole text. Signs and separators come from the culture and may be
 * several bytes long, so they are matched as strings.
 */
#include "platform/base/internal/NumberScan.h"

namespace Base::NumberScan {
namespace {

// Digits stop being added once the exponent reaches this, so the largest result is 9999999999
// (999999999 and one more 9), well within 64 bits.
constexpr std::int64_t kExponentCap = 1000000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool MatchAt(std::string_view text, std::size_t i, std::string_view what) {
    // An empty sign or separator must not match: it would be accepted without moving the index,
    // and the digit loop in Scan would not end.
    return !what.empty() && text.substr(i, what.size()) == what;
}

}  // namespace

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsWhite(text[b])) ++b;
    while (e > b && IsWhite(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::optional<Scanned> Scan(std::string_view text, const Culture::NumberFormat& nf, Options options) {
    Scanned out;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsWhite(text[i])) ++i;

    bool signSeen = false;
    if (MatchAt(text, i, nf.negativeSign)) {
        out.negative = true;
        signSeen = true;
        i += nf.negativeSign.size();
    } else if (MatchAt(text, i, nf.positiveSign)) {
        signSeen = true;
        i += nf.positiveSign.size();
    }

    bool inFraction = false;
    while (i < n) {
        if (IsDigit(text[i])) {
            out.digits += text[i++];
            if (!inFraction) ++out.integerDigits;
        } else if (options.decimalPoint && !inFraction && MatchAt(text, i, nf.decimalSeparator)) {
            inFraction = true;
            i += nf.decimalSeparator.size();
        } else if (options.thousands && !inFraction && !out.digits.empty() && MatchAt(text, i, nf.groupSeparator)) {
            i += nf.groupSeparator.size();
        } else {
            break;
        }
    }
    if (out.digits.empty()) return std::nullopt;

    if (options.exponent && i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (MatchAt(text, j, nf.negativeSign)) {
            negativeExponent = true;
            j += nf.negativeSign.size();
        } else if (MatchAt(text, j, nf.positiveSign)) {
            j += nf.positiveSign.size();
        }
        if (j < n && IsDigit(text[j])) {
            std::int64_t e = 0;
            while (j < n && IsDigit(text[j])) {
                if (e < kExponentCap) e = e * 10 + (text[j] - '0');
                ++j;
            }
            out.exponent = negativeExponent ? -e : e;
            i = j;
        }
        // An 'e' without digits is not consumed, so the text fails below.
    }

    while (true) {
        while (i < n && IsWhite(text[i])) ++i;
        // One sign at most: "5-" sets signSeen and goes round again to skip white space after the
        // sign, while "-5-" leaves its second sign unread and fails.
        if (options.trailingSign && !signSeen) {
            if (MatchAt(text, i, nf.negativeSign)) {
                out.negative = true;
                signSeen = true;
                i += nf.negativeSign.size();
                continue;
            }
            if (MatchAt(text, i, nf.positiveSign)) {
                signSeen = true;
                i += nf.positiveSign.size();
                continue;
            }
        }
        break;
    }
    if (i != n) return std::nullopt;
    return out;
}

}  // namespace Base::NumberScan
