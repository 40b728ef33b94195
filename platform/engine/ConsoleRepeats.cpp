#include "platform/engine/ConsoleRepeats.h"

#include <utility>

namespace Engine {

bool ConsoleRepeats::Admit(int kind, std::string_view text, std::int64_t frame, std::string& due) {
    due.clear();
    for (auto it = _kept.begin(); it != _kept.end(); ++it) {
        if (it->kind != kind || it->text != text) continue;
        Kept seen = std::move(*it);
        _kept.erase(it);
        const bool repeat = frame <= seen.frame + 1;
        if (repeat) {
            ++seen.repeats;
        } else {
            if (seen.repeats > 0) due = CountLine(seen.text, seen.repeats);
            seen.repeats = 0;
        }
        seen.frame = frame;
        _kept.push_back(std::move(seen));
        return !repeat;
    }
    if (_kept.size() == kKept) {
        if (_kept.front().repeats > 0) due = CountLine(_kept.front().text, _kept.front().repeats);
        _kept.pop_front();
    }
    _kept.push_back({kind, std::string(text), frame, 0});
    return true;
}

std::vector<ConsoleRepeats::Due> ConsoleRepeats::Flush() {
    std::vector<Due> lines;
    for (Kept& kept : _kept) {
        if (kept.repeats == 0) continue;
        lines.push_back({kept.kind, CountLine(kept.text, kept.repeats)});
        kept.repeats = 0;
    }
    return lines;
}

std::string ConsoleRepeats::CountLine(std::string_view text, std::int64_t repeats) {
    return std::string(text.substr(0, text.find('\n'))) + " (repeated " + std::to_string(repeats) +
           (repeats == 1 ? " more time)" : " more times)");
}

}  // namespace Engine
