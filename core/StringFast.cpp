/*
 * Builds text in a growing buffer of UTF-16 units, of which the first m_bufferPos are the current
 * text, and turns it into UTF-8 when ToString asks. Edits clear m_isStringGenerated, so the string
 * is rebuilt once and then reused until the next edit. Appending code calls ReallocateIFN before
 * it writes, since the writes themselves check no bounds. The IsModified methods stand apart: they
 * compare and remember a control value and leave the text alone.
 */
#include "core/StringFast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "platform/base/Rounding.h"
#include "platform/base/Utf16.h"

namespace Framework {
namespace {

// Characters below 0x80 have the same value as a UTF-8 byte and as a UTF-16 unit, so such text can
// be copied one for one.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAscii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

}  // namespace

StringFast::StringFast(int initialCapacity) {
    if (initialCapacity < 0) throw Base::ArgumentOutOfRangeException("initialCapacity");
    m_buffer.assign(static_cast<std::size_t>(initialCapacity), u'\0');
    m_charsCapacity = initialCapacity;
}

void StringFast::ReallocateIFN(int nbCharsToAdd) {
    if (static_cast<std::int64_t>(m_bufferPos) + nbCharsToAdd <= m_charsCapacity) return;
    // Takes the larger of capacity plus the request and twice the capacity. With capacity 32 and
    // position 30, adding 5 gives 64 and adding 100 gives 132. The 64-bit sums let the limit check
    // see a size that would overflow an int.
    const std::int64_t capacity =
        std::max(static_cast<std::int64_t>(m_charsCapacity) + nbCharsToAdd, 2 * static_cast<std::int64_t>(m_charsCapacity));
    if (capacity > INT_MAX) throw std::bad_alloc();
    std::vector<char16_t> next(static_cast<std::size_t>(capacity), u'\0');
    std::copy(m_buffer.begin(), m_buffer.end(), next.begin());
    m_buffer = std::move(next);
    m_charsCapacity = static_cast<int>(capacity);
}

void StringFast::AddUnits(std::u16string_view units) {
    ReallocateIFN(static_cast<int>(units.size()));
    std::copy(units.begin(), units.end(), m_buffer.begin() + m_bufferPos);
    m_bufferPos += static_cast<int>(units.size());
    m_isStringGenerated = false;
}

// The reference is to the cached member, so its content changes when a later call rebuilds it or
// Set replaces it.
const std::string& StringFast::ToString() const {
    if (!m_isStringGenerated) {
        const std::u16string_view text(m_buffer.data(), static_cast<std::size_t>(m_bufferPos));
        if (IsAscii(text)) {
            m_stringGenerated.assign(text.begin(), text.end());
        } else {
            m_stringGenerated = Base::Utf16::ToUtf8(text);
        }
        m_isStringGenerated = true;
    }
    return m_stringGenerated;
}

StringFast& StringFast::Clear() {
    // Only the position goes back; the buffer keeps its capacity for the next text.
    m_bufferPos = 0;
    m_isStringGenerated = false;
    return *this;
}

StringFast& StringFast::Add(std::string_view value) {
    if (IsAscii(value)) {
        // The common case: one byte is one code unit, no conversion needed.
        ReallocateIFN(static_cast<int>(value.size()));
        std::copy(value.begin(), value.end(), m_buffer.begin() + m_bufferPos);
        m_bufferPos += static_cast<int>(value.size());
        m_isStringGenerated = false;
        return *this;
    }
    AddUnits(Base::Utf16::FromUtf8(value));
    return *this;
}

StringFast& StringFast::Add(const char* value) {
    if (value == nullptr) throw Base::ArgumentNullException("value");
    return Add(std::string_view(value));
}

StringFast& StringFast::Add(int value) {
    // Enough for the longest int, a sign and ten digits.
    ReallocateIFN(16);
    // Widened to 64 bits because the lowest int has no positive counterpart in 32.
    std::int64_t magnitude = value;
    if (magnitude < 0) {
        m_buffer[m_bufferPos++] = u'-';
        magnitude = -magnitude;
    }
    // Digits come out last one first and are reversed from here, which leaves the sign in place:
    // -120 is stored as "-021", then becomes "-120". The do loop makes 0 yield one digit.
    const int start = m_bufferPos;
    do {
        m_buffer[m_bufferPos++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    std::reverse(m_buffer.begin() + start, m_buffer.begin() + m_bufferPos);
    m_isStringGenerated = false;
    return *this;
}

StringFast& StringFast::Add(float value, int decimals) {
    m_isStringGenerated = false;
    ReallocateIFN(32);
    // Negative zero compares equal too, so it is written as "0" without a sign.
    if (value == 0.0f) {
        m_buffer[m_bufferPos++] = u'0';
        return *this;
    }
    if (std::isnan(value)) return Add(std::string_view("NaN"));
    if (std::isinf(value)) return Add(std::string_view(value < 0 ? "-Infinity" : "Infinity"));

    // The text is put together here first: below 1e-23 (no decimal limit) or from 2^63 up
    // it needs more than the 32 characters made room for.
    char16_t text[72];
    int length = 0;
    double magnitude = value;
    if (magnitude < 0) {
        text[length++] = u'-';
        magnitude = -magnitude;
    }

    // Scale by ten per decimal until seven significant digits or the decimal limit.
    int nbDecimals = 0;
    // 12.5 without a limit is scaled five times to 1250000. With a limit of one decimal, 0.05 is
    // scaled once to about 0.5 and ends as "0.1". Values from 1000000 up are not scaled and get no
    // decimals.
    while (magnitude < 1000000.0 && (decimals < 0 || nbDecimals < decimals)) {
        magnitude *= 10.0;
        ++nbDecimals;
    }
    // Halves round to the even neighbour. Every finite float is below 2^128, so the rounded
    // magnitude always fits.
    auto digits = static_cast<unsigned __int128>(Base::RoundHalfEven(magnitude));

    // Digits least significant first: trailing zeros of the fraction are skipped, the point
    // follows the last decimal, and a value below 1 gets a 0 before its point.
    const int start = length;
    int remaining = nbDecimals;
    bool written = false;
    bool more = true;
    while (more || remaining >= 0) {
        const int digit = static_cast<int>(digits % 10);
        more = digits >= 10;
        digits /= 10;
        // For 1250000 with five decimals, four zeros are dropped, then 5, the point, 2 and 1 are
        // written, which reversed reads "12.5". For 2.0 all six decimals are dropped, so remaining
        // is already 0 and no point is written.
        if (!written && remaining > 0 && digit == 0) {
            --remaining;
            continue;
        }
        text[length++] = static_cast<char16_t>(u'0' + digit);
        written = true;
        if (--remaining == 0) text[length++] = u'.';
    }
    std::reverse(text + start, text + length);

    ReallocateIFN(length);
    std::copy(text, text + length, m_buffer.begin() + m_bufferPos);
    m_bufferPos += length;
    return *this;
}

StringFast& StringFast::Sep() { return Add(std::string_view(" | ")); }

StringFast& StringFast::Set(std::string value) {
    Clear();
    Add(std::string_view(value));
    // Moved only after Add has read it. ToString then returns the given string itself with no
    // conversion back.
    m_stringGenerated = std::move(value);
    m_isStringGenerated = true;
    return *this;
}

StringFast& StringFast::Set(const char* value) {
    if (value == nullptr) throw Base::ArgumentNullException("value");
    return Set(std::string(value));
}

StringFast& StringFast::Set(float value) {
    Clear();
    return Add(value);
}

StringFast& StringFast::Set(int value) {
    Clear();
    return Add(value);
}

StringFast& StringFast::Set(std::span<const Base::FormatArg> values) {
    Clear();
    for (const Base::FormatArg& value : values) Add(std::string_view(value.ToString()));
    return *this;
}

StringFast& StringFast::Replace(std::string_view oldStr, std::string_view newStr) {
    // Comes before the check of oldStr, so an empty oldStr throws only when there is text to
    // search.
    if (m_bufferPos == 0) return *this;
    if (oldStr.empty()) throw Base::ArgumentOutOfRangeException("oldStr");
    const std::u16string oldUnits = Base::Utf16::FromUtf8(oldStr);
    const std::u16string newUnits = Base::Utf16::FromUtf8(newStr);
    const std::size_t oldLength = oldUnits.size();
    const std::u16string_view text(m_buffer.data(), static_cast<std::size_t>(m_bufferPos));

    m_replacement.clear();
    // Goes left to right without overlaps and never searches inserted text: replacing "aa" by "b"
    // in "aaa" gives "ba".
    for (std::size_t i = 0; i < text.size();) {
        if (i + oldLength <= text.size() && text.compare(i, oldLength, oldUnits) == 0) {
            m_replacement.insert(m_replacement.end(), newUnits.begin(), newUnits.end());
            i += oldLength;
        } else {
            m_replacement.push_back(text[i]);
            ++i;
        }
    }

    // The view into m_buffer must not be used from here on, as growing the buffer frees the memory
    // it points to. Collecting the result in m_replacement first also keeps the scan from reading
    // units already overwritten.
    const int newLength = static_cast<int>(m_replacement.size());
    if (newLength > m_bufferPos) ReallocateIFN(newLength - m_bufferPos);
    std::copy(m_replacement.begin(), m_replacement.end(), m_buffer.begin());
    m_bufferPos = newLength;
    m_replacement.clear();
    m_isStringGenerated = false;
    return *this;
}

// Reports a change once: the new value is stored, so the same value again returns false. It is
// kept apart from the text control value, so the two checks do not disturb each other.
bool StringFast::IsModified(int newControlValue) {
    if (newControlValue == m_valueControlInt) return false;
    m_valueControlInt = newControlValue;
    return true;
}

bool StringFast::IsModified(std::string_view newControlValue) {
    // Texts are kept as std::string, whichever string type they came in.
    if (const auto* old = std::any_cast<std::string>(&m_valueControl); old != nullptr && *old == newControlValue) {
        return false;
    }
    m_valueControl = std::string(newControlValue);
    return true;
}

bool StringFast::IsModified(const char* newControlValue) {
    if (newControlValue == nullptr) throw Base::ArgumentNullException("newControlValue");
    return IsModified(std::string_view(newControlValue));
}

}  // namespace Framework
