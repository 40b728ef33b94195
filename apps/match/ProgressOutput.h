#pragma once
// ProgressOutput: how a running match shows its progress. As lines (a log or a pipe): one
// line per match second, and one when the match ends (marked "game over" or "time ran out"):
//      12 s  clock 198 s  inmates 16  cops  2  escaped 0
// As a bar (a terminal), redrawn once per match second on one line, then ended with a line
// break when the match ends (Finish):
//   [##########..............................]  25%   53 s  clock 157 s  inmates 15  cops  4  escaped 0

#include <cstdint>
#include <ostream>
#include <string>

#include "apps/match/MatchPlay.h"

namespace MatchApp {

class ProgressOutput {
public:
    enum class Style { Lines, Bar };

    ProgressOutput(std::ostream& out, Style style) : _out(out), _style(style) {}

    // Every tick of the match; prints on whole match seconds and when the match ends.
    void Show(const MatchProgress& progress);
    // Ends the bar's line (lines need nothing).
    void Finish();

    // The text of one line or bar (without line break or carriage return).
    static std::string LineText(const MatchProgress& progress);
    static std::string BarText(const MatchProgress& progress);

private:
    std::ostream& _out;
    Style _style;
    bool _barShown = false;
    bool _endShown = false;
};

}  // namespace MatchApp
