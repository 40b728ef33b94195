#include "platform/base/Culture.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/base/internal/Utf8.h"

namespace Base {
namespace {

char32_t LowerOf(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    return cp;
}

char32_t UpperOf(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    return cp;
}

// Maps every code point through `map`; malformed bytes are copied unchanged.
template <class Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    Utf8::ForEach(text, [&](char32_t cp, std::string_view bytes, bool malformed) {
        const char32_t mapped = malformed ? cp : map(cp);
        if (mapped == cp) {
            out += bytes;
        } else {
            Utf8::Append(out, mapped);
        }
    });
    return out;
}

// Cultures made current are kept for the rest of the process, so references handed out
// by Current() never dangle; SetCurrent is rare (start-up and tests).
struct CurrentState {
    std::mutex lock;
    std::deque<Culture> kept;
    std::atomic<const Culture*> current{&Culture::Invariant()};
};

CurrentState& SharedCurrentState() {
    static CurrentState state;
    return state;
}

}  // namespace

Culture::Culture(std::string name, NumberFormat numbers, DateTimeFormat dates)
    : _name(std::move(name)), _numbers(std::move(numbers)), _dates(std::move(dates)) {}

const Culture& Culture::Invariant() {
    static const Culture invariant("", NumberFormat{}, DateTimeFormat{});
    return invariant;
}

const Culture& Culture::Current() { return *SharedCurrentState().current.load(std::memory_order_acquire); }

void Culture::SetCurrent(const Culture& culture) {
    CurrentState& state = SharedCurrentState();
    std::lock_guard guard(state.lock);
    // The invariant culture and cultures already kept need no copy.
    if (&culture == &Invariant()) {
        state.current.store(&culture, std::memory_order_release);
        return;
    }
    for (const Culture& kept : state.kept) {
        if (&kept == &culture) {
            state.current.store(&kept, std::memory_order_release);
            return;
        }
    }
    state.kept.push_back(culture);
    state.current.store(&state.kept.back(), std::memory_order_release);
}

std::string Culture::GeneralDateTimePattern() const {
    return _dates.shortDatePattern + " " + _dates.longTimePattern;
}

std::string Culture::ToLower(std::string_view text) const { return MapCase(text, LowerOf); }

std::string Culture::ToUpper(std::string_view text) const { return MapCase(text, UpperOf); }

bool Culture::EqualsIgnoreCase(std::string_view a, std::string_view b) const {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t ca;
        char32_t cb;
        const std::size_t na = Utf8::Decode(a, i, ca);
        const std::size_t nb = Utf8::Decode(b, j, cb);
        const bool badA = ca == Utf8::kReplacement && na == 1;
        const bool badB = cb == Utf8::kReplacement && nb == 1;
        if (badA || badB) {
            // Malformed bytes only equal the same byte.
            if (!(badA && badB && a[i] == b[j])) return false;
        } else if (LowerOf(ca) != LowerOf(cb)) {
            return false;
        }
        i += na;
        j += nb;
    }
    return i == a.size() && j == b.size();
}

}  // namespace Base
