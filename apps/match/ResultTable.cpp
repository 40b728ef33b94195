/*
 * Builds the whole report as one string and writes to no stream itself. ResultTable goes over the
 * actors twice: first to find the widest nickname, then to format the rows with that width. The
 * nickname column is padded by PadRight because its width is known only at run time, while the
 * other widths are fixed in RowFormat. The heading, checksum and sync test lines are formatted
 * around the table.
 */
#include "apps/match/ResultTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/base/StopRequest.h"
#include "platform/base/Utf16.h"

namespace MatchApp {
namespace {

// Nicknames are cut to the actor's 32 characters; a column is at least as wide as its title.
constexpr size_t MinNicknameWidth = 8;
// One line of the table, the heading's as well as each actor's.
constexpr std::string_view RowFormat = "  {0,3}  {1,-6}  {2}  {3,6}  {4,5}  {5,6}  {6,-7}  {7,6}\n";

// The invariant culture keeps the output, such as the decimal point of the seconds, the same under
// any locale.
std::string Formatted(std::string_view format, std::initializer_list<Base::FormatArg> args) {
    return Base::FormatWith(Base::Culture::Invariant(), format, args);
}

// The text followed by spaces up to the width, counted in characters (UTF-16 units) rather
// than bytes.
std::string PadRight(const std::string& text, size_t width) {
    // "BigRat" padded to 8 gets two spaces. A text already at or over the width comes back whole,
    // never cut.
    const size_t length = Base::Utf16::Length(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

// "1 human", "3 humans", "0 humans".
std::string Counted(int64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// `stopSignal` is read only for a stopped match; other ends may pass 0.
std::string EndText(MatchEnd end, int stopSignal) {
    switch (end) {
        case MatchEnd::GameOver:
            return "game over";
        case MatchEnd::TimeRanOut:
            return "time ran out";
        case MatchEnd::TickLimit:
            return "stopped at the tick limit";
        case MatchEnd::SyncTestMismatch:
            return "stopped at the sync test's mismatch";
        case MatchEnd::Stopped:
            return std::string("stopped by ") + Base::StopRequest::SignalName(stopSignal);
    }
    return "";
}

std::string Heading(const MatchResult& result) {
    // Held at 0 should there be more humans than players.
    const int32_t bots = std::max(result.Players - result.Humans, 0);
    // The cast makes the division a floating-point one: 12601 ticks at 60 per second print as
    // 210.0 s. TicksPerSecond must not be 0.
    return Formatted("Match: seed {0}, {1} mode, {2} ({3}, {4}), {5} ({6:F1} s), {7}\n",
                     {result.Seed, EscapeModeName(result.Mode), Counted(result.Players, "player", "players"),
                      Counted(result.Humans, "human", "humans"), Counted(bots, "bot", "bots"),
                      Counted(result.Ticks, "tick", "ticks"), static_cast<double>(result.Ticks) / result.TicksPerSecond,
                      EndText(result.End, result.StopSignal)});
}

// The tick and the two checksums are printed only at a mismatch, since they describe nothing
// without one.
std::string SyncTestLine(const SyncTestReport& report) {
    if (report.Outcome.Mismatches == 0) {
        return Formatted("Sync test: rolled back {0} ticks after every tick, 0 mismatches\n", {report.RollbackTicks});
    }
    return Formatted(
        "Sync test: rolled back {0} ticks after every tick, MISMATCH at tick {1} (first run {2}, re-simulated {3}); "
        "both frame dumps are on standard error\n",
        {report.RollbackTicks, report.Outcome.FirstMismatchTick, report.Outcome.FirstChecksum, report.Outcome.ResimulatedChecksum});
}

}  // namespace

std::string ResultTable(const MatchResult& result) {
    // Starts at the length of the title "nickname", so short names cannot make the column narrower
    // than its heading.
    size_t nicknameWidth = MinNicknameWidth;
    for (const ActorResult& actor : result.Actors) {
        // Measured with the same function as PadRight uses; a byte count here would widen the
        // column for names outside ASCII.
        nicknameWidth = std::max(nicknameWidth, Base::Utf16::Length(actor.Nickname));
    }
    std::string text = Heading(result);
    // The titles pass through the same format as the rows, so a changed column width moves both
    // together.
    text += Formatted(RowFormat,
                      {"#", "kind", PadRight("nickname", nicknameWidth), "player", "kills", "deaths", "escaped", "points"});
    int32_t row = 0;
    for (const ActorResult& actor : result.Actors) {
        const std::string player = actor.Player ? std::to_string(*actor.Player) : "-";
        // The dash keeps the column visibly filled. It is shorter than the minimum width, so the
        // measured width still holds.
        const std::string nickname = actor.Nickname.empty() ? "-" : actor.Nickname;
        // The row number is raised before use, so the first actor is 1.
        text += Formatted(RowFormat, {++row, actor.Kind, PadRight(nickname, nicknameWidth), player, actor.Kills,
                                      actor.Deaths, actor.Escaped ? "yes" : "no", actor.Points});
    }
    // The column titles are already in the text, so an empty table still shows them above this
    // line.
    if (result.Actors.empty()) {
        text += "  (no actors)\n";
    }
    text += Formatted("Checksum: {0}\n", {result.Checksum});
    if (result.SyncTest) {
        text += SyncTestLine(*result.SyncTest);
    }
    return text;
}

}  // namespace MatchApp
