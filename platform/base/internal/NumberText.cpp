/*
 * Writes integers and floating-point numbers as text, by a standard specifier (a letter and a
 * precision) or a custom pattern. A value first becomes Digits, read as 0.digits times 10 to the
 * power of scale, so 1200 is "12" with scale 4; zero has no digits and scale 0. Rounding, percent
 * and thousands scaling then work on the decimal digits alone. ParseStandard picks the path:
 * FormatCustom for patterns, General or FormatStandardDigits for most letters, and direct integer
 * text for D, R, X and plain G. Rounding has to come before the sign and the exponent are written,
 * since it can turn a number into zero or raise its scale.
 */
#include "platform/base/internal/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace Base::NumberText {
namespace {

constexpr const char* kBadFormat = "Format specifier was invalid.";
constexpr int kMaxPrecision = 99;

using NumberFormat = Culture::NumberFormat;

// An unsigned integer of any size, just enough to expand doubles exactly.
class BigUInt {
public:
    // The high limb is added just when it is not zero, so a small value starts with a single limb;
    // zero is one limb of 0.
    explicit BigUInt(std::uint64_t v) {
        _limbs.push_back(static_cast<std::uint32_t>(v));
        if (v >> 32) _limbs.push_back(static_cast<std::uint32_t>(v >> 32));
    }

    void MulSmall(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : _limbs) {
            // Cannot overflow: the largest product plus the largest carry, (2^32 - 1) * (2^32 - 1)
            // + (2^32 - 1), is still below 2^64.
            const std::uint64_t p = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry) _limbs.push_back(static_cast<std::uint32_t>(carry));
    }

    void ShiftLeft(int bits) {
        const int whole = bits / 32;
        const int part = bits % 32;
        // Without this test a shift by a multiple of 32 would evaluate limb >> 32, which is
        // undefined for a 32-bit value. A shift by 70 moves the bits by 6 here and then puts two
        // zero limbs in at the low end.
        if (part) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : _limbs) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry) _limbs.push_back(carry);
        }
        _limbs.insert(_limbs.begin(), static_cast<std::size_t>(whole), 0u);
    }

    // Decimal digits, most significant first, without leading zeros ("0" for zero).
    std::string ToDecimal() const {
        // Works on a copy, dividing it by 10^9 until nothing is left; each remainder gives nine
        // decimal digits, lowest first.
        std::vector<std::uint32_t> n = _limbs;
        std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
        while (!(n.size() == 1 && n[0] == 0) && !n.empty()) {
            std::uint64_t rem = 0;
            for (std::size_t i = n.size(); i-- > 0;) {
                // The remainder carried down is below 10^9, so each quotient fits back into its
                // 32-bit limb.
                const std::uint64_t cur = (rem << 32) | n[i];
                n[i] = static_cast<std::uint32_t>(cur / 1000000000u);
                rem = cur % 1000000000u;
            }
            chunks.push_back(static_cast<std::uint32_t>(rem));
            while (n.size() > 1 && n.back() == 0) n.pop_back();
        }
        if (chunks.empty()) return "0";
        std::string out = std::to_string(chunks.back());
        for (std::size_t i = chunks.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(chunks[i]);
            // Every chunk but the first written stands for exactly nine digits, so its leading
            // zeros must be restored: 5000000007 gives the chunks 7 and 5, and the text "5" +
            // "000000007".
            out.append(9 - part.size(), '0');
            out += part;
        }
        return out;
    }

private:
    std::vector<std::uint32_t> _limbs;  // least significant first
};

