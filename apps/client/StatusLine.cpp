/*
 * Keeps one terminal line up to date by rewriting it in place; Due limits the rate, and a null
 * stream turns everything off.
 */
#include "apps/client/StatusLine.h"

#include <unistd.h>

#include <iostream>

namespace ClientApp {

namespace {
// Back to the first column, then erase to the end of the line.
constexpr const char* StatusLineErase = "\r\x1b[K";
}  // namespace

bool StatusLine::IsTerminal(const std::ostream* out) { return out == &std::cout && ::isatty(STDOUT_FILENO) == 1; }

bool StatusLine::Due(Clock::time_point now) const {
    return _out != nullptr && (!_drawnOnce || now - _drawn >= std::chrono::seconds(1));
}

void StatusLine::Show(const std::string& text, Clock::time_point now) {
    if (_out == nullptr) return;
    *_out << '\r' << text << "\x1b[K" << std::flush;
    _shown = true;
    _drawnOnce = true;
    _drawn = now;
}

// Forgetting the last drawing makes the next Due true at once, without waiting out the second.
void StatusLine::Clear() {
    if (_out == nullptr || !_shown) return;
    *_out << StatusLineErase << std::flush;
    _shown = false;
    _drawnOnce = false;
}

}  // namespace ClientApp
