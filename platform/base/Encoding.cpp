/*
 * Converts between UTF-8 text and bytes with three stateless encoders, which callers reach through
 * the references defined at the end. UTF-8 cleans its input in both directions with the same
 * helper, ASCII maps whatever is outside its range to a question mark, and UTF-16 goes through
 * 16-bit units.
 */
#include "platform/base/Encoding.h"

#include "platform/base/Utf16.h"
#include "platform/base/internal/Utf8.h"

namespace Base {
namespace {

// The view borrows the bytes, so they must outlive it.
std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Re-encodes a text so that every malformed byte becomes U+FFFD.
std::string WellFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Sound sequences are copied as they stand. With 41 FF 42, the FF becomes EF BF BD and three
    // bytes grow to five, so the reserved size is only a first guess.
    Utf8::ForEach(text, [&](char32_t cp, std::string_view bytes, bool malformed) {
        if (malformed) {
            Utf8::Append(out, cp);
        } else {
            out += bytes;
        }
    });
    return out;
}

class Utf8Encoding final : public Encoding {
public:
    constexpr Utf8Encoding() = default;
    std::vector<std::uint8_t> GetBytes(std::string_view text) const override {
        const std::string clean = WellFormed(text);
        return std::vector<std::uint8_t>(clean.begin(), clean.end());
    }
    std::string GetString(std::span<const std::uint8_t> bytes) const override { return WellFormed(AsChars(bytes)); }
};

class AsciiEncoding final : public Encoding {
public:
    constexpr AsciiEncoding() = default;
    std::vector<std::uint8_t> GetBytes(std::string_view text) const override {
        std::vector<std::uint8_t> out;
        out.reserve(text.size());
        Utf8::ForEach(text, [&](char32_t cp, std::string_view, bool) {
            // One '?' stands for a whole character: C3 A9 gives a single 3F.
            out.push_back(cp < 0x80 ? static_cast<std::uint8_t>(cp) : std::uint8_t{'?'});
        });
        return out;
    }
    std::string GetString(std::span<const std::uint8_t> bytes) const override {
        std::string out;
        out.reserve(bytes.size());
        for (std::uint8_t b : bytes) out += b < 0x80 ? static_cast<char>(b) : '?';
        return out;
    }
};

class Utf16LeEncoding final : public Encoding {
public:
    constexpr Utf16LeEncoding() = default;
    std::vector<std::uint8_t> GetBytes(std::string_view text) const override {
        std::vector<std::uint8_t> out;
        out.reserve(text.size() * 2);
        Utf16::AppendLe(text, out);
        return out;
    }
    std::string GetString(std::span<const std::uint8_t> bytes) const override {
        std::u16string units;
        units.reserve(bytes.size() / 2 + 1);
        // The low byte comes first: 3D D8 gives 0xD83D. Testing i + 1 also keeps empty input out,
        // where size() - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        }
        // Converted only once all units are gathered, so that both halves of a surrogate pair are
        // seen together.
        std::string out = Utf16::ToUtf8(units);
        if (bytes.size() % 2 != 0) Utf8::Append(out, Utf8::kReplacement);  // a lone last byte
        return out;
    }
};

// Being constexpr, these exist before any dynamic initialization runs, so static constructors
// elsewhere can already use the encoders.
constexpr Utf8Encoding kUtf8;
constexpr AsciiEncoding kAscii;
constexpr Utf16LeEncoding kUtf16Le;

}  // namespace

const Encoding& Encoding::UTF8 = kUtf8;
const Encoding& Encoding::ASCII = kAscii;
const Encoding& Encoding::Unicode = kUtf16Le;

}  // namespace Base
