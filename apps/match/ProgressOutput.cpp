/*
 * Thins the per-tick progress calls down to one output per match second plus one for the end. Show
 * decides whether a tick is printed and in which style, the static text functions format it
 * without touching the stream, and Finish closes a bar line left open. Both styles share the State
 * text.
 */
#include "apps/match/ProgressOutput.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/base/Culture.h"
#include "platform/base/Format.h"

namespace MatchApp {
namespace {

constexpr int32_t BarWidth = 40;

std::string_view EndMark(const std::optional<MatchEnd>& end) {
    if (!end) {
        return "";
    }
    return *end == MatchEnd::GameOver ? "  game over" : *end == MatchEnd::TimeRanOut ? "  time ran out" : "";
}

std::string State(const MatchProgress& p) {
    // A clock below zero is shown as 0.
    return Base::FormatWith(Base::Culture::Invariant(), "{0,4} s  clock {1,3} s  inmates {2,2}  cops {3,2}  escaped {4}{5}",
                            {p.Tick / p.TicksPerSecond, std::max(p.TimerLeft, 0), p.Inmates, p.Cops, p.Escaped,
                             EndMark(p.End)});
}

}  // namespace

std::string ProgressOutput::LineText(const MatchProgress& progress) { return State(progress); }

std::string ProgressOutput::BarText(const MatchProgress& progress) {
    const int64_t limit = std::max(progress.TickLimit, 1);
    // An ended match fills the bar even when it ended before its tick limit. Otherwise, tick 3180
    // of 12600 gives 3180 * 40 / 12600 = 10 marks and 25%; the products are 64-bit, so long limits
    // do not overflow.
    const int64_t done = progress.End ? limit : std::clamp<int64_t>(progress.Tick, 0, limit);
    const auto filled = static_cast<size_t>(done * BarWidth / limit);
    const std::string bar = std::string(filled, '#') + std::string(BarWidth - filled, '.');
    return Base::FormatWith(Base::Culture::Invariant(), "[{0}] {1,3}%  {2}",
                            {bar, static_cast<int32_t>(done * 100 / limit), State(progress)});
}

void ProgressOutput::Show(const MatchProgress& progress) {
    const bool wholeSecond = progress.Tick % progress.TicksPerSecond == 0;
    // True for one call at most, so an end between two whole seconds is still printed, but not
    // again on later ticks.
    const bool ending = progress.End && !_endShown;
    if (!wholeSecond && !ending) {
        return;
    }
    _endShown = _endShown || progress.End;
    if (_style == Style::Lines) {
        _out << LineText(progress) << '\n';
    } else {
        // Back to the start of the line and over the former bar (same width or wider).
        _out << '\r' << BarText(progress) << "\x1b[K" << std::flush;
        // Tells Finish that a line is open; Finish clears it, so a second call prints nothing.
        _barShown = true;
    }
}

void ProgressOutput::Finish() {
    if (_barShown) {
        _out << '\n' << std::flush;
        _barShown = false;
    }
}

}  // namespace MatchApp
