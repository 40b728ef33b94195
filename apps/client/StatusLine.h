#pragma once
// A line that a run rewrites in place on a terminal, once a second: drawn as a carriage
// return, the text and the erasure of the rest of the line (ESC [K), without a line break;
// wiped the same way before any other line is printed and when the match ends, and drawn
// again at once after that. Made for anything but a terminal, it writes nothing.

#include <chrono>
#include <ostream>
#include <string>

namespace ClientApp {

class StatusLine {
public:
    using Clock = std::chrono::steady_clock;

    // Writes to `out` only when `terminal`.
    StatusLine(std::ostream* out, bool terminal) : _out(terminal ? out : nullptr) {}
    // Whether `out` is the program's standard output and that is a terminal.
    static bool IsTerminal(const std::ostream* out);

    // Whether the line would be drawn now: it writes at all, and a second has passed since it
    // was last drawn (or it never was).
    bool Due(Clock::time_point now) const;
    void Show(const std::string& text, Clock::time_point now);
    // Wipes the line when it shows; the next Show draws at once.
    void Clear();

private:
    std::ostream* _out;
    bool _shown = false;
    bool _drawnOnce = false;
    Clock::time_point _drawn;
};

}  // namespace ClientApp