// |value| as an unsigned number (exact for the most negative value too).
std::uint64_t AbsoluteMagnitude(std::int64_t value) {
    // Negating in unsigned arithmetic wraps by definition, whereas -value would overflow for
    // -2^63.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// The scale counts from the front of the digits, so cutting zeros at the back leaves it alone:
// "1200" with scale 4 becomes "12" with scale 4. When no digit is left, the scale goes to 0, the
// form of zero that the writers below rely on.
void TrimTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads the scientific text of std::to_chars ("-1.2345e+07") into digits.
Digits FromScientificText(std::string_view text) {
    Digits d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    int exponent = 0;
    if (i < text.size()) {
        ++i;
        bool negativeExponent = false;
        // The sign is taken by hand because std::from_chars does not accept a '+'.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        if (negativeExponent) exponent = -exponent;
    }
    const std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) return Digits{d.negative, {}, 0};
    d.digits.erase(0, lead);
    // Scientific text has one digit before the point and Digits has none, hence the + 1:
    // "1.2345e+07" becomes "12345" with scale 8.
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// The shortest round-trip digits of a double or a float.
template <class T>
Digits ShortestOf(T value) {
    if (value == 0) return Digits{std::signbit(value), {}, 0};
    char buf[64];
    // The overload for T decides what "shortest" means: the float 0.1 gives "1e-01", but widened
    // to a double it would need 0.10000000149011612.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientificText(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

struct Standard {
    char letter;
    int precision;  // -1 when the specifier has no digits
};

// A standard specifier is one ASCII letter and optional digits; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view specifier) {
    // An empty specifier means "G" without a precision.
    if (specifier.empty()) return Standard{'G', -1};
    const char c = specifier[0];
    // Any ASCII letter passes here; one that stands for no format is rejected later, by the switch
    // that formats. "D2x" is not a letter with digits, so it becomes a custom pattern.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    int precision = -1;
    for (std::size_t i = 1; i < specifier.size(); ++i) {
        if (specifier[i] < '0' || specifier[i] > '9') return std::nullopt;
        precision = (precision < 0 ? 0 : precision) * 10 + (specifier[i] - '0');
        // Checked after each digit, so a long run of digits throws before precision can overflow.
        // Leading zeros do no harm: "D005" is precision 5.
        if (precision > kMaxPrecision) throw FormatException(kBadFormat);
    }
    return Standard{c, precision};
}

// Splits integer digits into groups from the right by the culture's group sizes.
std::string Group(std::string_view intDigits, const NumberFormat& nf) {
    const std::vector<int>& sizes = nf.groupSizes;
    if (sizes.empty() || sizes[0] <= 0) return std::string(intDigits);
    std::vector<std::string_view> parts;
    std::size_t end = intDigits.size();
    std::size_t gi = 0;
    int size = sizes[0];
    // The last size repeats, and a size of 0 leaves the rest in one piece. With commas, 1234567
    // becomes 1,234,567 for sizes {3}, 12,34,567 for {3, 2} and 1234,567 for {3, 0}. The strict
    // comparison keeps "123" from getting an empty group in front.
    while (size > 0 && end > static_cast<std::size_t>(size)) {
        parts.push_back(intDigits.substr(end - static_cast<std::size_t>(size), static_cast<std::size_t>(size)));
        end -= static_cast<std::size_t>(size);
        if (gi + 1 < sizes.size()) size = sizes[++gi];
    }
    parts.push_back(intDigits.substr(0, end));
    std::string out;
    for (std::size_t i = parts.size(); i-- > 0;) {
        out += parts[i];
        if (i > 0) out += nf.groupSeparator;
    }
    return out;
}

// The integer digits and `fractionDigits` decimals of a rounded number.
void AppendFixed(std::string& out, const Digits& n, int fractionDigits, bool grouped, const NumberFormat& nf) {
    // The number must be rounded to `fractionDigits` already, as digits beyond them are dropped
    // here without rounding. Places past the last digit are filled with '0'.
    int digPos = n.scale;
    std::size_t di = 0;
    auto next = [&]() { return di < n.digits.size() ? n.digits[di++] : '0'; };
    if (digPos > 0) {
        std::string whole;
        for (int k = 0; k < digPos; ++k) whole += next();
        out += grouped ? Group(whole, nf) : whole;
    } else {
        out += '0';
    }
    if (fractionDigits > 0) {
        out += nf.decimalSeparator;
        // A negative scale stands for zeros between the point and the first digit: 0.005 is "5"
        // with scale -2, so with four decimals it takes two zeros, then '5', then a filling '0',
        // giving "0.0050".
        if (digPos < 0) {
            const int zeros = std::min(-digPos, fractionDigits);
            out.append(static_cast<std::size_t>(zeros), '0');
            fractionDigits -= zeros;
        }
        while (fractionDigits-- > 0) out += next();
    }
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign,
                    const NumberFormat& nf) {
    out += letter;
    if (exponent < 0) {
        out += nf.negativeSign;
        exponent = -exponent;
    } else if (positiveSign) {
        out += nf.positiveSign;
    }
    const std::string text = std::to_string(exponent);
    // A minimum, not a limit: with minDigits 3 the exponent 4 is written "004", and a longer
    // exponent is written whole.
    if (static_cast<int>(text.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
    out += text;
}

void AppendSign(std::string& out, const Digits& n, const NumberFormat& nf) {
    // Call this after rounding: -0.004 with "F2" has no digits left by then and is written "0.00",
    // without a sign. Negative zero loses its sign in the same way.
    if (n.negative && !n.IsZero()) out += nf.negativeSign;
}

// "G": fixed notation unless the exponent reaches `maxDigits` or falls below -5.
std::string General(const Digits& n, int maxDigits, char expLetter, const NumberFormat& nf) {
    std::string out;
    AppendSign(out, n, nf);
    int digPos = n.scale;
    bool scientific = false;
    // The scale is one more than the exponent. 0.0001 has scale -3 and stays fixed; 0.00001 has
    // scale -4 and is written 1E-05. At the upper end, with maxDigits 15, 10^14 (scale 15) is
    // fixed and 10^15 (scale 16) is 1E+15.
    if (digPos > maxDigits || digPos < -3) {
        // Scientific notation puts a single digit before the point; the real exponent is taken
        // from n.scale at the end.
        digPos = 1;
        scientific = true;
    }
    std::size_t di = 0;
    const std::size_t len = n.digits.size();
    if (digPos > 0) {
        do {
            out += di < len ? n.digits[di++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // Since trailing zeros are trimmed, a point is written just when something follows it. 0.05 is
    // "5" with scale -1: "0", the point, one zero for the scale, then the digit.
    if (di < len || digPos < 0) {
        out += nf.decimalSeparator;
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        while (di < len) out += n.digits[di++];
    }
    if (scientific) AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expLetter, 2, true, nf);
    return out;
}

// "F", "N", "E", "P" and "G" with a precision, on digits that are exact.
std::string FormatStandardDigits(Digits n, char letter, int precision, const NumberFormat& nf) {
    // Takes its own copy of the digits, so rounding and scaling do not reach the caller's number.
    // The case of the letter matters just for the exponent letter.
    const bool lower = letter >= 'a';
    std::string out;
    switch (lower ? static_cast<char>(letter - 'a' + 'A') : letter) {
        case 'G':
            // The precision is at least 1 here, as both callers handle "G" and "G0" themselves; a
            // count of -1 would make Round clear the number.
            Round(n, precision);
            return General(n, precision, lower ? 'e' : 'E', nf);
        case 'F':
        case 'N': {
            const int p = precision < 0 ? nf.decimalDigits : precision;
            // The scale is the number of integer digits, so scale + p digits are kept: 1234.56
            // with one decimal keeps 4 + 1 digits and becomes 1234.6. For 0.009 with two decimals
            // the count is 0, and the rounding still carries up to 0.01.
            Round(n, n.scale + p);
            AppendSign(out, n, nf);
            AppendFixed(out, n, p, letter == 'N' || letter == 'n', nf);
            return out;
        }
        case 'E': {
            const int p = precision < 0 ? 6 : precision;
            // One digit before the point and p after it. 12345.678 with "E2" keeps "123" and has
            // scale 5, so it is written 1.23E+004. The exponent is read after this step because
            // 9.999 rounds up to 1.00E+001.
            Round(n, p + 1);
            AppendSign(out, n, nf);
            std::size_t di = 0;
            auto next = [&]() { return di < n.digits.size() ? n.digits[di++] : '0'; };
            out += next();
            if (p > 0) {
                out += nf.decimalSeparator;
                for (int k = 0; k < p; ++k) out += next();
            }
            AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, lower ? 'e' : 'E', 3, true, nf);
            return out;
        }
        case 'P': {
            const int p = precision < 0 ? nf.percentDecimalDigits : precision;
            // Multiplies by 100 exactly, by moving the point: 0.125 becomes 12.5. Zero must keep
            // scale 0, or it would be written with two integer digits, "00".
            if (!n.IsZero()) n.scale += 2;
            Round(n, n.scale + p);
            AppendSign(out, n, nf);
            AppendFixed(out, n, p, true, nf);
            if (nf.percentPattern == 0) out += ' ';
            out += nf.percentSymbol;
            return out;
        }
        default:
            throw FormatException(kBadFormat);
    }
}

// Index of the start of section 0, 1 (negative) or 2 (zero) of a custom pattern; a missing
// or empty section falls back to section 0.
std::size_t FindSection(std::string_view format, int section) {
    // `section` counts down at each ';' outside quotes and escapes. In "0.0;;zero" section 1 is
    // empty and gives 0, the start of the pattern, while section 2 gives the offset of "zero".
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
    return 0;
}

// The sign takes three bytes in UTF-8, so a caller that has read the first one steps over two
// more.
bool IsPerMilleAt(std::string_view format, std::size_t i) {
    return format.substr(i, 3) == "\xE2\x80\xB0";
}

// Custom patterns: '0' and '#' digit places, '.' decimal point, ',' grouping (or, right
// before the point or the end, division by 1000), '%' and per mille scaling, "E+0" exponents,
// quoted literals and '\' escapes, and up to three sections "positive;negative;zero".
std::string FormatCustom(Digits number, std::string_view format, const NumberFormat& nf) {
    // Works in two passes over one section. The first counts the digit places, finds the point and
    // adds up the scaling, after which the number is rounded to the places there are; the second
    // writes the text. From here on `section` is a byte offset into the pattern, not a section
    // number.
    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = INT_MAX;
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    const std::size_t size = format.size();
    // Runs a second time when rounding leaves zero and the pattern has a zero section of its own:
    // 0.004 in "0.00;-0.00;nil" rounds to zero and is written "nil". That section has its own
    // places, so the counts start afresh. The number is zero by then, so there is no third round.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        int thousandPos = -1;
        int thousandCount = 0;
        int scaleAdjust = 0;
        std::size_t src = section;
        while (src < size) {
            const char ch = format[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit is the index of the first '0' place and lastDigit the index just
                    // past the last one; zeros are forced between the two.
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a digit place and before the point. Neighbouring
                    // commas add up in thousandCount; a comma with places between it and the one
                    // before proves that the earlier one meant grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < size && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < size) ++src;
                    break;
                case 'E':
                case 'e':
                    // An 'E' counts as an exponent when a zero follows, directly or after one sign
                    // character. Otherwise it is plain text.
                    if ((src < size && format[src] == '0') ||
                        (src + 1 < size && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                        // Skips the exponent's zeros, which must not be counted as digit places.
                        while (++src < size && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMilleAt(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        // Without a '.', the point is taken to stand after the last place.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // What the last run of commas means depends on where it ends. In "#,##0," the first
            // comma groups and the second stands at the end, so 1234567 is divided by 1000,
            // rounded and written 1,235.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!number.IsZero()) {
            number.scale += scaleAdjust;
            // Scientific patterns keep one digit for each place. Others keep the integer digits,
            // however many there are, and as many decimals as there are places after the point.
            Round(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
            if (number.IsZero()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.scale = 0;
        }
        break;
    }

    // Recounts both limits from the point, in the terms of digPos below: integer places are
    // numbered down to 1, the first decimal is 0, the next -1. "#,##0.0#" gives firstDigit 1 and
    // lastDigit -1, so the last integer place and the first decimal are forced.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = std::max(number.scale, decimalPos);
        // digPos is the position of the next place to write. adjust compares the number with the
        // pattern: 12345 in "0" gives 4, the integer digits that have no place; 12 in "0000" gives
        // -2, the places before its first digit.
        adjust = number.scale - decimalPos;
    }

    // Integer positions after which a group separator goes, smallest first.
    std::vector<int> sepPos;
    if (thousandSeps) {
        const std::vector<int>& groups = nf.groupSizes;
        if (groups.empty() || groups[0] <= 0) {
            thousandSeps = false;
        } else {
            std::size_t gi = 0;
            int total = groups[0];
            int groupSize = total;
            // The integer digits that will really be written, forced zeros included, decide how
            // many separators are needed. Seven digits in groups of three give the positions 3 and
            // 6. As in Group, the last size repeats and 0 ends the grouping.
            const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
            const int numDigits = std::max(firstDigit, totalDigits);
            while (numDigits > total) {
                if (groupSize == 0) break;
                sepPos.push_back(total);
                if (gi + 1 < groups.size()) groupSize = groups[++gi];
                total += groupSize;
            }
        }
    }
    // Output runs from left to right, so the largest position is used first.
    int sepCtr = static_cast<int>(sepPos.size()) - 1;

    std::string out;
    // A negative section brings its own sign: -5 in "0;(0)" is "(5)". The minus is added when the
    // first section is used for lack of one, and it goes before any literal text.
    if (number.negative && section == 0 && !number.IsZero()) out += nf.negativeSign;

    std::size_t di = 0;
    const std::size_t len = number.digits.size();
    bool decimalWritten = false;
    auto separatorAfter = [&]() {
        // Must run before digPos is lowered, while it is still the position of the digit just
        // written. With a separator at 6, the digit at position 7 is followed by one.
        if (thousandSeps && digPos > 1 && sepCtr >= 0 && digPos == sepPos[static_cast<std::size_t>(sepCtr)] + 1) {
            out += nf.groupSeparator;
            --sepCtr;
        }
    };
    std::size_t src = section;
    while (src < size) {
        const char ch = format[src++];
        if (ch == ';') break;
        // Done at the first place or point, so literals in front of it still come first. '.' is
        // included for patterns without an integer place: 12.5 in ".00" is written "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // The number has more integer digits than the pattern has places: write them first.
            while (adjust > 0) {
                out += di < len ? number.digits[di++] : '0';
                separatorAfter();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    ++adjust;
                    // Places in front of the number's first digit get a zero from the first '0'
                    // place on. After the point digPos is at most 0, so the zeros there are
                    // written even for '#': 0.05 in "#.##" is ".05".
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, places up to the last '0' are filled and later ones
                    // stay empty: 1.5 in "0.00#" is "1.50".
                    c = di < len ? number.digits[di++] : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') {
                    out += c;
                    separatorAfter();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs a forced decimal or a digit still to come, so 3 in "0.##" is
                // written "3".
                if (lastDigit < 0 || (decimalPos < digitCount && di < len)) {
                    out += nf.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%':
                out += nf.percentSymbol;
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < size && format[src] != ch) out += format[src++];
                // Steps over the closing quote; a literal that is never closed runs to the end of
                // the pattern.
                if (src < size) ++src;
                break;
            case '\\':
                if (src < size) out += format[src++];
                break;
            case 'E':
            case 'e': {
                // Also reached by a second exponent, because `scientific` is cleared once the
                // first is written; it is then copied as text with its sign and zeros.
                if (!scientific) {
                    out += ch;
                    if (src < size && (format[src] == '+' || format[src] == '-')) out += format[src++];
                    while (src < size && format[src] == '0') out += format[src++];
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (src < size && format[src] == '0') {
                    // The scan below starts one character further on, so a zero directly after the
                    // 'E' has to be counted here. After a sign that step lands on the first zero.
                    ++minDigits;
                } else if (src + 1 < size && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < size && format[src] == '-' && format[src + 1] == '0') {
                    // "E-0": a sign only for negative exponents, the same as "E0".
                } else {
                    out += ch;
                    break;
                }
                while (++src < size && format[src] == '0') ++minDigits;
                minDigits = std::min(minDigits, 10);
                // The places before the point take up that many powers of ten: 12345 (scale 5) is
                // 1.23E+4 in "0.00E+0" and 12.3E+3 in "00.0E+0".
                const int exponent = number.IsZero() ? 0 : number.scale - decimalPos;
                AppendExponent(out, exponent, ch, minDigits, positiveSign, nf);
                scientific = false;
                break;
            }
            default:
                if (IsPerMilleAt(format, src - 1)) {
                    out += nf.perMilleSymbol;
                    src += 2;
                } else {
                    // Copies one byte at a time, so literals of several UTF-8 bytes come out
                    // unchanged.
                    out += ch;
                }
                break;
        }
    }
    return out;
}

std::string DecimalText(std::uint64_t magnitude) {
    // Room enough: the largest 64-bit value has 20 digits.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    return std::string(buf, r.ptr);
}

std::string PadLeft(std::string text, int width) {
    // A width of 0 or -1 (no precision given) leaves the text as it is.
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

std::string Hex(std::uint64_t value, bool lower, int precision) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    const char* table = lower ? kLower : kUpper;
    std::string out;
    // The body runs before the test so that 0 gives "0" and not an empty text.
    do {
        out.insert(out.begin(), table[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return PadLeft(std::move(out), precision);
}

// Integers share every format; `negative` and `magnitude` describe the value.
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t twosComplement, int bytes,
                          std::string_view specifier, const Culture& culture) {
    const NumberFormat& nf = culture.Numbers();
    // Built on demand, as the plain decimal and hexadecimal cases do not need Digits.
    auto digits = [&]() {
        Digits d = FromUnsigned(magnitude);
        d.negative = negative;
        return d;
    };
    const std::optional<Standard> standard = ParseStandard(specifier);
    if (!standard) return FormatCustom(digits(), specifier, nf);
    const char letter = standard->letter;
    const int precision = standard->precision;
    switch (letter) {
        case 'G':
        case 'g':
            // With a precision "G" rounds to that many digits, so 12345 with "G3" is 1.23E+04.
            // Without one, or with 0, it prints the whole integer like "D".
            if (precision > 0) return FormatStandardDigits(digits(), letter, precision, nf);
            [[fallthrough]];
        case 'R':
        case 'r':
        case 'D':
        case 'd': {
            // The sign goes in front of the padding and does not count towards the precision: -5
            // with "D3" is "-005".
            std::string out = negative && magnitude != 0 ? nf.negativeSign : std::string();
            out += PadLeft(DecimalText(magnitude), (letter == 'D' || letter == 'd') ? precision : 0);
            return out;
        }
        case 'X':
        case 'x': {
            std::uint64_t bits = twosComplement;
            // Cuts the sign extension down to the integer's own width: -1 in two bytes is FFFF.
            // Eight bytes need no mask, and a shift by 64 would be undefined.
            if (bytes > 0 && bytes < 8) bits &= (std::uint64_t{1} << (8 * bytes)) - 1;
            return Hex(bits, letter == 'x', precision);
        }
        default:
            return FormatStandardDigits(digits(), letter, precision, nf);
    }
}

}  // namespace

Digits FromInteger(std::int64_t value) {
    Digits d = FromUnsigned(AbsoluteMagnitude(value));
    d.negative = value < 0;
    return d;
}

Digits FromUnsigned(std::uint64_t value) {
    Digits d;
    if (value == 0) return d;
    d.digits = DecimalText(value);
    // Taken before the zeros are trimmed, while the digit count still equals the number of integer
    // digits.
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Expands a finite double to every decimal digit it has, as mantissa * 2^exponent. NaN and the
// infinities must be dealt with beforehand, as FormatFloating does; their bits would be read here
// as an ordinary number.
Digits Exact(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Digits d;
    d.negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent;
    if (biased == 0) {
        // Subnormal numbers have no implied leading bit and share the smallest exponent.
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t{1} << 52;
        // 1075 is the exponent bias 1023 plus the 52 fraction bits, since the mantissa is read as
        // an integer.
        exponent = biased - 1075;
    }
    // Zero has to leave here: the loop below would not end for a mantissa of 0.
    if (mantissa == 0) return d;
    // Taking out factors of two keeps the multiplication below short. 0.375 becomes 3 / 2^3, hence
    // 3 * 5^3 = 375 with three decimals, and scale 0.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    BigUInt n(mantissa);
    int fractionDigits = 0;
    if (exponent >= 0) {
        n.ShiftLeft(exponent);
    } else {
        // m / 2^k is m * 5^k / 10^k.
        fractionDigits = -exponent;
        int fives = fractionDigits;
        // 5^13 is the largest power of five that fits in 32 bits, so each step multiplies by as
        // much as MulSmall can take; the remaining factor is 5^12 at most.
        for (; fives >= 13; fives -= 13) n.MulSmall(1220703125u);  // 5^13
        std::uint32_t rest = 1;
        for (; fives > 0; --fives) rest *= 5;
        n.MulSmall(rest);
    }
    d.digits = n.ToDecimal();
    // Negative when the fraction starts with zeros: 3/64 is 46875 with six decimals, which gives
    // scale -1, that is 0.046875.
    d.scale = static_cast<int>(d.digits.size()) - fractionDigits;
    TrimTrailingZeros(d);
    return d;
}

Digits Shortest(double value) { return ShortestOf(value); }

Digits ShortestFloat(float value) { return ShortestOf(value); }

// Keeps the first `count` digits and rounds halves away from zero, judging by the first digit
// dropped: 2.5 to one digit is 3.
void Round(Digits& number, int count) {
    if (count >= static_cast<int>(number.digits.size())) return;
    // The cut lies more than one place before the first digit, so nothing can round up into it. A
    // count of 0 goes on, as a first digit of 5 or more still carries.
    if (count < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') --i;
        // Every kept digit was a 9, or none was kept: 9.99 to two digits is "1" with scale 2,
        // which is 10.
        if (i < 0) {
            number.digits.assign(1, '1');
            ++number.scale;
        } else {
            ++number.digits[static_cast<std::size_t>(i)];
            // The nines after the raised digit have become zeros and are dropped: 1996 to three
            // digits is "2" with scale 4.
            number.digits.resize(static_cast<std::size_t>(i) + 1);
        }
    }
    TrimTrailingZeros(number);
}

std::string FormatFloating(double value, bool isFloat, std::string_view specifier, const Culture& culture) {
    const NumberFormat& nf = culture.Numbers();
    // NaN and the infinities return before the specifier is read, so even an invalid one does not
    // throw for them.
    if (std::isnan(value)) return nf.nanSymbol;
    if (std::isinf(value)) return value > 0 ? nf.positiveInfinitySymbol : nf.negativeInfinitySymbol;
    const std::optional<Standard> standard = ParseStandard(specifier);
    if (!standard) return FormatCustom(Exact(value), specifier, nf);
    const char letter = standard->letter;
    const int precision = standard->precision;
    const bool shortest = letter == 'R' || letter == 'r' || ((letter == 'G' || letter == 'g') && precision <= 0);
    if (shortest) {
        // A float arrives widened to double and is narrowed back, so that its text needs just the
        // digits that tell floats apart.
        const Digits d = isFloat ? ShortestFloat(static_cast<float>(value)) : Shortest(value);
        // A number with more than 15 shortest digits (7 for a float) raises the limit to its own
        // digit count, so it stays in fixed notation as long as its integer part is no longer than
        // its digits.
        const int maxDigits = std::max(static_cast<int>(d.digits.size()), isFloat ? 7 : 15);
        return General(d, maxDigits, letter >= 'a' ? 'e' : 'E', nf);
    }
    if (letter == 'D' || letter == 'd' || letter == 'X' || letter == 'x') throw FormatException(kBadFormat);
    // Rounds the exact value, not the shortest text: 2.675 is stored slightly below that, so "F2"
    // gives 2.67.
    return FormatStandardDigits(Exact(value), letter, precision, nf);
}

std::string FormatSigned(std::int64_t value, int bytes, std::string_view specifier, const Culture& culture) {
    // Passes the value as sign and magnitude for the decimal formats and as its bit pattern for
    // hexadecimal, where `bytes` gives the width.
    return FormatInteger(value < 0, AbsoluteMagnitude(value), static_cast<std::uint64_t>(value), bytes, specifier, culture);
}

std::string FormatUnsigned(std::uint64_t value, int bytes, std::string_view specifier, const Culture& culture) {
    return FormatInteger(false, value, value, bytes, specifier, culture);
}

}  // namespace Base::NumberText
